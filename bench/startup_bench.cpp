// How long the real game takes to start on a word list as big as the whole
// Polish dictionary, beside a list of one word: from its start to the intro
// (the list is checked for a playable word first), from the key that leaves
// the intro to the board that shows the count (the whole list is read), and
// from space to the first round (a word is drawn from the list).  Each list
// runs RUNS times (default 3), each in a game of its own on a fresh Xvfb,
// driven through the end-to-end harness.
//
//   startup-bench [FILE...]   lists of one's own besides the two
//
// Prints one line per list, the best and the worst of the runs, e.g.
//   list=made-up words=4300000 intro_ms=180/210 board_ms=35/41 round_ms=30/38
// Run it through bench/startup_bench.sh.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "big_word_list.h"
#include "harness.h"
#include "play.h"

using namespace e2e;

namespace
{

// A look every 2 ms: the screenshots take about as long.
constexpr millis POLL{2};
constexpr millis PATIENCE = 30s;

struct startup {
    double intro_ms, board_ms, round_ms;
};

double ms_since(steady::time_point since)
{
    return std::chrono::duration<double, std::milli>(steady::now() - since).count();
}

// Waits for what seen looks for; the milliseconds since `since`.
double ms_until(game &g, steady::time_point since,
                const std::function<bool(const screenshot &)> &seen, const char *what)
{
    if (!wait_until([&] { return seen(g.shot()); }, PATIENCE, POLL))
        throw std::runtime_error(std::string("no ") + what + ": " + g.stderr_text());
    return ms_since(since);
}

// One game on the list, on a server of its own.
startup time_startup(const file_spec &list, int words)
{
    x_server x;
    // From the game's start: the list is written into its folder before.
    game g(&x, with_files(list));
    const auto started = steady::now();
    startup t{};
    t.intro_ms = ms_until(g, started, shows_intro, "intro");
    const std::string count = "Haseł w zbiorze: " + std::to_string(words);
    const auto left = steady::now();
    if (!g.key("Return"))
        throw std::runtime_error("xdotool failed on the intro");
    t.board_ms = ms_until(
        g, left,
        [&](const screenshot &s) {
            return shows_board(s) && shows_text(s, WORD_AREA, dark_grey, {{count, WORD_COUNT}});
        },
        "board with the count");
    const auto space = steady::now();
    if (!start_round(g, PATIENCE))
        throw std::runtime_error("no round started");
    t.round_ms = ms_since(space);
    g.key("Escape");
    g.wait_exit(10s);
    return t;
}

// "best/worst" of one measure over the runs.
std::string best_and_worst(const std::vector<startup> &runs, double startup::*measure)
{
    double best = 1e9, worst = 0;
    for (const startup &r : runs) {
        best = std::min(best, r.*measure);
        worst = std::max(worst, r.*measure);
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.0f/%.0f", best, worst);
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    const char *runs_env = std::getenv("RUNS");
    const int runs = std::max(1, runs_env ? std::atoi(runs_env) : 3);
    struct list {
        std::string name;
        file_spec file;
        int words;
    };
    std::vector<list> lists = {{"one-word", text("pszczoła\n"), 1},
                               {"made-up", text(big_word_list()), BIG_LIST_WORDS}};
    for (int i = 1; i < argc; i++) {
        const int words = static_cast<int>(words_in(argv[i]).size());
        lists.push_back({argv[i], copy_of(argv[i]), words});
    }
    for (const list &l : lists) {
        try {
            std::vector<startup> timed;
            for (int r = 0; r < runs; r++)
                timed.push_back(time_startup(l.file, l.words));
            std::printf("list=%s words=%d intro_ms=%s board_ms=%s round_ms=%s (best/worst of %d)\n",
                        l.name.c_str(), l.words, best_and_worst(timed, &startup::intro_ms).c_str(),
                        best_and_worst(timed, &startup::board_ms).c_str(),
                        best_and_worst(timed, &startup::round_ms).c_str(), runs);
            std::fflush(stdout);
        } catch (const std::exception &e) {
            std::fprintf(stderr, "startup-bench: %s: %s\n", l.name.c_str(), e.what());
            return 1;
        }
    }
    return 0;
}
