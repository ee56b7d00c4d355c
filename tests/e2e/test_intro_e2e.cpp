// End-to-end tests of the intro screen and the round timer: the intro's texts
// and arrows in their places, the time per word set with the mouse (clicks, a
// held button, the bounds 10 and 90, clicks that must do nothing), and rounds
// whose red time bar runs down at the chosen pace until "Koniec czasu".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "play.h"

using namespace e2e;

namespace
{

// Seconds since a moment.
double seconds_since(steady::time_point since)
{
    return std::chrono::duration<double>(steady::now() - since).count();
}

// Lets the game run for a while.
void pause_for(millis how_long) { std::this_thread::sleep_for(how_long); }

// The smallest rectangle holding every pixel of r that is not black.
std::optional<rect> non_black_bounds(const screenshot &s, const rect &r)
{
    return s.bounds_where(r, [](std::uint32_t c) { return c != black; });
}

// "(x1,y1)-(x2,y2)" for messages.
std::string describe(const std::optional<rect> &r)
{
    if (!r)
        return "nothing";
    return "(" + std::to_string(r->x1) + "," + std::to_string(r->y1) + ")-(" +
           std::to_string(r->x2) + "," + std::to_string(r->y2) + ")";
}

// Waits for the intro and then for its setting loop: the game puts the
// pointer at (550,320) and shows it right before the loop, whose clicks would
// be lost before that.
bool intro_ready(game &g)
{
    return g.wait_for_intro() && g.wait_for_shown_pointer(POINTER_START, STEP_LIMIT);
}

// ---------------------------------------------------------------------------
// The intro's picture.
// ---------------------------------------------------------------------------

constexpr std::uint32_t credits_teal = 0x005454;
constexpr std::uint32_t credits_shadow = 0x01271F;

// Rows where the ink of a text line lies: the game's font draws its glyphs
// from 3 to 22 pixels below the line's top, the built-in font 8 pixels high.
constexpr rect game_font_band(int top) { return {0, top + 3, 799, top + 22}; }
constexpr rect builtin_font_band(int top) { return {0, top, 799, top + 7}; }

struct intro_line {
    const char *text;
    layout::text_place place;
    rect band;
    std::uint32_t color;
    std::vector<std::uint32_t> also; // other colours drawn in its band
};

// The credits line begins with a space.  The line of the time setting has a
// gap of seven spaces for the arrows and the number.
const intro_line INTRO_LINES[] = {
    {" odgadnij - gra słowna dla całej rodziny",
     CREDITS,
     game_font_band(103),
     credits_teal,
     {credits_shadow}},
    {"Gra stara jak świat, dla dzieci... i nie tylko.",
     INTRO_OLD_AS_THE_WORLD,
     game_font_band(130),
     dark_green,
     {}},
    {"Napisana w języku C++ z biblioteką Allegro 4.4.",
     INTRO_WRITTEN_IN,
     game_font_band(158),
     dark_green,
     {}},
    {"Gra polega na odgadnięciu losowo wybranego hasła",
     INTRO_RULES_1,
     game_font_band(190),
     dark_green,
     {}},
    {"wpisując brakujące litery prosto z klawiatury",
     INTRO_RULES_2,
     game_font_band(210),
     dark_green,
     {}},
    {"Powodzenia", INTRO_GOOD_LUCK, game_font_band(240), dark_green, {}},
    {"Czas na odgadnięcie hasła       sek.",
     INTRO_TIME_LINE,
     game_font_band(289),
     dark_green,
     {dark_grey, green}},
    {"Kliknij dowolny klawisz", INTRO_PRESS_A_KEY, builtin_font_band(350), dark_grey, {}},
};

TEST(IntroScreen, ShowsBannerTextsArrowsAndThirtyInPlaceAndAKeyLeavesIt)
{
    game g(&shared_server());
    ASSERT_TRUE(intro_ready(g));
    const screenshot s = g.shot();

    const auto banner = non_black_bounds(s, BANNER_ROWS);
    ASSERT_TRUE(banner) << "no banner";
    EXPECT_GE(banner->x1, BANNER.x1) << describe(banner);
    EXPECT_GE(banner->y1, BANNER.y1) << describe(banner);
    EXPECT_LE(banner->x2, BANNER.x2) << describe(banner);
    EXPECT_LE(banner->y2, BANNER.y2) << describe(banner);
    EXPECT_GE(banner->x2 - banner->x1, 380) << "banner narrower than its 430 pixels";
    EXPECT_GE(banner->y2 - banner->y1, 50) << "banner lower than its 70 pixels";

    for (const intro_line &line : INTRO_LINES) {
        SCOPED_TRACE(line.text);
        EXPECT_TRUE(text_shown(s, line.band, line.color, {{line.text, line.place}}));
        std::vector<std::uint32_t> allowed = line.also;
        allowed.push_back(line.color);
        allowed.push_back(black);
        EXPECT_EQ(s.count_other(line.band, allowed), 0) << "other colours in its rows";
    }

    // The credits' shadow lies one pixel down and right of the text.
    const auto credits = s.bounds(INTRO_LINES[0].band, credits_teal);
    const auto shadow = s.bounds(CREDITS_ROWS, credits_shadow);
    ASSERT_TRUE(credits && shadow);
    EXPECT_EQ(shadow->x2, credits->x2 + 1) << describe(shadow) << " " << describe(credits);
    EXPECT_EQ(shadow->y2, credits->y2 + 1) << describe(shadow) << " " << describe(credits);

    // The arrows are whole triangles, and the text's gap keeps clear of them.
    EXPECT_EQ(arrow_mismatches(s, LEFT_ARROW_AROUND, on_left_arrow), 0) << "left arrow";
    EXPECT_EQ(arrow_mismatches(s, RIGHT_ARROW_AROUND, on_right_arrow), 0) << "right arrow";
    EXPECT_EQ(s.count(SETTING, dark_green), 0) << "the line's text runs into the setting";

    // 30 in green, centred at (535,289).
    EXPECT_TRUE(text_shown(s, SETTING, green, {{"30", TIME_LIMIT}}));

    ASSERT_TRUE(g.key("k"));
    ASSERT_TRUE(g.wait_for_board()) << "a key did not leave the intro";
    const screenshot board = g.shot();
    EXPECT_EQ(board.pixel(OFF_BOARD_TOP_LEFT.x, OFF_BOARD_TOP_LEFT.y), dark_green);
    EXPECT_GT(board.share(TOP_BAND, grey), 0.7) << "top band";
}

// F2 and F11 are the game's own keys: twice pressed, they leave the intro
// as it was, with the sound on and the window plain again.
class IntroOwnKeys : public ::testing::TestWithParam<own_key>
{
};

TEST_P(IntroOwnKeys, PressedTwiceLeaveTheIntroAsItWas)
{
    const own_key &k = GetParam();
    game g(&k.server());
    ASSERT_TRUE(g.wait_for_intro());
    EXPECT_TRUE(own_key_keeps_intro(g, k, STEP_LIMIT));
}

INSTANTIATE_TEST_SUITE_P(IntroScreen, IntroOwnKeys, ::testing::Values(F2_KEY, F3_KEY, F11_KEY),
                         own_key_name);

// Waits until the time setting's number shows this value and stays so.
::testing::AssertionResult number_becomes(game &g, int expected);

// The game shows the pointer as an X cursor: nothing of it is drawn into the
// window's picture, so the colour the game reads under the pointer (which the
// arrows' test compares with their dark grey) is that of the picture.
TEST(IntroScreen, ThePointerIsNotDrawnIntoThePicture)
{
    game g(&shared_server());
    ASSERT_TRUE(intro_ready(g));
    const screenshot first = g.shot();
    // The game puts the pointer at (550,320), on black below the right arrow.
    EXPECT_TRUE(first.all(AROUND_POINTER_START, black)) << "something drawn at the pointer";

    // Each arrow's click steps the number once the intro has read the pointer
    // on the arrow and the arrow's own dark grey under it.  What a pointer
    // drawn at the spot would cover holds the arrow, the number, and beside
    // the right arrow the "sek." of the text line.
    struct spot {
        const char *what;
        point at;
        int number_after;
    };
    const spot spots[] = {{"the left arrow", {514, 300}, 29}, {"the right arrow", {556, 300}, 30}};
    for (const spot &p : spots) {
        SCOPED_TRACE(p.what);
        ASSERT_TRUE(click_on(g, p.at, 50ms));
        ASSERT_TRUE(number_becomes(g, p.number_after)) << "the click was not taken";
        const screenshot s = g.last_shot();
        const rect around{p.at.x - 4, p.at.y - 4, p.at.x + 28, p.at.y + 28};
        int changed = 0;
        for (int y = around.y1; y <= around.y2; y++) {
            for (int x = around.x1; x <= around.x2; x++) {
                const bool in_number = x >= NUMBER_AREA.x1 && x <= NUMBER_AREA.x2 &&
                                       y >= NUMBER_AREA.y1 && y <= NUMBER_AREA.y2;
                changed += !in_number && s.pixel(x, y) != first.pixel(x, y);
            }
        }
        EXPECT_EQ(changed, 0) << "the picture round the pointer changed";
        EXPECT_TRUE(s.all(AROUND_POINTER_START, black)) << "the pointer left a trace";
    }
}

// ---------------------------------------------------------------------------
// The time setting.
// ---------------------------------------------------------------------------

// The number shown between the arrows, 10 to 90; nothing when none is.
std::optional<int> time_limit_shown(const screenshot &s)
{
    return read_number(s, NUMBER_AREA, green, TIME_LIMIT, "%d", 10, 90);
}

// Waits until the number shows this value and then stays so a while: a
// further step would be drawn a tenth of a second after the one seen, and
// the 400 ms watched cover it on a loaded machine (the tests that use this
// carry the label timing).  A step is drawn 100 ms after its press;
// STEP_LIMIT covers the press's way through xdotool and the server under load.
::testing::AssertionResult number_becomes(game &g, int expected)
{
    std::optional<int> shown;
    const auto reads = [&](const screenshot &s) {
        shown = time_limit_shown(s);
        return shown == expected;
    };
    if (!g.wait_for_screen(reads, STEP_LIMIT)) {
        return ::testing::AssertionFailure()
               << "the number is " << (shown ? std::to_string(*shown) : "unreadable") << ", not "
               << expected;
    }
    if (g.wait_for_screen([&](const screenshot &s) { return !reads(s); }, 400ms))
        return ::testing::AssertionFailure() << "the number went on from " << expected;
    return ::testing::AssertionSuccess();
}

// The number once it has stopped changing: the same for 400 ms, four times
// the pace of the steps while a button is held.
std::optional<int> settled_number(game &g)
{
    std::optional<int> last = time_limit_shown(g.shot());
    auto since = steady::now();
    const auto deadline = since + 10s;
    while (steady::now() < deadline) {
        pause_for(40ms);
        const std::optional<int> now = time_limit_shown(g.shot());
        if (now != last) {
            last = now;
            since = steady::now();
        } else if (last && millis_since(since) >= 400) {
            return last;
        }
    }
    return std::nullopt;
}

// A point well inside each arrow.
constexpr point LEFT_ARROW{514, 300};
constexpr point RIGHT_ARROW{556, 300};

// A click the game takes once.  The game must see the button down in one
// of its passes, a millisecond apart, and a button still down when it has
// waited a tenth of a second after the step steps again: the button is held
// 50 ms, in one xdotool run, once the pointer is surely on the point.
bool click_arrow(game &g, point p) { return click_on(g, p, 50ms); }

// Holds the left button on a point; the seconds it was held, -1 on failure.
double hold_on(game &g, point p, millis how_long)
{
    if (!g.mouse_move(p.x, p.y) || !g.wait_for_pointer(p, STEP_LIMIT) || !g.mouse_down(1))
        return -1;
    const auto pressed = steady::now();
    pause_for(how_long);
    const double held = seconds_since(pressed);
    return g.mouse_up(1) ? held : -1;
}

// Holds the left button on an arrow until the number shows its bound, then
// lets go; false on failure.  A step a tenth of a second: the 60 steps from
// 30 to 90 took at most 6.1 s beside the other tests, and 30 s covers them
// on a slower machine.  The move is the server's own at once (STEP_LIMIT
// covers xdotool's start under load).
bool hold_until_shown(game &g, point p, int bound)
{
    if (!g.mouse_move(p.x, p.y) || !g.wait_for_pointer(p, STEP_LIMIT) || !g.mouse_down(1))
        return false;
    const bool shown =
        g.wait_for_screen([&](const screenshot &s) { return time_limit_shown(s) == bound; }, 30s);
    return g.mouse_up(1) && shown;
}

TEST(IntroTimeSetting, EachClickOnAnArrowStepsTheNumberByOne)
{
    game g(&shared_server());
    ASSERT_TRUE(intro_ready(g));
    ASSERT_TRUE(number_becomes(g, 30));
    const screenshot thirty = g.last_shot();

    struct clicks {
        const char *what;
        point arrow;
        int times;
        int step;
    };
    const clicks sequence[] = {
        {"left once", LEFT_ARROW, 1, -1},     {"right once", RIGHT_ARROW, 1, +1},
        {"right thrice", RIGHT_ARROW, 3, +1}, {"left five times", LEFT_ARROW, 5, -1},
        {"right twice", RIGHT_ARROW, 2, +1},
    };
    int expected = 30;
    for (const clicks &c : sequence) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < c.times; i++) {
            ASSERT_TRUE(click_arrow(g, c.arrow));
            expected += c.step;
            ASSERT_TRUE(number_becomes(g, expected)) << "after click " << i + 1;
        }
    }
    // Back at 30: the number redrawn on black looks as the first one did.
    ASSERT_EQ(expected, 30);
    EXPECT_TRUE(same_pixels(thirty, g.last_shot(), NUMBER_AREA));
    EXPECT_TRUE(shows_intro(g.last_shot())) << "a click left the intro";
}

TEST(IntroTimeSetting, ClicksOffTheTrianglesOrWithOtherButtonsDoNothing)
{
    game g(&shared_server());
    ASSERT_TRUE(intro_ready(g));
    ASSERT_TRUE(number_becomes(g, 30));
    const screenshot thirty = g.last_shot();

    struct ignored_click {
        const char *what;
        point at;
        std::vector<int> buttons; // xdotool's: 1 left, 2 middle, 3 right; pressed in order
    };
    const ignored_click cases[] = {
        {"left box, corner beside the upright side", {519, 292}, {1}},
        {"left box, top left corner", {509, 291}, {1}},
        {"beside the left arrow's upper edge", {512, 295}, {1}},
        {"right box, just left of the upright side", {551, 300}, {1}},
        {"beside the right arrow's lower edge", {558, 305}, {1}},
        {"right box, bottom right corner", {561, 309}, {1}},
        {"the right button on the right arrow", RIGHT_ARROW, {3}},
        {"the middle button on the left arrow", LEFT_ARROW, {2}},
        {"right and left buttons together on the right arrow", RIGHT_ARROW, {3, 1}},
        {"middle and left buttons together on the left arrow", LEFT_ARROW, {2, 1}},
    };
    for (const ignored_click &c : cases) {
        SCOPED_TRACE(c.what);
        const bool on_arrow = on_left_arrow(c.at.x, c.at.y) || on_right_arrow(c.at.x, c.at.y);
        ASSERT_EQ(thirty.pixel(c.at.x, c.at.y), on_arrow ? dark_grey : black);
        ASSERT_TRUE(g.mouse_move(c.at.x, c.at.y));
        ASSERT_TRUE(g.wait_for_pointer(c.at, STEP_LIMIT));
        for (const int b : c.buttons)
            ASSERT_TRUE(g.mouse_down(b));
        // The game shows no sign of a click it ignores: the buttons are held
        // as long as a player's slow click, past the 100 ms after which an
        // arrow's press would step a second time.
        pause_for(150ms);
        for (auto b = c.buttons.rbegin(); b != c.buttons.rend(); ++b)
            ASSERT_TRUE(g.mouse_up(*b));
        EXPECT_TRUE(number_becomes(g, 30));
        EXPECT_TRUE(shows_intro(g.last_shot())) << "a click left the intro";
    }
    // The same arrows do answer the left button alone; a late step of a
    // click above would show here too.
    ASSERT_TRUE(click_arrow(g, RIGHT_ARROW));
    EXPECT_TRUE(number_becomes(g, 31));
    ASSERT_TRUE(click_arrow(g, LEFT_ARROW));
    EXPECT_TRUE(number_becomes(g, 30));
}

struct hold_case {
    const char *name;
    point arrow;
    point other;
    int bound; // where the steps stop
};

// The case's name in gtest's messages.
void PrintTo(const hold_case &c, std::ostream *os) { *os << c.name; }

class IntroHolding : public ::testing::TestWithParam<hold_case>
{
};

TEST_P(IntroHolding, StepsAboutTenTimesASecondAndStopsAtTheBound)
{
    const hold_case &c = GetParam();
    game g(&shared_server());
    ASSERT_TRUE(intro_ready(g));
    ASSERT_TRUE(number_becomes(g, 30));

    const double held = hold_on(g, c.arrow, 1200ms);
    ASSERT_GT(held, 0);
    const auto after_short_hold = settled_number(g);
    ASSERT_TRUE(after_short_hold);
    const int steps = std::abs(*after_short_hold - 30);
    RecordProperty("steps_per_second", std::to_string(steps / held));
    EXPECT_GE(steps, held * 5) << "held " << held << " s";
    EXPECT_LE(steps, held * 13 + 1) << "held " << held << " s";

    ASSERT_TRUE(hold_until_shown(g, c.arrow, c.bound)) << "the number did not reach " << c.bound;
    ASSERT_TRUE(number_becomes(g, c.bound));
    const screenshot at_bound = g.last_shot();
    ASSERT_TRUE(click_arrow(g, c.arrow));
    EXPECT_TRUE(number_becomes(g, c.bound)) << "a click past the bound";
    ASSERT_TRUE(click_arrow(g, c.other));
    EXPECT_TRUE(number_becomes(g, c.bound == 90 ? 89 : 11)) << "a click back from the bound";
    ASSERT_TRUE(click_arrow(g, c.arrow));
    EXPECT_TRUE(number_becomes(g, c.bound));
    EXPECT_TRUE(same_pixels(at_bound, g.last_shot(), NUMBER_AREA));
}

const hold_case HOLD_CASES[] = {
    {"RightArrowUpTo90", RIGHT_ARROW, LEFT_ARROW, 90},
    {"LeftArrowDownTo10", LEFT_ARROW, RIGHT_ARROW, 10},
};

// The case's name as the test's name.
std::string hold_name(const ::testing::TestParamInfo<hold_case> &info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Intro, IntroHolding, ::testing::ValuesIn(HOLD_CASES), hold_name);

// ---------------------------------------------------------------------------
// The round timer.
// ---------------------------------------------------------------------------

// Red columns of the bar, counted from its left end; -1 when the bar is not
// one red run from the left followed by black up to x 688.
int red_columns(const screenshot &s)
{
    int n = 0;
    while (n < TIME_BAR_COLUMNS &&
           s.all({TIME_BAR.x1 + n, TIME_BAR.y1, TIME_BAR.x1 + n, TIME_BAR.y2}, red))
        n++;
    return s.all({TIME_BAR.x1 + n, TIME_BAR.y1, TIME_BAR_NEVER_RED_X, TIME_BAR.y2}, black) ? n : -1;
}

// The time bar watched over a stretch of a round: when each look was taken
// and how many red columns it showed.
struct bar_watch {
    std::vector<double> seconds; // since the round was first seen
    std::vector<int> columns;
    int broken_frames = 0; // looks where the bar was not red then black
    int growths = 0;       // looks with more red columns than an earlier one

    void look(const screenshot &s, steady::time_point round_seen)
    {
        const int n = red_columns(s);
        if (n < 0) {
            broken_frames++;
            return;
        }
        growths += !columns.empty() && n > *std::min_element(columns.begin(), columns.end());
        seconds.push_back(seconds_since(round_seen));
        columns.push_back(n);
    }

    // How long a column lasts, in ms, from the least-squares line through
    // every look; the looks' own delays even out over the many columns.
    double column_ms() const
    {
        const double n = static_cast<double>(seconds.size());
        double st = 0, sc = 0, stt = 0, stc = 0;
        for (std::size_t i = 0; i < seconds.size(); i++) {
            st += seconds[i];
            sc += columns[i];
            stt += seconds[i] * seconds[i];
            stc += seconds[i] * columns[i];
        }
        const double slope = (n * stc - st * sc) / (n * stt - st * st); // columns a second
        return -1000 / slope;
    }
};

// Tests that play a round against the clock.
class TimerRound : public ::testing::Test
{
protected:
    // Sets the time per word on the intro: 30 as it is, 10 or 90 by holding
    // an arrow until the number shows it; then leaves the intro.
    static void set_time_limit(game &g, int limit)
    {
        ASSERT_TRUE(intro_ready(g));
        if (limit != 30) {
            ASSERT_TRUE(hold_until_shown(g, limit < 30 ? LEFT_ARROW : RIGHT_ARROW, limit));
        }
        ASSERT_TRUE(number_becomes(g, limit));
        ASSERT_TRUE(g.key("Return"));
        ASSERT_TRUE(g.wait_for_board());
    }
};

// A column lasts 11 ticks of 4 ms, and the first goes at once (the ticks
// have been counting since start-up): 246 columns of 44 ms, 10.8 s.
TEST_F(TimerRound, AtTenSecondsTheBarShrinksFromTheRightAndTheRoundEndsWithKoniecCzasu)
{
    game g(&shared_server());
    set_time_limit(g, 10);
    ASSERT_FALSE(HasFatalFailure());
    const auto started = start_round(g);
    ASSERT_TRUE(started) << "no round started";

    bar_watch bar;
    std::optional<screenshot> midway, end;
    wait_until(
        [&] {
            const screenshot s = g.shot();
            if (shows_time_out(s)) {
                end = s;
                return true;
            }
            bar.look(s, *started);
            if (!midway && seconds_since(*started) >= 5.0)
                midway = s;
            return false;
        },
        16s, 30ms);
    const double lasted = seconds_since(*started);

    EXPECT_EQ(bar.broken_frames, 0) << "frames where the bar was not red then black";
    EXPECT_EQ(bar.growths, 0) << "the bar grew back";
    ASSERT_TRUE(midway) << "the round ended before 5 s";
    EXPECT_TRUE(midway->all(TIME_BAR_RIGHT_END, black)) << "right end still red at 5 s";
    EXPECT_TRUE(midway->all(TIME_BAR_LEFT_END, red)) << "left end gone at 5 s";

    ASSERT_TRUE(end) << "no \"Koniec czasu\" within 16 s";
    RecordProperty("round_seconds", std::to_string(lasted));
    RecordProperty("column_ms", std::to_string(bar.column_ms()));
    EXPECT_NEAR(lasted, 10.9, 1.1) << "the round's length";
    EXPECT_NEAR(bar.column_ms(), 44, 4.4)
        << "a column's time over " << bar.columns.size() << " looks";
    EXPECT_TRUE(end->all(TIME_BAR_STRIP, black)) << "the bar is not empty at the time-out";
    EXPECT_TRUE(text_shown(*end, MESSAGE_BOX, red, {{TIME_OUT_MESSAGE, MESSAGE}}));
    EXPECT_GT(end->share(TOP_BAND, grey), 0.95) << "top band not wiped";
    EXPECT_TRUE(text_shown(*end, WORD_AREA, dark_green, {{WORD, SHOWN_WORD}}))
        << "the word is not shown alone in place of the hidden one";
}

struct rate_case {
    const char *name;
    int limit;
    millis window; // how long the bar is watched
};

// The case's name in gtest's messages.
void PrintTo(const rate_case &c, std::ostream *os) { *os << c.name; }

class TimerRate : public TimerRound, public ::testing::WithParamInterface<rate_case>
{
};

// A column lasts time_limit + 1 ticks of 4 ms: 124 ms at 30, 364 ms at 90.
// Watched over some fifty and some thirty columns, within a tenth.
TEST_P(TimerRate, TheBarLosesAColumnEveryLimitPlusOneTicks)
{
    const rate_case &c = GetParam();
    game g(&shared_server());
    set_time_limit(g, c.limit);
    ASSERT_FALSE(HasFatalFailure());
    const auto started = start_round(g);
    ASSERT_TRUE(started) << "no round started";

    bar_watch bar;
    wait_until(
        [&] {
            bar.look(g.shot(), *started);
            return seconds_since(*started) > std::chrono::duration<double>(c.window).count();
        },
        c.window + 5s, 40ms);
    EXPECT_EQ(bar.broken_frames, 0) << "frames where the bar was not red then black";
    ASSERT_GE(bar.columns.size(), 20u);
    ASSERT_GT(bar.columns.front(), bar.columns.back()) << "the bar did not shrink";
    const double expected_ms = (c.limit + 1) * 4.0;
    RecordProperty("column_ms", std::to_string(bar.column_ms()));
    EXPECT_NEAR(bar.column_ms(), expected_ms, expected_ms / 10)
        << bar.columns.front() - bar.columns.back() << " columns in " << bar.seconds.back() << " s";
    EXPECT_FALSE(shows_loss(g.last_shot()));
}

const rate_case RATE_CASES[] = {
    {"ThirtySecondsAsFirstShown", 30, 7000ms},
    {"NinetySeconds", 90, 11000ms},
};

// The case's name as the test's name.
std::string rate_name(const ::testing::TestParamInfo<rate_case> &info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Timer, TimerRate, ::testing::ValuesIn(RATE_CASES), rate_name);

} // namespace
