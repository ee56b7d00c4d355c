// F2, F11 and quick taps.  The keyboard's handler runs on the library's
// input thread: it only notes what happened, and the main thread acts on it.
#include "controls.h"

#include <allegro.h>

#include <atomic>

#include "display.h"
#include "failure.h"
#include "sound.h"

static std::atomic<int> scale_switches{0}; // F11 presses not yet served
static std::atomic<int> sounds_wanted{1};  // what F2 asked for
static std::atomic<int> watching_taps{0};  // in the idle wait
static std::atomic<int> space_tap{0};
static std::atomic<int> escape_tap{0};
static bool f2_down = false, f11_down = false; // to tell a press from its repeats
static std::atomic<int> watching_clicks{0};
static std::atomic<int> clicked{0};
static std::atomic<int> click_x{0}, click_y{0}; // in window pixels

// Every press and release of a key, on the input thread.
static void on_key_event(int code)
{
    const bool released = code & 0x80;
    const int scancode = code & 0x7F;
    if (scancode == KEY_F2) {
        if (!released && !f2_down)
            sounds_wanted = !sounds_wanted;
        f2_down = !released;
    } else if (scancode == KEY_F11) {
        if (!released && !f11_down)
            scale_switches++;
        f11_down = !released;
    } else if (!released && watching_taps) {
        if (scancode == KEY_SPACE)
            space_tap = 1;
        if (scancode == KEY_ESC)
            escape_tap = 1;
    }
}
END_OF_STATIC_FUNCTION(on_key_event)

// Keys the game acts on itself, whatever screen is shown.
static bool own_key(int scancode) { return scancode == KEY_F2 || scancode == KEY_F11; }
END_OF_STATIC_FUNCTION(own_key)

// The game's own keys never reach the key buffer, where the intro and a round
// would take them.  The library drops a key only when both the character and
// the scancode come back as 0.
static int keep_out_of_buffer(int key, int *scancode)
{
    if (!own_key(*scancode))
        return key;
    *scancode = 0;
    return 0;
}
END_OF_STATIC_FUNCTION(keep_out_of_buffer)

// Every change of the mouse, on the input thread: a left press is noted
// with the place where it happened.
static void on_mouse_event(int flags)
{
    if ((flags & MOUSE_FLAG_LEFT_DOWN) && watching_clicks) {
        click_x = mouse_x;
        click_y = mouse_y;
        clicked = 1;
    }
}
END_OF_STATIC_FUNCTION(on_mouse_event)

// Listen to the keyboard for F2, F11 and the taps, and to the mouse for clicks.
void install_controls()
{
    LOCK_FUNCTION(on_key_event);
    LOCK_FUNCTION(own_key);
    LOCK_FUNCTION(keep_out_of_buffer);
    LOCK_FUNCTION(on_mouse_event);
    mouse_callback = on_mouse_event;
    sounds_wanted = sounds_on();
    keyboard_lowlevel_callback = on_key_event;
    keyboard_ucallback = keep_out_of_buffer;
    show_sound_off_sign(!sounds_on());
}

// Act on F2 and F11 pressed since the last look.
void serve_controls()
{
    const bool wanted = sounds_wanted != 0;
    if (wanted != sounds_on()) {
        set_sounds_on(wanted);
        show_sound_off_sign(!wanted);
    }
    for (int n = scale_switches.exchange(0); n > 0; n--) {
        if (!switch_window_scale())
            fatal_error(MSG_NO_WINDOW);
    }
}

// From now on a press of space or Escape is kept; one already under way
// counts too, since it may end before the wait does.
void begin_idle_wait()
{
    watching_taps = 1;
    space_tap = key[KEY_SPACE] ? 1 : 0;
    escape_tap = key[KEY_ESC] ? 1 : 0;
}

// Presses are no longer kept: in a round, space is an ordinary key.
void end_idle_wait() { watching_taps = 0; }

// Was space pressed during the idle wait?  Asking forgets it.
bool take_space_tap() { return space_tap.exchange(0) != 0; }

// Was Escape pressed during an idle wait?  Asking forgets it.
bool take_escape_tap() { return escape_tap.exchange(0) != 0; }

void begin_watching_clicks()
{
    clicked = 0;
    watching_clicks = 1;
}

void end_watching_clicks() { watching_clicks = 0; }

bool take_click(int &x, int &y)
{
    if (clicked.exchange(0) == 0)
        return false;
    x = click_x / window_scale();
    y = click_y / window_scale();
    return true;
}
