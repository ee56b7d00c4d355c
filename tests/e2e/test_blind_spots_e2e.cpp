// End-to-end tests of what a player or a teacher meets beside the main
// paths: the theme chooser by keyboard to its edges and out by Escape or the
// close button, F11 from every enlarged start, on the chooser and at the
// replay prompt, a --scale given twice and --time at and beyond its bounds,
// and the longest word a list may hold, with Polish letters, in a round and
// in the check.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "play.h"

using namespace e2e;

// The limits of the waits, with the longest each took in a run of these
// tests two at a time beside a Windows build and other tests: STEP_LIMIT for
// what a key, a click or a pointer's move changes at once (75 ms), a window's
// new size, a chooser or a round's outcome (73 ms), a whole picture up to
// 3200 by 1600 (316 ms) and the replay prompt after the tenth win's two
// seconds (1986 ms); QUIT_LIMIT for the farewell and the exit (4.8 s at
// scale 4).  The sanitizer build is slower.

namespace
{

// Six playable words, and their themes: every tile of the chooser has words
// but ch-h (spelling set 2), which is dimmed.
constexpr char LIST[] = "kotek\nmotyl\nzupka\nrzeka\nżabka\nbułka\n";
constexpr char THEMES[] = "# word<TAB>theme\n"
                          "kotek\tanimals\nmotyl\tanimals\nżabka\tanimals\n"
                          "zupka\tfood\nbułka\tfood\n"
                          "rzeka\tnature\n";

game_options chooser_options(std::vector<std::string> more_args = {})
{
    game_options o = with_files(text(LIST));
    o.more_files = {{"wyrazy-tematy.tsv", text(THEMES)}};
    o.args = {"--theme", "ask"};
    o.args.insert(o.args.end(), more_args.begin(), more_args.end());
    return o;
}

// Is the tile framed in green, as the one the keys stand on?
bool framed(const screenshot &s, const rect &tile)
{
    return s.all({tile.x1, tile.y1, tile.x2, tile.y1 + 2}, green) &&
           s.all({tile.x1, tile.y2 - 2, tile.x2, tile.y2}, green);
}

// The chooser (in a picture at scale 1): its title on dark green, and the
// tile the keys stand on.
bool shows_chooser(const screenshot &s, const rect &focus)
{
    return s.pixel(CHOOSER_OFF_TILES.x, CHOOSER_OFF_TILES.y) == dark_green &&
           shows_text(s, CHOOSER_TITLE_ROWS, grey,
                      {{"Wybierz temat albo zestaw ortograficzny", CHOOSER_TITLE}}) &&
           framed(s, focus);
}

// "Haseł w zbiorze: n" on the idle board.
bool shows_count(const screenshot &s, int n)
{
    return shows_board(s) && shows_text(s, WORD_AREA, dark_grey,
                                        {{"Haseł w zbiorze: " + std::to_string(n), WORD_COUNT}});
}

// The intro's time setting, 10 to 90; nothing when none is shown.
std::optional<int> time_limit_shown(const screenshot &s)
{
    return read_number(s, NUMBER_AREA, green, TIME_LIMIT, "%d", 10, 90);
}

// Leaves the intro with Enter once its setting loop runs, and waits for the
// chooser with "wszystkie" framed, as it first comes.  A chooser shown at
// scale n is read from the picture of its blocks.
::testing::AssertionResult chooser_after_intro(game &g, int n = 1)
{
    if (!g.wait_for_window() ||
        !g.wait_for_screen([&](const screenshot &s) { return shows_intro(picture_of(s, n)); },
                           STEP_LIMIT))
        return ::testing::AssertionFailure() << "no intro";
    if (!g.key("Return"))
        return ::testing::AssertionFailure() << "xdotool failed";
    // The chooser counts the list's themes first: a moment.
    if (!g.wait_for_screen(
            [&](const screenshot &s) { return shows_chooser(picture_of(s, n), CHOOSER_ALL_TILE); },
            STEP_LIMIT))
        return ::testing::AssertionFailure() << "no chooser after the intro";
    return ::testing::AssertionSuccess();
}

// A screen as large as a classroom's 4K panel.
x_server &panel_server()
{
    static x_server server("3840x2160x24");
    return server;
}

// ---------------------------------------------------------------------------
// The theme chooser by keyboard and its ways out.
// ---------------------------------------------------------------------------

struct chooser_step {
    const char *what;
    const char *key;
    rect focus; // the tile framed after the key
};

// From "wszystkie", the last tile of the bottom row, round the chooser's
// edges.  A key that must leave the frame where it stands is followed by one
// whose tile depends on where the frame was, so that a frame gone astray is
// seen.  Tiles' centres: themes 143, 400, 657; sets 104, 280, 456; "wszystkie" 664.
const chooser_step CHOOSER_STEPS[] = {
    {"Right at the end of the bottom row stays", "Right", CHOOSER_ALL_TILE},
    {"Down from the bottom row stays", "Down", CHOOSER_ALL_TILE},
    {"Up goes to the nearest theme above", "Up", chooser_theme_tile(20)},
    {"Right at the end of a theme row stays", "Right", chooser_theme_tile(20)},
    {"Left along the row", "Left", chooser_theme_tile(19)},
    {"Left to the row's start", "Left", chooser_theme_tile(18)},
    {"Left at the row's start stays", "Left", chooser_theme_tile(18)},
    {"Down to the nearest tile below", "Down", chooser_set_tile(0)},
    {"Left at the start of the bottom row stays", "Left", chooser_set_tile(0)},
    {"Right along the bottom row", "Right", chooser_set_tile(1)},
    {"Up from rz-ż to the nearest theme", "Up", chooser_theme_tile(19)},
    {"Up", "Up", chooser_theme_tile(16)},
    {"Up", "Up", chooser_theme_tile(13)},
    {"Up", "Up", chooser_theme_tile(10)},
    {"Up", "Up", chooser_theme_tile(7)},
    {"Up", "Up", chooser_theme_tile(4)},
    {"Up to the top row", "Up", chooser_theme_tile(1)},
    {"Up at the top row stays", "Up", chooser_theme_tile(1)},
    {"Left to zwierzęta", "Left", chooser_theme_tile(0)},
};

TEST(ChooserKeys, TheFrameStopsAtEveryEdgeATapOnADimmedTileChoosesNothingAndEnterChooses)
{
    game g(&shared_server(), chooser_options());
    ASSERT_TRUE(chooser_after_intro(g));
    // A tap on ch-h, which has no words, then Left: the tap was taken
    // before the key, and the chooser stays with the frame moved.
    ASSERT_TRUE(g.mouse_move(CHOOSER_CH_H_INSIDE.x, CHOOSER_CH_H_INSIDE.y));
    ASSERT_TRUE(g.wait_for_pointer(CHOOSER_CH_H_INSIDE, STEP_LIMIT));
    ASSERT_TRUE(g.tap());
    ASSERT_TRUE(g.key("Left"));
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) { return shows_chooser(s, chooser_set_tile(2)); }, STEP_LIMIT))
        << "the tap on the dimmed ch-h chose it, or Left did not go to it";
    ASSERT_TRUE(g.key("Right"));
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) { return shows_chooser(s, CHOOSER_ALL_TILE); }, STEP_LIMIT))
        << "Right did not go back to wszystkie";

    for (const chooser_step &step : CHOOSER_STEPS) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(g.key(step.key));
        // Each key redraws the chooser at once; STEP_LIMIT covers a loaded machine.
        ASSERT_TRUE(g.wait_for_screen(
            [&](const screenshot &s) { return shows_chooser(s, step.focus); }, STEP_LIMIT))
            << "the frame is not where " << step.key << " should have put it";
    }
    ASSERT_TRUE(g.key("Return"));
    EXPECT_TRUE(
        g.wait_for_screen([](const screenshot &s) { return shows_count(s, 3); }, STEP_LIMIT))
        << "Enter did not choose zwierzęta";
    g.hold_key("Escape", 300ms);
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
}

struct chooser_exit_case {
    const char *name;
    bool escape; // Escape, or else the window's close button
};
void PrintTo(const chooser_exit_case &c, std::ostream *os) { *os << c.name; }

class ChooserExit : public testing::TestWithParam<chooser_exit_case>
{
};

// The chooser ends the game as the board does: the farewell, status 0.
TEST_P(ChooserExit, EndsTheGameWithTheFarewell)
{
    game g(&shared_server(), chooser_options());
    ASSERT_TRUE(chooser_after_intro(g));
    ASSERT_TRUE(GetParam().escape ? g.key("Escape") : g.close_button());
    EXPECT_TRUE(g.wait_for_screen(shows_farewell_text, QUIT_LIMIT)) << "no \"...pa, pa\"";
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
}

const chooser_exit_case CHOOSER_EXIT_CASES[] = {{"Escape", true}, {"CloseButton", false}};

INSTANTIATE_TEST_SUITE_P(Chooser, ChooserExit, testing::ValuesIn(CHOOSER_EXIT_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// F11 from every start, on the chooser and at the replay prompt.
// ---------------------------------------------------------------------------

// Puts the pointer on the window, where the game itself puts it: at this
// picture point at scale n (on the intro, on the board, after each switch).
// Keys go to the window under the pointer on a screen with no window
// manager, and the game's own move, which the X server makes a moment
// later, then takes it nowhere else.  STEP_LIMIT covers the move under load.
bool pointer_to(game &g, point where, int n)
{
    const point p{where.x * n + n / 2, where.y * n + n / 2}; // the middle of its block
    return g.mouse_move(p.x, p.y) && g.wait_for_pointer(p, STEP_LIMIT);
}

bool press_f11(game &g, point where, int n) { return pointer_to(g, where, n) && g.key("F11"); }

// Waits until the window is this wide (F11 makes a new window of the size).
bool window_becomes(game &g, int width)
{
    return wait_until([&] { return g.refresh_geometry() && g.geometry().width == width; },
                      STEP_LIMIT);
}

struct f11_case {
    const char *name;
    x_server &(*server)();
    std::vector<std::string> args;
    int scales[3]; // at the start, after F11, after F11 again
    // The first window fits the screen: one larger can be looked at only in part.
    bool starts_on_screen;
};
void PrintTo(const f11_case &c, std::ostream *os) { *os << c.name; }

class F11FromTheStart : public testing::TestWithParam<f11_case>
{
};

// F11 makes an enlarged window plain and a plain one as large as fits the
// screen, which need not be the scale the game was started with; the intro
// is shown whole at each scale, and a key still leaves it.
TEST_P(F11FromTheStart, SwitchesBetweenThePlainWindowAndTheLargestThatFits)
{
    const f11_case &c = GetParam();
    game_options o;
    o.args = c.args;
    game g(&c.server(), o);
    ASSERT_TRUE(g.wait_for_window());
    for (int stage = 0; stage < 3; stage++) {
        const int n = c.scales[stage];
        SCOPED_TRACE("stage " + std::to_string(stage) + ", scale " + std::to_string(n));
        if (stage > 0) {
            ASSERT_TRUE(press_f11(g, POINTER_START, c.scales[stage - 1]));
        }
        ASSERT_TRUE(window_becomes(g, 800 * n)) << "the window is " << g.geometry().width;
        EXPECT_EQ(g.geometry().height, 400 * n);
        if (stage > 0) {
            ASSERT_TRUE(pointer_to(g, POINTER_START, n));
        }
        if (stage == 0 && !c.starts_on_screen) {
            // The part of the intro on the screen: black, with the rules'
            // dark green lines.  An F11 before the game reads its keys
            // would be lost.
            ASSERT_TRUE(wait_until(
                [&] {
                    const screenshot p = picture_of(c.server().grab(), n);
                    return p.pixel(OFF_BOARD_TOP_LEFT.x, OFF_BOARD_TOP_LEFT.y) == black &&
                           p.any({INTRO_RULES_AREA.x1, INTRO_RULES_AREA.y1, p.width() - 1,
                                  INTRO_RULES_AREA.y2},
                                 dark_green);
                },
                STEP_LIMIT))
                << "no intro on the screen";
            continue;
        }
        // The intro's whole picture comes at the new size: a grab of 3200 by
        // 1600 under load takes a while.
        ASSERT_TRUE(g.wait_for_screen(
            [&](const screenshot &s) { return shows_intro(picture_of(s, n)); }, STEP_LIMIT))
            << "the intro is not shown whole at scale " << n;
    }
    ASSERT_TRUE(g.key("Return"));
    const int n = c.scales[2];
    EXPECT_TRUE(g.wait_for_screen(
        [&](const screenshot &s) { return shows_space_to_start(picture_of(s, n)); }, STEP_LIMIT))
        << "no board after the intro";
    g.hold_key("Escape", 300ms);
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
}

// The big screen (2400 by 1400) fits scale 2 at most, the panel (3840 by
// 2160) scale 4.  --scale 4 on the big screen makes the window asked for,
// larger than the screen, and F11 then goes between 1 and what fits.
const f11_case F11_CASES[] = {
    {"ScaleTwo", big_server, {"--scale", "2"}, {2, 1, 2}, true},
    {"ScaleAuto", big_server, {"--scale", "auto"}, {2, 1, 2}, true},
    {"ScaleFourOnThePanel", panel_server, {"--scale", "4"}, {4, 1, 4}, true},
    {"ScaleFourOnTheSmallerScreen", big_server, {"--scale", "4"}, {4, 1, 2}, false},
};

INSTANTIATE_TEST_SUITE_P(BigScreen, F11FromTheStart, testing::ValuesIn(F11_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(F11OnTheChooser, TheChooserComesWholeAtEachScaleAndItsKeysGoOn)
{
    game g(&big_server(), chooser_options());
    ASSERT_TRUE(chooser_after_intro(g));
    ASSERT_TRUE(press_f11(g, POINTER_START, 1));
    ASSERT_TRUE(window_becomes(g, 1600)) << "the window is " << g.geometry().width;
    ASSERT_TRUE(pointer_to(g, POINTER_START, 2));
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) { return shows_chooser(picture_of(s, 2), CHOOSER_ALL_TILE); },
        STEP_LIMIT))
        << "the chooser is not shown whole at scale 2";
    ASSERT_TRUE(g.key("Left"));
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) { return shows_chooser(picture_of(s, 2), chooser_set_tile(2)); },
        STEP_LIMIT))
        << "Left did not go to ch-h at scale 2";
    ASSERT_TRUE(press_f11(g, POINTER_START, 2));
    ASSERT_TRUE(window_becomes(g, 800)) << "the window is " << g.geometry().width;
    ASSERT_TRUE(pointer_to(g, POINTER_START, 1));
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) { return shows_chooser(s, chooser_set_tile(2)); }, STEP_LIMIT))
        << "the chooser is not shown whole at scale 1, framed where it was";
    ASSERT_TRUE(g.key("Right"));
    ASSERT_TRUE(g.key("Return"));
    EXPECT_TRUE(
        g.wait_for_screen([](const screenshot &s) { return shows_count(s, 6); }, STEP_LIMIT))
        << "Enter on wszystkie did not choose every word";
    g.hold_key("Escape", 300ms);
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
}

TEST(F11AtTheReplayPrompt, ThePromptComesWholeAtEachScaleAndTIsStillTaken)
{
    game g(&big_server());
    ASSERT_TRUE(g.leave_intro());
    for (int star = 0; star < 10; star++)
        ASSERT_TRUE(win_round(g)) << "win " << star + 1;
    // The tenth win stays two seconds before the prompt.
    ASSERT_TRUE(g.wait_for_screen(shows_replay_prompt, STEP_LIMIT)) << "no replay prompt";
    // The board put the pointer at (730,100).
    const int scales[] = {2, 1};
    for (int n : scales) {
        SCOPED_TRACE("scale " + std::to_string(n));
        ASSERT_TRUE(press_f11(g, {730, 100}, n == 2 ? 1 : 2));
        ASSERT_TRUE(window_becomes(g, 800 * n)) << "the window is " << g.geometry().width;
        ASSERT_TRUE(pointer_to(g, {730, 100}, n));
        ASSERT_TRUE(g.wait_for_screen(
            [&](const screenshot &s) {
                const screenshot p = picture_of(s, n);
                return shows_replay_prompt(p) && has_star(p, 9) &&
                       text_shown(p, RATING_LINE, dark_green, {{RATINGS[0], RATING}});
            },
            STEP_LIMIT))
            << "the prompt is not shown whole";
    }
    // T plays again: the board comes back without stars.
    ASSERT_TRUE(g.key_down("t"));
    const bool new_game = g.wait_for_screen(
        [](const screenshot &s) {
            return shows_space_to_start(s) && s.all(STAR_ROW, black) && s.all(GALLOWS_AREA, black);
        },
        STEP_LIMIT);
    ASSERT_TRUE(g.key_up("t"));
    EXPECT_TRUE(new_game) << "T did not bring a fresh board";
    g.hold_key("Escape", 300ms);
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
}

// ---------------------------------------------------------------------------
// Options given twice or beyond their bounds.
// ---------------------------------------------------------------------------

struct scale_twice_case {
    const char *name;
    std::vector<std::string> args;
    int scale; // the window's; 0: the game refuses to start
};
void PrintTo(const scale_twice_case &c, std::ostream *os) { *os << c.name; }

class ScaleGivenTwice : public testing::TestWithParam<scale_twice_case>
{
};

// The launcher asks for --scale auto and the player's own --scale follows
// it: a later one wins, and a later one that is wrong is refused.
TEST_P(ScaleGivenTwice, TheLaterOneWins)
{
    const scale_twice_case &c = GetParam();
    game_options o;
    o.args = c.args;
    if (c.scale == 0) {
        o.display = "-";
        game g(nullptr, o);
        EXPECT_EQ(g.wait_exit(START_LIMIT).describe(), "exit 2");
        EXPECT_NE(g.stderr_text().find("--scale: \"5\""), std::string::npos) << g.stderr_text();
        return;
    }
    game g(&big_server(), o);
    ASSERT_TRUE(g.wait_for_window());
    EXPECT_EQ(g.geometry().width, 800 * c.scale);
    EXPECT_TRUE(g.wait_for_screen(
        [&](const screenshot &s) { return shows_intro(picture_of(s, c.scale)); }, STEP_LIMIT));
    g.hold_key("Escape", 300ms);
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
}

const scale_twice_case SCALE_TWICE_CASES[] = {
    {"AutoThenOne", {"--scale", "auto", "--scale", "1"}, 1},
    {"OneThenAuto", {"--scale", "1", "--scale", "auto"}, 2},
    {"ThreeThenTwo", {"--scale", "3", "--scale", "2"}, 2},
    {"AutoThenAWrongOne", {"--scale", "auto", "--scale", "5"}, 0},
};

INSTANTIATE_TEST_SUITE_P(Options, ScaleGivenTwice, testing::ValuesIn(SCALE_TWICE_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

struct time_case {
    const char *name;
    const char *seconds; // given to -t
    int shown;           // what the intro starts at
    point arrow;         // a click on it steps away from the bound
    int after;
};
void PrintTo(const time_case &c, std::ostream *os) { *os << c.name; }

class TimeAtTheBounds : public testing::TestWithParam<time_case>
{
};

// -t below 10 or above 90 becomes 10 or 90, and the arrows still change it.
TEST_P(TimeAtTheBounds, TheIntroStartsWithinTenToNinetyAndTheArrowsStillStep)
{
    const time_case &c = GetParam();
    game_options o;
    o.args = {"-t", c.seconds};
    game g(&shared_server(), o);
    ASSERT_TRUE(g.wait_for_intro());
    ASSERT_TRUE(g.wait_for_shown_pointer(POINTER_START, STEP_LIMIT)); // the setting loop runs
    EXPECT_EQ(time_limit_shown(g.shot()), c.shown);
    // The button held 50 ms: one step (see the intro's tests).
    ASSERT_TRUE(click_on(g, c.arrow, 50ms));
    EXPECT_TRUE(g.wait_for_screen(
        [&](const screenshot &s) { return time_limit_shown(s) == c.after; }, STEP_LIMIT))
        << "the arrow did not step to " << c.after;
    g.hold_key("Escape", 300ms);
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
}

constexpr point LEFT_ARROW{514, 300};
constexpr point RIGHT_ARROW{556, 300};

const time_case TIME_CASES[] = {
    {"NineBecomesTen", "9", 10, RIGHT_ARROW, 11},
    {"Ten", "10", 10, RIGHT_ARROW, 11},
    {"Ninety", "90", 90, LEFT_ARROW, 89},
    {"NinetyOneBecomesNinety", "91", 90, LEFT_ARROW, 89},
};

INSTANTIATE_TEST_SUITE_P(Options, TimeAtTheBounds, testing::ValuesIn(TIME_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The longest word a list may hold.
// ---------------------------------------------------------------------------

// Twenty letters, the most a word may have: one Polish letter inside, or one
// at the end.
constexpr char LONGEST_WITH_O_ACUTE[] = "kontrrewolucjonistów";
constexpr char LONGEST_WITH_A_OGONEK[] = "kontrrewolucjonistką";

// The letters of a word, each one or two bytes of UTF-8.
std::vector<std::string> letters_of(const std::string &word)
{
    std::vector<std::string> letters;
    for (std::size_t i = 0; i < word.size();) {
        const std::size_t n = static_cast<unsigned char>(word[i]) >= 0xC3 ? 2 : 1;
        letters.push_back(word.substr(i, n));
        i += n;
    }
    return letters;
}

// Is the whole shown word inside the word area, with room to spare?
bool fits_the_word_area(const std::string &word)
{
    const rect cell = text_cell({word, SHOWN_WORD});
    return cell.x1 >= WORD_AREA_INNER.x1 && cell.x2 <= WORD_AREA_INNER.x2 &&
           cell.y1 >= WORD_AREA_INNER.y1 && cell.y2 <= WORD_AREA_INNER.y2;
}

struct longest_case {
    const char *name;
    const char *word;
    bool win; // by its hidden letters, or else lost by eleven misses
};
void PrintTo(const longest_case &c, std::ostream *os) { *os << c.name; }

class LongestWord : public testing::TestWithParam<longest_case>
{
};

// The word at the start, as it is revealed and as a loss shows it: whole,
// in its place, inside the word area.
TEST_P(LongestWord, IsShownWholeAtTheStartAndAtTheEnd)
{
    const longest_case &c = GetParam();
    const std::vector<std::string> letters = letters_of(c.word);
    ASSERT_EQ(letters.size(), 20u);
    const std::string at_start = letters.front() + std::string(18, '_') + letters.back();
    ASSERT_TRUE(fits_the_word_area(at_start));
    ASSERT_TRUE(fits_the_word_area(c.word));

    game g(&shared_server(), with_files(text(std::string(c.word) + "\n")));
    ASSERT_TRUE(g.leave_intro());
    ASSERT_TRUE(start_round(g));
    EXPECT_TRUE(shows_word(g.last_shot(), at_start));
    if (c.win) {
        std::set<std::string> seen;
        std::string hidden;
        for (std::size_t i = 1; i + 1 < letters.size(); i++)
            if (seen.insert(letters[i]).second)
                hidden += letters[i];
        ASSERT_TRUE(g.type(hidden));
        ASSERT_TRUE(g.wait_for_screen(shows_win, STEP_LIMIT))
            << "its hidden letters did not win it";
    } else {
        // Eleven letters that are in neither word.
        ASSERT_TRUE(g.type("bdfghmpyzęł"));
        ASSERT_TRUE(g.wait_for_screen(shows_hanged, STEP_LIMIT)) << "eleven misses did not hang it";
    }
    EXPECT_TRUE(shows_word(g.last_shot(), c.word)) << "the word is not shown whole";
    g.hold_key("Escape", 300ms);
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
}

const longest_case LONGEST_CASES[] = {
    {"WonWithAPolishLetterInside", LONGEST_WITH_O_ACUTE, true},
    {"LostWithAPolishLetterAtTheEnd", LONGEST_WITH_A_OGONEK, false},
};

INSTANTIATE_TEST_SUITE_P(Words, LongestWord, testing::ValuesIn(LONGEST_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

// The check takes both words of twenty letters and tells why a longer one,
// and one of twenty with three Polish letters inside, will not be played.
TEST(LongestWordChecked, TwentyLettersAreTakenAndTheReasonsForTheRestAreTold)
{
    game_options o =
        with_files(text(std::string(LONGEST_WITH_O_ACUTE) + "\n" + LONGEST_WITH_A_OGONEK +
                        "\nkontrrewolucjonistówa\n" + "dźwiękonaśladowczymi\n"));
    o.display = "-";
    o.args = {"--check", "wyrazy.txt"};
    game g(nullptr, o);
    EXPECT_EQ(g.wait_exit(20s).describe(), "exit 0");
    const std::string out = "\n" + g.stdout_text();
    const std::string lines[] = {
        "Tych słów gra nie weźmie:",
        "  kontrrewolucjonistówa - za długie: 21 liter, a może być najwyżej 20",
        "  dźwiękonaśladowczymi - trzy polskie litery przed ostatnią literą („ź”, „ę”, „ś”), a "
        "może być najwyżej jedna",
        "Słów w pliku: 4, do gry trafią 2 słowa.",
        "  ó-u - 2 słowa: kontrrewolucjonistów (ó w zakończeniu -ów), kontrrewolucjonistką",
        "Gotowe: pozostałe słowa trafią do gry."};
    for (const std::string &line : lines)
        EXPECT_NE(out.find("\n" + line + "\n"), std::string::npos) << line << "\nin:" << out;
    EXPECT_EQ(g.stderr_text(), "");
}

} // namespace
