// How long a round of the real game lasts, from its first frame (the red time
// bar) to "Koniec czasu", for time limits set on the intro with the arrows.
// The bar is 247 columns of (limit + 1) ticks of 4 ms: 10.9 s at 10, 30.6 s
// at 30, 89.9 s at 90.  Each limit runs in a game of its own on a fresh Xvfb,
// driven through the end-to-end harness; nothing is typed during a round.
//
//   round-time-bench [LIMIT...]   LIMIT is 10, 30 or 90; default: 10 30
//   ROUNDS=N                      rounds timed per limit (default 2)
//   WINDOWS_EXE=path/odgadnij.exe the Windows edition instead, under wine64
//                                 in the WINEPREFIX given (one made by
//                                 tests/wine/make_prefixes.sh)
//
// Prints one line per limit, e.g.
//   limit=10 measured_s=10.93 expected_s=10.9 rounds=2 min_s=10.91 max_s=10.95
// Run it through bench/round_time.sh.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "harness.h"

using namespace e2e;
using steady = std::chrono::steady_clock;

namespace
{

// The part of the window watched while a round runs: the time bar (its top
// rows) and the message box below it, grabbed alone to poll fast.
constexpr rect WATCHED{441, 185, 687, 328};
constexpr rect TIME_BAR{0, 0, 246, 3};         // x 441..687, y 185..188
constexpr rect MESSAGE_BOX{11, 122, 236, 143}; // x 452..677, y 307..328
constexpr millis POLL{4};

// A point well inside each arrow of the intro.
constexpr int LEFT_ARROW_X = 514, RIGHT_ARROW_X = 556, ARROW_Y = 300;

// The watched part of the window, in coordinates from its top left corner.
screenshot watched(const x_server &x, const game &g)
{
    const window_geometry w = g.geometry();
    return x.grab({w.x + WATCHED.x1, w.y + WATCHED.y1, w.x + WATCHED.x2, w.y + WATCHED.y2});
}

// Sets the limit on the intro: 30 is shown first; 10 and 90 are where
// holding an arrow stops (about ten steps a second, 20 or 60 steps away).
void set_time_limit(game &g, int limit)
{
    if (limit == 30)
        return;
    const bool down = limit == 10;
    if (!g.mouse_move(down ? LEFT_ARROW_X : RIGHT_ARROW_X, ARROW_Y) || !g.mouse_down(1))
        throw std::runtime_error("xdotool failed on the intro");
    std::this_thread::sleep_for(down ? 4000ms : 9500ms);
    g.mouse_up(1);
    std::this_thread::sleep_for(300ms);
}

// Seconds from the round's first frame to "Koniec czasu".
double time_one_round(const x_server &x, game &g, int limit)
{
    if (!g.key_down("space"))
        throw std::runtime_error("xdotool failed on the board");
    // The round's first frame: the red bar, the message box cleared.
    const bool started = wait_until(
        [&] {
            const screenshot s = watched(x, g);
            return s.any(TIME_BAR, red) && !s.any(MESSAGE_BOX, red);
        },
        5s, POLL);
    const auto start = steady::now();
    g.key_up("space");
    if (!started)
        throw std::runtime_error("no round started");
    const millis deadline(static_cast<long long>(limit) * 2000 + 10000);
    if (!wait_until([&] { return watched(x, g).any(MESSAGE_BOX, red); }, deadline, POLL))
        throw std::runtime_error("no \"Koniec czasu\"");
    return std::chrono::duration<double>(steady::now() - start).count();
}

// The Linux game, or the Windows one under Wine when WINDOWS_EXE names it.
game_options game_to_time()
{
    game_options options = with_files(text("pszczoła\n"));
    if (const char *exe = std::getenv("WINDOWS_EXE")) {
        options.command = {"/usr/lib/wine/wine64", "odgadnij.exe"};
        options.window_class = "odgadnij.exe";
        options.more_files.emplace_back("odgadnij.exe", copy_of(exe));
        options.extra_env = {"WINEDEBUG=-all", "WINELOADER=/usr/lib/wine/wine64"};
    }
    return options;
}

// A fresh server and game, the limit set, then rounds timed one after another.
std::vector<double> time_rounds(int limit, int rounds)
{
    x_server x;
    game g(&x, game_to_time());
    // Wine's first start of a program in a prefix takes a while.
    if (!g.wait_for_intro(std::getenv("WINDOWS_EXE") ? 60s : 8s))
        throw std::runtime_error("the intro never showed: " + g.stderr_text());
    // The game shows its pointer a moment after drawing the intro, putting a
    // pointer moved before that back where the game placed it.
    std::this_thread::sleep_for(400ms);
    set_time_limit(g, limit);
    if (!g.key("Return") || !g.wait_for_board(15s))
        throw std::runtime_error("the board never showed");
    std::vector<double> seconds;
    for (int r = 0; r < rounds; r++)
        seconds.push_back(time_one_round(x, g, limit));
    return seconds;
}

// The bar's length in time: 247 columns of (limit + 1) ticks of 4 ms.
double expected_seconds(int limit) { return 247 * (limit + 1) * 0.004; }

} // namespace

int main(int argc, char **argv)
{
    std::vector<int> limits;
    for (int i = 1; i < argc; i++)
        limits.push_back(std::atoi(argv[i]));
    if (limits.empty())
        limits = {10, 30};
    for (const int limit : limits) {
        if (limit != 10 && limit != 30 && limit != 90) {
            std::fprintf(stderr, "round-time-bench: a limit is 10, 30 or 90, not %d\n", limit);
            return 2;
        }
    }
    const char *rounds_env = std::getenv("ROUNDS");
    const int rounds = std::max(1, rounds_env ? std::atoi(rounds_env) : 2);

    for (const int limit : limits) {
        try {
            const std::vector<double> s = time_rounds(limit, rounds);
            const double mean = std::accumulate(s.begin(), s.end(), 0.0) / s.size();
            std::printf(
                "limit=%d measured_s=%.2f expected_s=%.1f rounds=%d min_s=%.2f max_s=%.2f\n", limit,
                mean, expected_seconds(limit), rounds, *std::min_element(s.begin(), s.end()),
                *std::max_element(s.begin(), s.end()));
            std::fflush(stdout);
        } catch (const std::exception &e) {
            std::fprintf(stderr, "round-time-bench: limit %d: %s\n", limit, e.what());
            return 1;
        }
    }
    return 0;
}
