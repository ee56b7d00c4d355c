// The game's hooks into the library on Linux: the X11 window's class, ALSA's
// noise and the session's end.
#include "library_hooks.h"

#include <allegro.h>
#include <dlfcn.h>

#include <xalleg.h>

#include <csignal>
#include <initializer_list>

// Allegro's X11 driver gives every window the class "Allegro" unless told
// otherwise.
void name_window_class(const char *name) { xwin_set_window_name(name, name); }

static void (*display_lost)() = nullptr; // the game's way out, never returning

// Xlib's handler of a lost connection, which must not return.
static int on_lost_connection(Display *)
{
    display_lost();
    return 0;
}

// The library's X11 driver shuts the library down from inside its signal
// handler (a window closed, a sound card let go), which may interrupt the
// main thread anywhere, even inside malloc; when the X server has gone too,
// that shutdown meets the lost connection, and Xlib then runs the program's
// exit from whichever thread met it while the others go on: the ending
// either hung, aborted, or crashed.  The default action ends the process at
// once, and the X server and the kernel take back the window and the sound
// card.
void end_plainly_from_outside(void (*lost_display)())
{
    for (int signal : {SIGTERM, SIGINT, SIGQUIT})
        std::signal(signal, SIG_DFL);
    display_lost = lost_display;
    XSetIOErrorHandler(on_lost_connection);
}

// ALSA's error lines go nowhere.
static void alsa_says_nothing(const char *, int, const char *, int, const char *, ...) {}

// ALSA reports a missing sound card line by line on stderr, through a handler
// that the program may replace.  The library is the one Allegro's sound
// driver is linked with (one copy a process), so the handler set here is
// the one it uses.  Without ALSA there is nothing to quiet.
void quiet_sound_library()
{
    using error_handler = void (*)(const char *, int, const char *, int, const char *, ...);
    void *alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa)
        return;
    using handler_setter = int (*)(error_handler);
    if (auto set = reinterpret_cast<handler_setter>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(alsa_says_nothing);
}
