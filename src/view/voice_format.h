// The voice file glos.dat, as tools/make_voice writes it and voice.cpp
// reads it: a first line, a line with the count of words and the bytes of
// the stream and its checksum (voice_checksum, in hex), one line a word ("word<TAB>first
// sample<TAB>samples"), then one Ogg Vorbis stream of every word, mono.
#pragma once

constexpr const char *VOICE_FILE = "glos.dat";
constexpr const char *VOICE_MAGIC = "ODGADNIJ-GLOS 1\n";
constexpr int VOICE_RATE = 22050;          // espeak-ng's rate, kept
constexpr int VOICE_GAP = VOICE_RATE / 10; // the silence after each word
constexpr const char *VOICE_QUALITY = "0"; // oggenc -q: about 2.4 KB a word

// FNV-1a, 64 bits: a damaged file is told before the decoder sees it.
inline unsigned long long voice_checksum(const char *bytes, unsigned long long n)
{
    unsigned long long h = 14695981039346656037ull;
    for (unsigned long long i = 0; i < n; i++)
        h = (h ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
    return h;
}
