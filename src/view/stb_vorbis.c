/* The Vorbis decoder of the voice: Debian's stb_vorbis (libstb-dev), one C
   file, the same in every edition.  Decoding from memory only. */
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>
