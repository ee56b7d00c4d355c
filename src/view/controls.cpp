// F2, F3, F11, quick taps and clicks.  The keyboard's and the mouse's
// handlers run on the library's input thread: they only note what happened
// (a letter key's click types its letter there, as a key would), and the main
// thread acts on the rest.
#include "controls.h"

#include <allegro.h>

#include <atomic>

#include "alphabet.h"
#include "display.h"
#include "failure.h"
#include "options.h"
#include "platform.h"
#include "round.h"
#include "sound.h"
#include "state.h"
#include "voice.h"

// The game's own keys (options.def): SOUND_KEY, ALPHABET_KEY, VOICE_KEY and
// SCALE_KEY.
#define ODGADNIJ_NUMBER(...)
#define ODGADNIJ_OPTION(...)
#define ODGADNIJ_KEY(role, key, help) constexpr int role = KEY_##key;
#include "options.def"
#undef ODGADNIJ_NUMBER
#undef ODGADNIJ_OPTION
#undef ODGADNIJ_KEY

static std::atomic<int> scale_switches{0};  // F11 presses not yet served
static std::atomic<int> voice_requests{0};  // F4 presses not yet served
static std::atomic<int> sounds_wanted{1};   // what F2 asked for
static std::atomic<int> alphabet_wanted{0}; // what F3 asked for
static std::atomic<int> clicks_wanted{0};   // a screen that takes clicks is up
static std::atomic<int> last_click{-1};     // x * 65536 + y in the picture; -1: none
static std::atomic<int> watching_taps{0};   // in the idle wait
static std::atomic<int> space_tap{0};
static std::atomic<int> escape_tap{0};
static bool f2_down = false, f3_down = false, f4_down = false,
            f11_down = false; // to tell a press from its repeats
static std::atomic<int> watching_clicks{0};
static std::atomic<int> clicked{0};
static std::atomic<int> click_x{0}, click_y{0}; // in window pixels
static std::atomic<int> input_noted{0};         // since the timer's last tick

// Every press and release of a key, on the input thread.
static void on_key_event(int code)
{
    const bool released = code & 0x80;
    const int scancode = code & 0x7F;
    if (scancode == SOUND_KEY) {
        if (!released && !f2_down)
            sounds_wanted = !sounds_wanted;
        f2_down = !released;
    } else if (scancode == ALPHABET_KEY) {
        if (!released && !f3_down)
            alphabet_wanted = !alphabet_wanted;
        f3_down = !released;
    } else if (scancode == VOICE_KEY) {
        if (!released && !f4_down)
            voice_requests++;
        f4_down = !released;
    } else if (scancode == SCALE_KEY) {
        if (!released && !f11_down)
            scale_switches++;
        f11_down = !released;
    } else if (!released && watching_taps) {
        if (scancode == KEY_SPACE)
            space_tap = 1;
        if (scancode == KEY_ESC)
            escape_tap = 1;
    }
    note_input();
}
END_OF_STATIC_FUNCTION(on_key_event)

// Keys the game acts on itself, whatever screen is shown.
static bool own_key(int scancode)
{
    return scancode == SOUND_KEY || scancode == ALPHABET_KEY || scancode == VOICE_KEY ||
           scancode == SCALE_KEY;
}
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

// A left press, on the input thread: noted with the place where it
// happened; while the alphabet is shown, a press on a letter key types its
// letter, and a screen that takes clicks finds its place.
static void on_left_press()
{
    if (watching_clicks) {
        click_x = mouse_x;
        click_y = mouse_y;
        clicked = 1;
    }
    if (!alphabet_typing())
        return;
    const int scale = window_scale();
    const int x = mouse_x / scale, y = mouse_y / scale;
    if (x < 0 || y < 0 || x >= SCREEN_WIDTH || y >= SCREEN_HEIGHT)
        return;
    const int pressed = letter_key_at(x, y);
    if (pressed >= 0)
        simulate_ukeypress(letter_key_code(pressed), 0);
    if (clicks_wanted)
        last_click = x * 65536 + y;
}
END_OF_STATIC_FUNCTION(on_left_press)

// Every change of the mouse, on the input thread.  A move wakes the game
// too: the intro's arrows answer a button held while the pointer moves.
static void on_mouse_event(int flags)
{
    if (flags & MOUSE_FLAG_LEFT_DOWN)
        on_left_press();
    note_input(); // after the press is noted and its letter typed
}
END_OF_STATIC_FUNCTION(on_mouse_event)

void install_controls()
{
    LOCK_FUNCTION(on_key_event);
    LOCK_FUNCTION(own_key);
    LOCK_FUNCTION(keep_out_of_buffer);
    LOCK_FUNCTION(on_left_press);
    LOCK_FUNCTION(on_mouse_event);
    sounds_wanted = sounds_on();
    alphabet_wanted = options.touch;
    // A key held down is one press: the keyboard's repeats (the X server's,
    // the browser's, the library's own timer on Windows) would type a held
    // letter again and again, each one more miss.  With no repeat delay the
    // library drops every press of a key that is still down.
    set_keyboard_rate(0, 0);
    keyboard_lowlevel_callback = on_key_event;
    keyboard_ucallback = keep_out_of_buffer;
    mouse_callback = on_mouse_event;
    show_sound_off_sign(!sounds_on());
}

void serve_controls()
{
    const bool alphabet = alphabet_wanted != 0;
    if (alphabet != alphabet_shown())
        show_alphabet(alphabet);
    const bool wanted = sounds_wanted != 0;
    if (wanted != sounds_on()) {
        set_sounds_on(wanted);
        show_sound_off_sign(!wanted);
    }
    // F4 in a round of the dictation: its word from the start, however often.
    if (voice_requests.exchange(0) > 0 && options.dictation && round_active())
        say_word_again();
    for (int n = scale_switches.exchange(0); n > 0; n--) {
        if (!switch_window_scale())
            fatal_no_window();
    }
}

// A press already under way counts too: it may end before the wait does.
void begin_idle_wait()
{
    watching_taps = 1;
    space_tap = key[KEY_SPACE] ? 1 : 0;
    escape_tap = key[KEY_ESC] ? 1 : 0;
}

// In a round, space is an ordinary key.
void end_idle_wait() { watching_taps = 0; }

bool take_space_tap() { return space_tap.exchange(0) != 0; }

bool take_escape_tap() { return escape_tap.exchange(0) != 0; }

// From now on the last click is kept; one kept already stays.
void want_clicks() { clicks_wanted = 1; }

// No click is kept any more, and one kept is forgotten.
void forget_clicks()
{
    clicks_wanted = 0;
    last_click = -1;
}

// The last click kept, in picture pixels: only a click while the alphabet
// types is kept (on_left_press); asking forgets it.
bool take_alphabet_click(int &x, int &y)
{
    const int click = last_click.exchange(-1);
    if (click < 0)
        return false;
    x = click / 65536;
    y = click % 65536;
    return true;
}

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

void note_input()
{
    input_noted = 1;
    wake_main_thread();
}

bool take_input_noted() { return input_noted.exchange(0) != 0; }

void wait_for_input() { wait_until_woken(WAIT_NO_LIMIT); }
