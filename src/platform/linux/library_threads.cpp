// The library's two threads on Linux, paced by their work (library_hooks.h):
// the X11 port's paced background manager and timer driver, which the
// library's patch adds (packaging/linux/allegro-patches), asked for before
// the library starts.
#include "library_hooks.h"

#include <allegro.h>

#include <xpaced.h>

#include "platform.h"
#include "system_parts.h"
#include "tick_clock.h"

// When `ticks` more ticks are due, counted from the last catch_up_ticks():
// the next handler due then is the next tick at the latest, so this is
// never after the tick itself.  0: no catching up was seen.
static long long ticks_due_ns(int ticks)
{
    const long long next = xpaced_next_due_ns();
    return next ? next + (ticks - 1) * TICK_MS * 1000000LL : 0;
}

// Input wakes the main thread once the X11 driver's handler has stored it:
// the library's own callbacks come a moment before.
void pace_library_threads()
{
    xpaced_start(wake_main_thread);
    time_waits_by(ticks_due_ns);
}

void catch_up_ticks() { xpaced_catch_up(); }

void keep_library_beat(bool kept) { xpaced_keep_beat(kept ? 1 : 0); }

void flush_window() { xpaced_flush(); }
