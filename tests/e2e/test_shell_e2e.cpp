// End-to-end tests of the game shell: the window and the board after the
// intro, the farewell after Escape or the close button, and no display to
// open a window on, each with the real binary.  Word lists and asset packs
// that cannot be used are in test_robustness_e2e.cpp.
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

#include <algorithm>

#include "play.h"
#include "scenarios.h"

using namespace e2e;

namespace
{

// ---------------------------------------------------------------------------
// The window, the intro and the board.
// ---------------------------------------------------------------------------

// Strips of the window round the board picture.
const rect AROUND_BOARD[] = {
    {0, 0, 799, BOARD_PICTURE.y1 - 1},
    {0, BOARD_PICTURE.y2 + 1, 799, 399},
    {0, 0, BOARD_PICTURE.x1 - 1, 399},
    {BOARD_PICTURE.x2 + 1, 0, 799, 399},
};

TEST(ShellWindow, OpensAt800By400OnTheTopLeftAndAKeyLeavesTheIntroForTheBoard)
{
    game g(&shared_server());
    ASSERT_TRUE(g.wait_for_intro()) << "the intro never showed";
    EXPECT_EQ(g.geometry().x, 0);
    EXPECT_EQ(g.geometry().y, 0);
    EXPECT_EQ(g.geometry().width, 800);
    EXPECT_EQ(g.geometry().height, 400);
    EXPECT_FALSE(shows_board(g.shot())) << "the board is shown before a key";

    ASSERT_TRUE(g.key("Return"));
    ASSERT_TRUE(g.wait_for_board()) << "a key did not leave the intro";
    ASSERT_TRUE(g.wait_for_screen(shows_space_to_start, 3s)) << "no SPACJA TO START";
    const screenshot s = g.last_shot();
    for (const rect &strip : AROUND_BOARD)
        EXPECT_TRUE(s.all(strip, dark_green)) << "strip at " << strip.x1 << "," << strip.y1;
    EXPECT_TRUE(s.all(GALLOWS_AREA, black)) << "gallows area";
    EXPECT_GT(s.share(TOP_BAND, grey), 0.7) << "top band";
    // The list holds one word.
    EXPECT_TRUE(text_shown(s, WORD_AREA, dark_grey, {{"Haseł w zbiorze: 1", WORD_COUNT}}));
}

// ---------------------------------------------------------------------------
// Quitting: Escape or the close button, while idle or during a round.
// ---------------------------------------------------------------------------

// What was seen of the farewell while polling the window.
struct farewell_seen {
    bool board = false;         // the board showed meanwhile
    double first_share = -1;    // dark green share when the quit was asked
    bool partial_wipe = false;  // a frame between the board and the full wipe
    bool full_wipe = false;     // nearly all the window dark green
    bool text = false;          // "...pa, pa" in its place
    steady::time_point text_at; // when it was first seen
};

// Watches the window until the farewell text shows or the game ends.
farewell_seen watch_farewell(game &g, millis timeout)
{
    farewell_seen seen;
    wait_until(
        [&] {
            const screenshot s = g.shot();
            const double share = dark_green_share(s);
            seen.board |= shows_board(s) && share < 0.9;
            if (seen.first_share < 0)
                seen.first_share = share;
            seen.partial_wipe |= share > seen.first_share + 0.05 && share < 0.9;
            seen.full_wipe |= share > 0.95;
            if (shows_farewell_text(s)) {
                seen.text = true;
                seen.text_at = steady::now();
            }
            return seen.text || !g.running();
        },
        timeout, 15ms);
    return seen;
}

class Quitting : public ::testing::TestWithParam<quit_case>
{
};

// The wipe, then "...pa, pa" centred at (400,190) for about a second, then
// status 0 within 4 s of quitting.
void expect_farewell(game &g, const farewell_seen &seen, steady::time_point asked)
{
    EXPECT_TRUE(seen.partial_wipe) << "no wipe in progress was seen";
    EXPECT_TRUE(seen.full_wipe) << "the rays never covered the window";
    ASSERT_TRUE(seen.text) << "no \"...pa, pa\" on dark green at (400,190)";
    const exit_result r = g.wait_exit(millis(std::max(0LL, 4000 - millis_since(asked))));
    EXPECT_EQ(r.describe(), "exit 0") << "within 4 s of quitting";
    EXPECT_GE(millis_since(seen.text_at), 800) << "the farewell text should stay a second";
}

// The cases are every edition's (scenarios.h).
TEST_P(Quitting, PlaysTheFarewellAndEndsWithStatusZero)
{
    const quit_case &c = GetParam();
    game g(&shared_server(), with_files(text(std::string(ASCII_WORD) + "\n")));
    ASSERT_TRUE(g.leave_intro());
    ASSERT_TRUE(quit_moment_reached(g, c.from, 5s));
    const auto asked = steady::now();
    ASSERT_TRUE(c.escape ? g.key_down("Escape") : g.close_button());
    const farewell_seen seen = watch_farewell(g, 4s);
    if (c.escape)
        g.key_up("Escape");
    expect_farewell(g, seen, asked);
}

INSTANTIATE_TEST_SUITE_P(Shell, Quitting, ::testing::ValuesIn(quit_cases()),
                         case_name<::testing::TestParamInfo<quit_case>>);

TEST(QuittingFromTheIntro, TheCloseButtonWaitsForAKeyThenTheBoardShowsAndTheFarewellFollows)
{
    game g(&shared_server());
    ASSERT_TRUE(g.wait_for_intro());
    ASSERT_TRUE(g.close_button());
    // A click on the left arrow comes after the close: once the number shows
    // its step, the intro has been round again since it learnt of the close.
    // The step is drawn a tenth of a second after the click (3 s: a loaded
    // machine; 70 ms seen).
    ASSERT_TRUE(g.wait_for_shown_pointer(POINTER_START, 5s));
    ASSERT_TRUE(click_on(g, {514, 300}, 50ms));
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) {
            return read_number(s, NUMBER_AREA, green, TIME_LIMIT, "%d", 10, 90) == 29;
        },
        3s))
        << "the click on the left arrow was not taken on the intro";
    ASSERT_TRUE(g.running()) << g.wait_exit(0ms).describe();
    EXPECT_TRUE(shows_intro(g.shot())) << "the intro should stay until a key";
    const auto asked = steady::now();
    ASSERT_TRUE(g.key("Return"));
    const farewell_seen seen = watch_farewell(g, 4s);
    EXPECT_TRUE(seen.board) << "the first pass should show the board";
    expect_farewell(g, seen, asked);
}

TEST(QuittingFromTheIntro, EscapeHeldThroughTheIntroWipesTheIntroWithoutShowingTheBoard)
{
    game g(&shared_server());
    ASSERT_TRUE(g.wait_for_intro());
    const auto asked = steady::now();
    ASSERT_TRUE(g.key_down("Escape"));
    const farewell_seen seen = watch_farewell(g, 4s);
    g.key_up("Escape");
    EXPECT_FALSE(seen.board);
    expect_farewell(g, seen, asked);
}

// ---------------------------------------------------------------------------
// No display to open a window on.
// ---------------------------------------------------------------------------

// A display name with no server behind it.
std::string dead_display()
{
    for (int n = 900;; n++) {
        if (access(("/tmp/.X11-unix/X" + std::to_string(n)).c_str(), F_OK) != 0)
            return ":" + std::to_string(n);
    }
}

struct display_case {
    const char *name;
    std::string (*display)(); // DISPLAY for the game; "-" leaves it unset
};

// The case's name in gtest's messages.
void PrintTo(const display_case &c, std::ostream *os) { *os << c.name; }

class NoDisplay : public ::testing::TestWithParam<display_case>
{
};

TEST_P(NoDisplay, EndsQuicklyWithAnErrorAndAMessage)
{
    game_options options;
    options.display = GetParam().display();
    game g(nullptr, options);
    const auto started = steady::now();
    // Far more than the few milliseconds the game takes to find no display,
    // so that a slow end shows as slow and not as a hang (the label timing
    // runs these alone).
    const exit_result r = g.wait_exit(30s);
    EXPECT_TRUE(r.exited) << r.describe();
    EXPECT_NE(r.code, 0) << r.describe();
    EXPECT_LT(millis_since(started), 5000) << "the game took long to give up";
    const std::string err = g.stderr_text();
    EXPECT_NE(err.find("odgadnij: "), std::string::npos) << err;
    EXPECT_NE(err.find("DISPLAY"), std::string::npos) << err;
}

const display_case DISPLAY_CASES[] = {
    {"DisplayUnset", [] { return std::string("-"); }},
    {"DisplayWithNoServer", dead_display},
};

// The case's name as the test's name.
std::string display_name(const ::testing::TestParamInfo<display_case> &info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Shell, NoDisplay, ::testing::ValuesIn(DISPLAY_CASES), display_name);

// ---------------------------------------------------------------------------
// The session ends under a round: the X server goes away, alone or as the
// game gets a SIGTERM at the same moment (a logout).
// ---------------------------------------------------------------------------

struct session_end_case {
    const char *name;
    bool terminated; // a SIGTERM just before the server goes
};

void PrintTo(const session_end_case &c, std::ostream *os) { *os << c.name; }

class SessionEnd : public ::testing::TestWithParam<session_end_case>
{
};

// The game ends by the signal, or with status 1 and its own word on the lost
// server; never hung between the two, aborted, or by Xlib's exit (which ran
// the program's exit handlers against the lost server while the other
// threads went on, and once crashed).
TEST_P(SessionEnd, TheGameEndsByTheSignalOrSaysTheServerWentAway)
{
    x_server server;
    game g(&server);
    ASSERT_TRUE(g.leave_intro());
    ASSERT_TRUE(start_round(g));
    if (GetParam().terminated)
        kill(g.pid(), SIGTERM);
    server.stop();
    const exit_result r = g.wait_exit(15s);
    ASSERT_FALSE(r.timed_out) << r.describe();
    if (GetParam().terminated && !r.exited) {
        EXPECT_EQ(r.signal, SIGTERM) << r.describe();
        return;
    }
    EXPECT_TRUE(r.exited && r.code == 1) << r.describe();
    const std::string err = g.stderr_text();
    EXPECT_NE(err.find("odgadnij: Utracono połączenie z ekranem"), std::string::npos) << err;
}

const session_end_case SESSION_END_CASES[] = {
    {"ServerGoneAlone", false},
    {"ServerGoneAsTheGameIsTerminated", true},
};

std::string session_end_name(const ::testing::TestParamInfo<session_end_case> &info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Shell, SessionEnd, ::testing::ValuesIn(SESSION_END_CASES),
                         session_end_name);

} // namespace
