// How soon the real game shows what the player did: from a key sent (or a
// tap on the on-screen alphabet) to the typed letter in the "litera" box,
// in a round of "pszczoła" with letters that miss (each shows in the box).
// The press and release go to the game's window as events sent straight
// from here (xdotool alone takes 10 to 100 ms to start and to send them);
// the figure holds the time between two looks at the box, so it is an
// upper bound.  The game on a fresh Xvfb, driven through the end-to-end
// harness.
//
//   key-latency-bench          ROUNDS=N rounds of ten misses (default 3)
//
// Prints one line for keys and one for taps, e.g.
//   input=key presses=30 median_ms=3.1 max_ms=6.0
// Run it through bench/key_latency.sh.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "harness.h"
#include "play.h"
#include "screen_places.h"

// Last: Xlib's macros (None, Bool) would clash with the harness's headers.
#include <X11/Xlib.h>

using namespace e2e;
using steady = std::chrono::steady_clock;

namespace
{

constexpr millis POLL{2};
// Ten letters that "pszczoła" does not hold: a round stands ten of them.
const std::vector<std::string> MISSES = {"b", "d", "e", "f", "g", "h", "i", "j", "k", "m"};

// The box as the window shows it now.
screenshot box_now(const x_server &x, const game &g)
{
    const window_geometry w = g.geometry();
    return x.grab(
        {w.x + LETTER_BOX.x1, w.y + LETTER_BOX.y1, w.x + LETTER_BOX.x2, w.y + LETTER_BOX.y2});
}

bool same(const screenshot &a, const screenshot &b)
{
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); y++)
        for (int x = 0; x < a.width(); x++)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

// An event's common fields, as the server fills them for the window.
template <typename Event> Event event_for(Display *d, x_window w)
{
    Event e{};
    e.display = d;
    e.window = w;
    e.root = DefaultRootWindow(d);
    e.time = CurrentTime;
    e.same_screen = True;
    return e;
}

// A press and its release sent to the window, with nothing between.
bool send_pair(Display *d, x_window w, XEvent &event, int release_type, long press_mask,
               long release_mask)
{
    const bool pressed = XSendEvent(d, w, True, press_mask, &event) != 0;
    event.type = release_type;
    const bool released = XSendEvent(d, w, True, release_mask, &event) != 0;
    XFlush(d);
    return pressed && released;
}

// A key's press and release.
bool send_key(const x_server &x, x_window w, const std::string &keysym)
{
    Display *d = x.connection();
    XEvent event;
    event.xkey = event_for<XKeyEvent>(d, w);
    event.xkey.type = KeyPress;
    event.xkey.keycode = XKeysymToKeycode(d, XStringToKeysym(keysym.c_str()));
    return event.xkey.keycode != 0 &&
           send_pair(d, w, event, KeyRelease, KeyPressMask, KeyReleaseMask);
}

// The left button's press and release where the pointer is (x, y in the
// window), with no hold: a tap.
bool send_tap(const x_server &x, x_window w, int px, int py)
{
    Display *d = x.connection();
    XEvent event;
    event.xbutton = event_for<XButtonEvent>(d, w);
    event.xbutton.type = ButtonPress;
    event.xbutton.x = px;
    event.xbutton.y = py;
    event.xbutton.button = Button1;
    return send_pair(d, w, event, ButtonRelease, ButtonPressMask, ButtonReleaseMask);
}

// Rounds of ten misses, each made ready by `aim(letter)` (untimed) and sent
// by `send()`; the milliseconds from each send to its letter in the box
// (every miss shows a letter other than the one before).
std::vector<double> time_misses(const x_server &x, game &g, int rounds,
                                const std::function<bool(const std::string &)> &aim,
                                const std::function<bool(const std::string &)> &send)
{
    std::vector<double> ms;
    for (int r = 0; r < rounds; r++) {
        if (!start_round(g))
            throw std::runtime_error("no round started");
        for (const std::string &letter : MISSES) {
            if (!aim(letter))
                throw std::runtime_error("xdotool failed");
            const screenshot before = box_now(x, g);
            const auto start = steady::now();
            if (!send(letter))
                throw std::runtime_error("xdotool failed");
            if (!wait_until([&] { return !same(box_now(x, g), before); }, 5s, POLL))
                throw std::runtime_error("the letter " + letter + " never showed");
            ms.push_back(std::chrono::duration<double, std::milli>(steady::now() - start).count());
        }
        // The eleventh miss ends the round; the board waits for space again.
        if (!g.key("w") || !g.wait_for_screen(shows_space_to_start, 10s))
            throw std::runtime_error("the round did not end");
    }
    return ms;
}

void report(const char *input, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("input=%s presses=%zu median_ms=%.1f max_ms=%.1f\n", input, ms.size(),
                ms[ms.size() / 2], ms.back());
}

} // namespace

int main()
{
    const char *rounds_env = std::getenv("ROUNDS");
    const int rounds = std::max(1, rounds_env ? std::atoi(rounds_env) : 3);
    try {
        {
            x_server x;
            game g(&x);
            if (!g.leave_intro(10s))
                throw std::runtime_error("the board never showed: " + g.stderr_text());
            report("key", time_misses(
                              x, g, rounds, [](const std::string &) { return true; },
                              [&](const std::string &l) { return send_key(x, g.window(), l); }));
        }
        {
            x_server x;
            game_options touch;
            touch.args = {"--touch"};
            game g(&x, touch);
            if (!g.leave_intro(10s))
                throw std::runtime_error("the board never showed: " + g.stderr_text());
            report("tap", time_misses(
                              x, g, rounds,
                              [&](const std::string &l) {
                                  const rect &t = tile_box(l);
                                  return g.mouse_move((t.x1 + t.x2) / 2, (t.y1 + t.y2) / 2);
                              },
                              [&](const std::string &l) {
                                  const rect &t = tile_box(l);
                                  return send_tap(x, g.window(), (t.x1 + t.x2) / 2,
                                                  (t.y1 + t.y2) / 2);
                              }));
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "key-latency-bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
