// End-to-end tests of the intro screen and the round timer: the intro's texts
// and arrows in their places, the time per word set with the mouse (clicks, a
// held button, the bounds 10 and 90, clicks that must do nothing), and rounds
// whose red time bar runs down at the chosen pace until "Koniec czasu".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "harness.h"

using namespace e2e;
using steady = std::chrono::steady_clock;

namespace
{

// Seconds since a moment.
double seconds_since(steady::time_point since)
{
    return std::chrono::duration<double>(steady::now() - since).count();
}

// Lets the game run for a while.
void pause_for(millis how_long) { std::this_thread::sleep_for(how_long); }

// Do two screenshots hold the same pixels in a rectangle?
bool same_pixels(const screenshot &a, const screenshot &b, const rect &r)
{
    for (int y = r.y1; y <= r.y2; y++) {
        for (int x = r.x1; x <= r.x2; x++) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
        }
    }
    return true;
}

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

// ---------------------------------------------------------------------------
// The intro's picture.
// ---------------------------------------------------------------------------

constexpr std::uint32_t credits_teal = 0x005454;
constexpr std::uint32_t credits_shadow = 0x01271F;

// The banner's place.
constexpr rect BANNER{185, 30, 614, 99};

// The time setting: the number between the two arrows, drawn after the text
// of its line (whose gap of spaces leaves room for them).
constexpr rect SETTING{509, 289, 561, 312};

// Rows where the ink of a text line lies: the game's font draws its glyphs
// from 3 to 22 pixels below the line's top, the built-in font 8 pixels high.
constexpr rect game_font_band(int top) { return {0, top + 3, 799, top + 22}; }
constexpr rect builtin_font_band(int top) { return {0, top, 799, top + 7}; }

struct intro_line {
    const char *what;
    rect band;
    int centre_x;
    std::uint32_t color;
    std::vector<std::uint32_t> also; // other colours drawn in its band
    int tolerance;                   // how far the ink's centre may lie from centre_x
};

// The credits line begins with a space: its ink lies a little right of 400.
const intro_line INTRO_LINES[] = {
    {"credits", game_font_band(103), 400, credits_teal, {credits_shadow}, 6},
    {"Gra stara jak świat...", game_font_band(130), 400, dark_green, {}, 3},
    {"C++ and Allegro", game_font_band(158), 400, dark_green, {}, 3},
    {"Gra polega na...", game_font_band(190), 400, dark_green, {}, 3},
    {"wpisując brakujące litery...", game_font_band(210), 400, dark_green, {}, 3},
    {"Powodzenia", game_font_band(240), 410, dark_green, {}, 3},
    {"Czas na odgadnięcie...", game_font_band(289), 410, dark_green, {dark_grey, green}, 3},
    {"Kliknij dowolny klawsz", builtin_font_band(350), 410, dark_grey, {}, 3},
};

// The arrows' triangles: the left one points left from (510,300) to its
// upright side at x 518, the right one right from (560,300) to x 552.
bool on_left_arrow(int x, int y) { return x >= 510 + std::abs(y - 300) && x <= 518; }
bool on_right_arrow(int x, int y) { return x >= 552 && x <= 560 - std::abs(y - 300); }

// Pixels round an arrow whose colour is not what its triangle makes them:
// dark grey on the triangle, black beside it.
int arrow_mismatches(const screenshot &s, const rect &around, bool (*on_arrow)(int, int))
{
    int wrong = 0;
    for (int y = around.y1; y <= around.y2; y++) {
        for (int x = around.x1; x <= around.x2; x++)
            wrong += s.pixel(x, y) != (on_arrow(x, y) ? dark_grey : black);
    }
    return wrong;
}

// Waits for the intro and then for its setting loop.  The game shows its
// pointer a moment after drawing the intro, and that puts a pointer moved in
// the meantime back at (550,320), where the game placed it.
bool intro_ready(game &g)
{
    if (!g.wait_for_intro())
        return false;
    pause_for(400ms);
    return true;
}

TEST(IntroScreen, ShowsBannerTextsArrowsAndThirtyInPlaceAndAKeyLeavesIt)
{
    game g(&shared_server());
    ASSERT_TRUE(intro_ready(g));
    const screenshot s = g.shot();

    const auto banner = non_black_bounds(s, {0, 0, 799, 102});
    ASSERT_TRUE(banner) << "no banner";
    EXPECT_GE(banner->x1, BANNER.x1) << describe(banner);
    EXPECT_GE(banner->y1, BANNER.y1) << describe(banner);
    EXPECT_LE(banner->x2, BANNER.x2) << describe(banner);
    EXPECT_LE(banner->y2, BANNER.y2) << describe(banner);
    EXPECT_GE(banner->x2 - banner->x1, 380) << "banner narrower than its 430 pixels";
    EXPECT_GE(banner->y2 - banner->y1, 50) << "banner lower than its 70 pixels";

    for (const intro_line &line : INTRO_LINES) {
        SCOPED_TRACE(line.what);
        const auto ink = s.bounds(line.band, line.color);
        ASSERT_TRUE(ink) << "no ink of its colour in rows " << line.band.y1 << ".." << line.band.y2;
        EXPECT_GE(s.count(line.band, line.color), 150);
        EXPECT_NEAR((ink->x1 + ink->x2) / 2.0, line.centre_x, line.tolerance) << describe(ink);
        std::vector<std::uint32_t> allowed = line.also;
        allowed.push_back(line.color);
        allowed.push_back(black);
        EXPECT_EQ(s.count_other(line.band, allowed), 0) << "other colours in its rows";
    }

    // The credits' shadow lies one pixel down and right of the text.
    const auto credits = s.bounds(INTRO_LINES[0].band, credits_teal);
    const auto shadow = s.bounds({0, 100, 799, 130}, credits_shadow);
    ASSERT_TRUE(credits && shadow);
    EXPECT_EQ(shadow->x2, credits->x2 + 1) << describe(shadow) << " " << describe(credits);
    EXPECT_EQ(shadow->y2, credits->y2 + 1) << describe(shadow) << " " << describe(credits);

    // The arrows are whole triangles, and the text's gap keeps clear of them.
    EXPECT_EQ(arrow_mismatches(s, {504, 286, 520, 314}, on_left_arrow), 0) << "left arrow";
    EXPECT_EQ(arrow_mismatches(s, {550, 286, 566, 314}, on_right_arrow), 0) << "right arrow";
    EXPECT_EQ(s.count(SETTING, dark_green), 0) << "the line's text runs into the setting";

    // 30 in green, centred at (535,289).
    const auto number = s.bounds(SETTING, green);
    ASSERT_TRUE(number) << "no number";
    EXPECT_NEAR((number->x1 + number->x2) / 2.0, 535, 2) << describe(number);
    EXPECT_GE(number->y1, 289) << describe(number);
    EXPECT_LE(number->y2, 312) << describe(number);
    EXPECT_GE(number->x2 - number->x1, 16) << "not two digits: " << describe(number);

    ASSERT_TRUE(g.key("k"));
    ASSERT_TRUE(g.wait_for_board()) << "a key did not leave the intro";
    const screenshot board = g.shot();
    EXPECT_EQ(board.pixel(10, 10), dark_green);
    EXPECT_GT(board.share({100, 33, 700, 65}, grey), 0.7) << "top band";
}

// The game shows the pointer as an X cursor: nothing of it is drawn into the
// window's picture, so the colour the game reads under the pointer (which the
// arrows' test compares with their dark grey) is that of the picture.
TEST(IntroScreen, ThePointerIsNotDrawnIntoThePicture)
{
    game g(&shared_server());
    ASSERT_TRUE(intro_ready(g));
    const screenshot first = g.shot();
    // The game puts the pointer at (550,320), on black below the right arrow.
    EXPECT_TRUE(first.all({540, 314, 580, 350}, black)) << "something drawn at the pointer";

    struct spot {
        const char *what;
        int x, y;
    };
    const spot spots[] = {{"a text line", 400, 198}, {"the left arrow", 514, 300}};
    for (const spot &p : spots) {
        SCOPED_TRACE(p.what);
        ASSERT_TRUE(g.mouse_move(p.x, p.y));
        pause_for(300ms);
        const screenshot s = g.shot();
        EXPECT_TRUE(same_pixels(first, s, {p.x - 4, p.y - 4, p.x + 28, p.y + 28}))
            << "the picture round the pointer changed";
        EXPECT_TRUE(s.all({540, 314, 580, 350}, black)) << "the pointer left a trace";
    }
}

// ---------------------------------------------------------------------------
// Reading the time setting's number off the window.
// ---------------------------------------------------------------------------

// The number: green digits centred at (535,289) between the arrows.  The
// font's digits are all equally wide, so the tens stand left of x 535 and the
// units right of it.
constexpr rect NUMBER_AREA{519, 289, 551, 312};
constexpr int UNITS_X = 535;

// The green pixels of one digit relative to their own bounds: a digit gives
// the same pattern in the tens and in the units.  "" when there is none.
std::string digit_pattern(const screenshot &s, int x1, int x2)
{
    const auto b = s.bounds({x1, NUMBER_AREA.y1, x2, NUMBER_AREA.y2}, green);
    if (!b)
        return "";
    std::string pattern;
    for (int y = b->y1; y <= b->y2; y++) {
        for (int x = b->x1; x <= b->x2; x++)
            pattern += s.pixel(x, y) == green ? '#' : '.';
        pattern += '\n';
    }
    return pattern;
}

std::string tens_pattern(const screenshot &s)
{
    return digit_pattern(s, NUMBER_AREA.x1, UNITS_X - 1);
}
std::string units_pattern(const screenshot &s) { return digit_pattern(s, UNITS_X, NUMBER_AREA.x2); }

// A point well inside each arrow.
struct point {
    int x, y;
};
constexpr point LEFT_ARROW{514, 300};
constexpr point RIGHT_ARROW{556, 300};

// A click the game takes once: the button is held 50 ms, less than the
// 100 ms after which a held button steps again.
bool click_on(game &g, point p, int button = 1)
{
    return g.mouse_move(p.x, p.y) && g.click_for(50ms, button);
}

// Holds the left button on a point; the seconds it was held, -1 on failure.
double hold_on(game &g, point p, millis how_long)
{
    if (!g.mouse_move(p.x, p.y) || !g.mouse_down(1))
        return -1;
    const auto pressed = steady::now();
    pause_for(how_long);
    const double held = seconds_since(pressed);
    return g.mouse_up(1) ? held : -1;
}

// The window once the number has stopped changing: a step is drawn 100 ms
// after the press that makes it.
screenshot settled_number(game &g)
{
    pause_for(250ms);
    screenshot before = g.shot();
    for (int i = 0; i < 20; i++) {
        pause_for(120ms);
        const screenshot now = g.shot();
        if (same_pixels(before, now, NUMBER_AREA))
            return now;
        before = now;
    }
    return before;
}

// Reads the number with digit patterns learnt from the game itself.
class number_reader
{
public:
    // Learns the ten digits as units on a fresh intro, clicking the right
    // arrow from 30 up to 39; what went wrong, or "" on success.
    std::string learn(game &g);

    // The number shown, or nothing when it cannot be read.
    std::optional<int> read(const screenshot &s) const
    {
        const auto tens = digits_.find(tens_pattern(s));
        const auto units = digits_.find(units_pattern(s));
        if (tens == digits_.end() || units == digits_.end())
            return std::nullopt;
        return tens->second * 10 + units->second;
    }

private:
    std::map<std::string, int> digits_;
};

std::string number_reader::learn(game &g)
{
    if (!intro_ready(g))
        return "the intro never showed";
    screenshot s = settled_number(g);
    const std::string three = tens_pattern(s);
    std::vector<std::string> units{units_pattern(s)};
    for (int d = 1; d <= 9; d++) {
        if (!click_on(g, RIGHT_ARROW))
            return "xdotool failed";
        s = settled_number(g);
        if (tens_pattern(s) != three)
            return "click " + std::to_string(d) + " on the right arrow from 30 changed the tens";
        units.push_back(units_pattern(s));
    }
    for (int d = 0; d <= 9; d++) {
        if (units[d].empty())
            return "no units digit after click " + std::to_string(d);
        digits_.emplace(units[d], d);
    }
    // Ten different units, and the tens of 30 drawn as the units of the
    // fourth number: the clicks went 30, 31, ... 39, one step each.
    if (digits_.size() != 10)
        return "nine clicks on the right arrow from 30 did not give ten different units";
    if (units[3] != three)
        return "the units after three clicks from 30 are not a 3";
    return "";
}

// The reader, learnt once for all the tests, on a game of its own.
struct learnt_reader {
    number_reader reader;
    std::string error;
};
const learnt_reader &digits()
{
    static const learnt_reader learnt = [] {
        learnt_reader l;
        game g(&shared_server());
        l.error = l.reader.learn(g);
        return l;
    }();
    return learnt;
}

// Tests that read the number.
class IntroTimeSetting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(digits().error, "") << "cannot learn the digits of the time setting";
    }

    // The number once it has settled; nothing when it cannot be read.
    static std::optional<int> number(game &g) { return digits().reader.read(settled_number(g)); }
};

// ---------------------------------------------------------------------------
// The time setting.
// ---------------------------------------------------------------------------

TEST_F(IntroTimeSetting, EachClickOnAnArrowStepsTheNumberByOne)
{
    game g(&shared_server());
    ASSERT_TRUE(intro_ready(g));
    const screenshot thirty = settled_number(g);
    ASSERT_EQ(digits().reader.read(thirty), 30);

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
            ASSERT_TRUE(click_on(g, c.arrow));
            expected += c.step;
            ASSERT_EQ(number(g), expected) << "after click " << i + 1;
        }
    }
    // Back at 30: the number redrawn on black looks as the first one did.
    ASSERT_EQ(expected, 30);
    EXPECT_TRUE(same_pixels(thirty, g.last_shot(), NUMBER_AREA));
    EXPECT_TRUE(shows_intro(g.last_shot())) << "a click left the intro";
}

TEST_F(IntroTimeSetting, ClicksOffTheTrianglesOrWithOtherButtonsDoNothing)
{
    game g(&shared_server());
    ASSERT_TRUE(intro_ready(g));
    const screenshot thirty = settled_number(g);
    ASSERT_EQ(digits().reader.read(thirty), 30);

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
        for (const int b : c.buttons)
            ASSERT_TRUE(g.mouse_down(b));
        pause_for(150ms);
        for (auto b = c.buttons.rbegin(); b != c.buttons.rend(); ++b)
            ASSERT_TRUE(g.mouse_up(*b));
        EXPECT_EQ(number(g), 30);
        EXPECT_TRUE(shows_intro(g.last_shot())) << "a click left the intro";
    }
    // The same arrows do answer the left button alone.
    ASSERT_TRUE(click_on(g, RIGHT_ARROW));
    EXPECT_EQ(number(g), 31);
    ASSERT_TRUE(click_on(g, LEFT_ARROW));
    EXPECT_EQ(number(g), 30);
}

struct hold_case {
    const char *name;
    point arrow;
    point other;
    int bound;       // where the steps stop
    millis to_bound; // ample to reach it from where a 1.2 s hold leaves the number
};

// The case's name in gtest's messages.
void PrintTo(const hold_case &c, std::ostream *os) { *os << c.name; }

class IntroHolding : public IntroTimeSetting, public ::testing::WithParamInterface<hold_case>
{
};

TEST_P(IntroHolding, StepsAboutTenTimesASecondAndStopsAtTheBound)
{
    const hold_case &c = GetParam();
    game g(&shared_server());
    ASSERT_TRUE(intro_ready(g));
    ASSERT_EQ(number(g), 30);

    const double held = hold_on(g, c.arrow, 1200ms);
    ASSERT_GT(held, 0);
    const auto after_short_hold = number(g);
    ASSERT_TRUE(after_short_hold);
    const int steps = std::abs(*after_short_hold - 30);
    RecordProperty("steps_per_second", std::to_string(steps / held));
    EXPECT_GE(steps, held * 5) << "held " << held << " s";
    EXPECT_LE(steps, held * 13 + 1) << "held " << held << " s";

    ASSERT_GT(hold_on(g, c.arrow, c.to_bound), 0);
    ASSERT_EQ(number(g), c.bound);
    const screenshot at_bound = g.last_shot();
    ASSERT_TRUE(click_on(g, c.arrow));
    EXPECT_EQ(number(g), c.bound) << "a click past the bound";
    ASSERT_TRUE(click_on(g, c.other));
    EXPECT_EQ(number(g), c.bound == 90 ? 89 : 11) << "a click back from the bound";
    ASSERT_TRUE(click_on(g, c.arrow));
    EXPECT_EQ(number(g), c.bound);
    EXPECT_TRUE(same_pixels(at_bound, g.last_shot(), NUMBER_AREA));
}

const hold_case HOLD_CASES[] = {
    {"RightArrowUpTo90", RIGHT_ARROW, LEFT_ARROW, 90, 8000ms},
    {"LeftArrowDownTo10", LEFT_ARROW, RIGHT_ARROW, 10, 3500ms},
};

// The case's name as the test's name.
std::string hold_name(const ::testing::TestParamInfo<hold_case> &info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Intro, IntroHolding, ::testing::ValuesIn(HOLD_CASES), hold_name);

// ---------------------------------------------------------------------------
// The round timer.
// ---------------------------------------------------------------------------

// The time bar: 247 red columns of 4 pixels, x 441..687; the strip's last
// column, x 688, is never red.
constexpr int BAR_COLUMNS = 247;
constexpr rect TIME_BAR{441, 185, 687, 188};
constexpr rect MESSAGE_BOX{452, 307, 677, 328};

// Red columns of the bar, counted from its left end; -1 when the bar is not
// one red run from the left followed by black up to x 688.
int red_columns(const screenshot &s)
{
    int n = 0;
    while (n < BAR_COLUMNS &&
           s.all({TIME_BAR.x1 + n, TIME_BAR.y1, TIME_BAR.x1 + n, TIME_BAR.y2}, red))
        n++;
    return s.all({TIME_BAR.x1 + n, TIME_BAR.y1, TIME_BAR.x2 + 1, TIME_BAR.y2}, black) ? n : -1;
}

// "Koniec czasu" (or any lost round's message) in red in the message box.
bool shows_lost_round(const screenshot &s) { return s.count(MESSAGE_BOX, red) >= 30; }

// Tests that play a round against the clock.
class TimerRound : public IntroTimeSetting
{
protected:
    // Sets the time per word on the intro: 30 as it is, 10 or 90 by holding
    // an arrow until the number stops there.
    static void set_time_limit(game &g, int limit)
    {
        ASSERT_TRUE(intro_ready(g));
        if (limit != 30) {
            const bool down = limit < 30;
            ASSERT_GT(hold_on(g, down ? LEFT_ARROW : RIGHT_ARROW, down ? 4000ms : 9500ms), 0);
        }
        ASSERT_EQ(number(g), limit);
    }

    // Leaves the intro and starts a round with the space bar; the moment the
    // red bar showed.
    static std::optional<steady::time_point> start_round(game &g)
    {
        if (!g.key("Return") || !g.wait_for_board() || !g.key_down("space"))
            return std::nullopt;
        const bool started =
            g.wait_for_screen([](const screenshot &s) { return s.any(TIME_BAR, red); }, 3s);
        const auto at = steady::now();
        g.key_up("space");
        if (!started)
            return std::nullopt;
        return at;
    }
};

TEST_F(TimerRound, AtTenSecondsTheBarShrinksFromTheRightAndTheRoundEndsWithKoniecCzasu)
{
    game g(&shared_server());
    set_time_limit(g, 10);
    ASSERT_FALSE(HasFatalFailure());
    const auto started = start_round(g);
    ASSERT_TRUE(started) << "no round started";

    int fewest = BAR_COLUMNS, broken_frames = 0, growths = 0;
    std::optional<screenshot> midway, end;
    wait_until(
        [&] {
            const screenshot s = g.shot();
            if (shows_lost_round(s)) {
                end = s;
                return true;
            }
            const int n = red_columns(s);
            broken_frames += n < 0;
            if (n >= 0) {
                growths += n > fewest;
                fewest = std::min(fewest, n);
            }
            if (!midway && seconds_since(*started) >= 5.0)
                midway = s;
            return false;
        },
        16s, 30ms);
    const double lasted = seconds_since(*started);

    EXPECT_EQ(broken_frames, 0) << "frames where the bar was not red then black";
    EXPECT_EQ(growths, 0) << "the bar grew back";
    ASSERT_TRUE(midway) << "the round ended before 5 s";
    EXPECT_TRUE(midway->all({670, 185, 688, 188}, black)) << "right end still red at 5 s";
    EXPECT_TRUE(midway->all({441, 185, 470, 188}, red)) << "left end gone at 5 s";

    ASSERT_TRUE(end) << "no \"Koniec czasu\" within 16 s";
    RecordProperty("round_seconds", std::to_string(lasted));
    EXPECT_GE(lasted, 9.5);
    EXPECT_LE(lasted, 14.0);
    EXPECT_TRUE(end->all({TIME_BAR.x1, TIME_BAR.y1, TIME_BAR.x2 + 1, TIME_BAR.y2}, black))
        << "the bar is not empty at the time-out";
    EXPECT_GT(end->share({100, 33, 700, 65}, grey), 0.95) << "top band not wiped";
    EXPECT_TRUE(end->any({100, 79, 699, 152}, dark_green)) << "the word is not shown";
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
TEST_P(TimerRate, TheBarLosesAColumnEveryLimitPlusOneTicks)
{
    const rate_case &c = GetParam();
    game g(&shared_server());
    set_time_limit(g, c.limit);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(start_round(g)) << "no round started";

    pause_for(500ms);
    const int first = red_columns(g.shot());
    const auto first_at = steady::now();
    pause_for(c.window);
    const int last = red_columns(g.shot());
    const double seconds = seconds_since(first_at);
    ASSERT_GT(first, 0);
    ASSERT_GE(last, 0);
    ASSERT_GT(first, last) << "the bar did not shrink";
    const double column_ms = seconds * 1000 / (first - last);
    const double expected_ms = (c.limit + 1) * 4.0;
    RecordProperty("column_ms", std::to_string(column_ms));
    EXPECT_GE(column_ms, expected_ms * 0.75)
        << first << " to " << last << " in " << seconds << " s";
    EXPECT_LE(column_ms, expected_ms * 1.4) << first << " to " << last << " in " << seconds << " s";
    EXPECT_FALSE(shows_lost_round(g.last_shot()));
}

const rate_case RATE_CASES[] = {
    {"ThirtySecondsAsFirstShown", 30, 4000ms},
    {"NinetySeconds", 90, 6000ms},
};

// The case's name as the test's name.
std::string rate_name(const ::testing::TestParamInfo<rate_case> &info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Timer, TimerRate, ::testing::ValuesIn(RATE_CASES), rate_name);

} // namespace
