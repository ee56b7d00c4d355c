// The library as it comes, with nothing for the game to hook: Windows names
// its windows by their program, DirectSound says nothing when there is no
// sound card, and Windows ends a session through the window, which the game
// answers itself; the library's Windows threads wait for their events, and
// the window shows what is drawn into it.  A page has no window class, its
// sound says nothing on stderr, and the library has no thread there.
#include "library_hooks.h"

void name_window_class(const char *) {}
void quiet_sound_library() {}
void end_plainly_from_outside(void (*)()) {}
void pace_library_threads() {}
void catch_up_ticks() {}
void keep_library_beat(bool) {}
void flush_window() {}
