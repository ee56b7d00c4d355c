// The game's hooks into the library, where an edition's library wants them:
// the X11 window's class, the sound library's noise, the session's end from
// outside, and the library's threads on Linux.  Nothing to do on Windows or in
// a web page (src/platform/unhooked).
#pragma once

// The X11 window's class (WM_CLASS), by which desktops group the window under
// the game's menu entry.  Call before the library starts: its X11 driver
// makes the window then.  Nothing to do on Windows or in a web page.
void name_window_class(const char *name);

// Keeps the sound library's own error lines (ALSA's, when there is no sound
// card) off stderr: the game goes on silently without sound.  Call before
// the sound is installed.  Nothing to do on Windows or in a web page.
void quiet_sound_library();

// The session's end from outside ends the game at once, with nothing left
// to wait for: SIGTERM, SIGINT and SIGQUIT by their default action, and a
// lost X server through `lost_display`, which must end the process without
// its exit handlers (called from whichever thread met the loss).  Call once
// the library has started.  Nothing to do on Windows or in a web page.
void end_plainly_from_outside(void (*lost_display)());

// The library's two threads on Linux wake only when there is something to
// do.  Its background thread reads the X11 events as they arrive and sends
// the window's picture when it changed (it looked at both every 10 ms;
// every 10 ms it still feeds a sound card, when there is one).  Its timer
// thread hands the timer handlers the time owed once a second, each handler
// still called once for every period of its that passed; the game hands
// itself the time owed before it reads its ticks (catch_up_ticks), and its
// timed waits end when the tick they wait for is due.  The library's patch
// (packaging/linux/allegro-patches) adds these threads; the game asks for
// them here.  Call before the library starts.  Nothing to do on Windows or
// in a web page.
void pace_library_threads();
// The timer handlers given the time owed up to now, on the main thread,
// before the game reads the ticks they count.  Nothing to do where the
// library's timer thread keeps its own beat (Windows, a web page's waits).
void catch_up_ticks();
// Both threads keep the library's own beat while held: while the library
// draws the pointer itself from its timer thread, or counts its emulated
// retraces (a fade).  Each hold is given back with false.
void keep_library_beat(bool kept);
// What the game asked of the window (its picture, the pointer) goes to the
// X server now, sent by the background thread.  Safe from any thread.
void flush_window();
