// The on-screen alphabet: whole games played with the pointer alone (no key
// pressed after the game has started), at scale 1, 2 and through F11; F3
// showing and hiding the tiles; and the bare game, where clicks still do
// nothing but step the intro's time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "harness.h"
#include "play.h"
#include "text_ink.h"

using namespace e2e;

namespace
{

// A predicate on the picture of a window at scale n.
std::function<bool(const screenshot &)>
at_scale(int n, const std::function<bool(const screenshot &)> &seen)
{
    return [n, seen](const screenshot &s) { return seen(picture_of(s, n)); };
}

// No tile anywhere: the margins beside the board picture as the picture has them.
bool shows_no_tiles(const screenshot &s, std::uint32_t margin)
{
    return s.all({0, 0, 79, 399}, margin) && s.all({720, 0, 767, 399}, margin);
}

// A game of the harness's one-word list with the alphabet, at scale n.
game_options touch_game(int n, std::vector<std::string> more = {})
{
    game_options o;
    o.args = {"--touch", "--scale", std::to_string(n)};
    o.args.insert(o.args.end(), more.begin(), more.end());
    return o;
}

// A left click in the middle of a picture pixel of a window at scale n.
bool click_at(game &g, int n, point p)
{
    return g.mouse_move(n * p.x + n / 2, n * p.y + n / 2) && g.click();
}

bool click_tile(game &g, int n, const std::string &letter)
{
    return click_at(g, n, middle(tile_box(letter)));
}

// A click on the intro beside the arrows, and the board with its tiles.
bool leave_intro_by_click(game &g, int n)
{
    return g.wait_for_window() &&
           g.wait_for_screen(
               at_scale(n, [](const screenshot &s) { return shows_intro(s) && shows_tiles(s); }),
               STEP_LIMIT) &&
           click_at(g, n, OFF_THE_ARROWS) &&
           g.wait_for_screen(at_scale(n,
                                      [](const screenshot &s) {
                                          return shows_board(s) && shows_space_to_start(s) &&
                                                 shows_tiles(s);
                                      }),
                             STEP_LIMIT);
}

// A click on the top band, where "SPACJA TO START" stands, and the round.
bool start_round_by_click(game &g, int n)
{
    return click_at(g, n, ON_TOP_BAND) &&
           g.wait_for_screen(at_scale(n, shows_round_in_play), STEP_LIMIT);
}

// Clicks each letter's tile once its last one shows sunk; true when the
// round is then won.
bool win_round_by_clicks(game &g, int n)
{
    if (!start_round_by_click(g, n))
        return false;
    std::string tried;
    for (const char *letter : {"s", "z", "c", "o", "ł"}) {
        tried += letter;
        if (!click_tile(g, n, letter) ||
            !g.wait_for_screen(
                at_scale(n, [&](const screenshot &s) { return shows_tiles(s, tried); }),
                STEP_LIMIT))
            return false;
    }
    return g.wait_for_screen(at_scale(n, shows_win), STEP_LIMIT);
}

// ---------------------------------------------------------------------------
// Whole games with the pointer alone.
// ---------------------------------------------------------------------------

// The cases are every edition's (scenarios.h).
class WholeGameByPointer : public ::testing::TestWithParam<tap_round_case>
{
};

TEST_P(WholeGameByPointer, FromTheIntroToAWinWithPolishLettersAndOutByTheCloseButton)
{
    const tap_round_case &c = GetParam();
    const int n = c.scale;
    game g(n == 1 ? &shared_server() : &big_server(), touch_game(n));
    ASSERT_TRUE(g.wait_for_window());
    ASSERT_EQ(g.geometry().width, 800 * n);
    const auto point_at = [&](point p) {
        return g.mouse_move(n * p.x + n / 2, n * p.y + n / 2) && (c.tap ? g.tap() : g.click());
    };
    ASSERT_TRUE(g.wait_for_screen(
        at_scale(n, [](const screenshot &s) { return shows_intro(s) && shows_tiles(s); }),
        STEP_LIMIT))
        << "no tiles on the intro";
    ASSERT_TRUE(point_at(OFF_THE_ARROWS));
    ASSERT_TRUE(g.wait_for_screen(at_scale(n,
                                           [](const screenshot &s) {
                                               return shows_board(s) && shows_space_to_start(s) &&
                                                      shows_tiles(s);
                                           }),
                                  STEP_LIMIT))
        << "a click beside the arrows did not leave the intro";
    ASSERT_TRUE(point_at(ON_TOP_BAND));
    ASSERT_TRUE(g.wait_for_screen(at_scale(n, shows_round_in_play), STEP_LIMIT))
        << "a click on the top band started no round";
    ASSERT_TRUE(g.wait_for_screen(
        at_scale(n, [](const screenshot &s) { return shows_word(s, WORD_AT_START); }), STEP_LIMIT));

    // Each tile a hit: the green lamp, its letter in the letter box, its tile sunk.
    // The last tile wins the round, and the message takes the lamp's place.
    std::string tried;
    for (const std::string &letter : tap_round_tiles()) {
        tried += letter;
        const bool last = letter == tap_round_tiles().back();
        ASSERT_TRUE(point_at(middle(tile_box(letter))));
        ASSERT_TRUE(g.wait_for_screen(
            at_scale(n,
                     [&](const screenshot &s) {
                         return (last || (shows_typed_letter(s, letter) &&
                                          s.pixel(GREEN_LAMP.x, GREEN_LAMP.y) == green)) &&
                                shows_tiles(s, tried);
                     }),
            STEP_LIMIT))
            << "the tile " << letter << " did not type " << letter;
    }
    ASSERT_TRUE(g.wait_for_screen(at_scale(n, shows_win), STEP_LIMIT)) << "the word was not solved";
    EXPECT_TRUE(has_star(picture_of(g.last_shot(), n), 0));

    ASSERT_TRUE(g.close_button());
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
}

INSTANTIATE_TEST_SUITE_P(Touch, WholeGameByPointer, ::testing::ValuesIn(tap_round_cases()),
                         case_name<::testing::TestParamInfo<tap_round_case>>);

TEST(TouchRound, ElevenMissesClickedHangTheRoundATriedTileCountsAgain)
{
    game g(&shared_server(), touch_game(1));
    ASSERT_TRUE(leave_intro_by_click(g, 1));
    ASSERT_TRUE(start_round_by_click(g, 1));

    // A miss: the red lamp, the letter in its box, the gallows' base.
    ASSERT_TRUE(click_tile(g, 1, "b"));
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) {
            return s.pixel(RED_LAMP.x, RED_LAMP.y) == red && shows_typed_letter(s, "b") &&
                   s.count_other(GALLOWS_BASE, {black}) > 0 && shows_tiles(s, "b");
        },
        STEP_LIMIT))
        << "the tile b was not a miss";
    EXPECT_TRUE(g.last_shot().all(GALLOWS_STAGE_ABOVE_BASE, black));

    // The sunk b again is a second miss, as the key typed again would be.
    ASSERT_TRUE(click_tile(g, 1, "b"));
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) { return s.count_other(GALLOWS_STAGE_ABOVE_BASE, {black}) > 0; },
        STEP_LIMIT))
        << "a tried tile clicked again was no miss";
    for (const char *letter : {"d", "e", "f", "g", "h", "i", "j", "k"})
        ASSERT_TRUE(click_tile(g, 1, letter));
    ASSERT_TRUE(g.wait_for_screen([](const screenshot &s) { return shows_tiles(s, "bdefghijk"); },
                                  STEP_LIMIT));
    EXPECT_TRUE(g.last_shot().all(MESSAGE_BOX, black)) << "the round ended after ten misses";

    ASSERT_TRUE(click_tile(g, 1, "m"));
    EXPECT_TRUE(g.wait_for_screen(shows_hanged, STEP_LIMIT))
        << "the eleventh miss did not hang the round";
    ASSERT_TRUE(g.close_button());
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
}

// A tap on a whiteboard is a press and its release together: a hundred of
// them, none repeated, each must do what it is for.
TEST(TouchTaps, AHundredTapsWithNoHoldEachLandTheFirstTime)
{
    game g(&shared_server(), touch_game(1));
    ASSERT_TRUE(g.wait_for_intro());
    ASSERT_TRUE(g.wait_for_screen([](const screenshot &s) { return shows_tiles(s); }, STEP_LIMIT));
    EXPECT_EQ(taps_that_land(g, 100, STEP_LIMIT), 100);
    ASSERT_TRUE(g.close_button());
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
}

// ---------------------------------------------------------------------------
// The replay prompt, answered by clicks after ten rounds won by clicks.
// ---------------------------------------------------------------------------

struct replay_case {
    const char *name;
    const char *answer; // "T tile", "N text"
};

class ReplayByClicks : public ::testing::TestWithParam<replay_case>
{
};

// Where "N-nie" ends the question: the right end of its dark grey ink.
point no_answer_place(const screenshot &s)
{
    const auto ink = s.bounds(TOP_BAND, dark_grey);
    return ink ? point{ink->x2 - 8, 50} : point{-1, -1};
}

TEST_P(ReplayByClicks, TheAnswerIsTakenFromTheClick)
{
    const replay_case &c = GetParam();
    game g(&shared_server(), touch_game(1));
    ASSERT_TRUE(leave_intro_by_click(g, 1));
    for (int round = 1; round <= 10; round++) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(win_round_by_clicks(g, 1));
    }
    ASSERT_TRUE(g.wait_for_screen(shows_replay_prompt, STEP_LIMIT))
        << "no replay prompt after ten stars";

    if (std::string(c.answer) == "T tile") {
        ASSERT_TRUE(click_tile(g, 1, "t"));
        EXPECT_TRUE(g.wait_for_screen(
            [](const screenshot &s) { return shows_space_to_start(s) && !has_star(s, 0); },
            STEP_LIMIT))
            << "no fresh game after a click on t";
        ASSERT_TRUE(win_round_by_clicks(g, 1)) << "the fresh game took no round by clicks";
        ASSERT_TRUE(g.close_button());
    } else {
        const point no = no_answer_place(g.last_shot());
        ASSERT_TRUE(click_at(g, 1, no));
    }
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
}

const replay_case REPLAY_CASES[] = {{"TTilePlaysAgain", "T tile"}, {"NieQuits", "N text"}};

INSTANTIATE_TEST_SUITE_P(Touch, ReplayByClicks, ::testing::ValuesIn(REPLAY_CASES),
                         [](const ::testing::TestParamInfo<replay_case> &info) {
                             return std::string(info.param.name);
                         });

// ---------------------------------------------------------------------------
// The intro's last line: a touch asked for while the tiles show, a key
// without them, following F3 either way.
// ---------------------------------------------------------------------------

constexpr char TOUCH_LINE[] = "Dotknij ekranu, aby zacząć";
constexpr char KEY_LINE[] = "Kliknij dowolny klawisz";
// The line's rows between the margins, where the tiles stand.
constexpr rect INVITATION_ROWS{90, 350, 709, 357};

bool shows_invitation(const screenshot &s, const char *line)
{
    return shows_intro(s) &&
           shows_text(s, INVITATION_ROWS, dark_grey, {{line, layout::INTRO_PRESS_A_KEY}});
}

struct invitation_case {
    const char *name;
    std::vector<std::string> args;
    const char *first, *after_f3; // the line at the start, and after F3
};
void PrintTo(const invitation_case &c, std::ostream *os) { *os << c.name; }

class IntroInvitation : public ::testing::TestWithParam<invitation_case>
{
};

TEST_P(IntroInvitation, AsksForATouchWhileTheTilesShowAndForAKeyWithout)
{
    const invitation_case &c = GetParam();
    game_options o;
    o.args = c.args;
    game g(&shared_server(), o);
    ASSERT_TRUE(g.wait_for_window());
    // The intro's first frame came within a second of the window on a loaded
    // machine, F3's line within a frame after the key: 5 s leaves room.
    const auto shows = [&g](const char *line) {
        return g.wait_for_screen([line](const screenshot &s) { return shows_invitation(s, line); },
                                 STEP_LIMIT);
    };
    ASSERT_TRUE(shows(c.first)) << "not \"" << c.first << "\"";
    ASSERT_TRUE(g.key("F3"));
    ASSERT_TRUE(shows(c.after_f3)) << "F3: not \"" << c.after_f3 << "\"";
    ASSERT_TRUE(g.key("F3"));
    ASSERT_TRUE(shows(c.first)) << "F3 again: not \"" << c.first << "\"";
    if (const char *dir = std::getenv("ODGADNIJ_SHOTS"))
        g.last_shot().save(std::string(dir) + "/intro-" + c.name);
    g.hold_key("Escape", 300ms);
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
}

const invitation_case INVITATION_CASES[] = {
    {"Touch", {"--touch"}, TOUCH_LINE, KEY_LINE},
    {"Bare", {}, KEY_LINE, TOUCH_LINE},
};

INSTANTIATE_TEST_SUITE_P(Touch, IntroInvitation, ::testing::ValuesIn(INVITATION_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// F3, F11 and the keys beside the tiles.
// ---------------------------------------------------------------------------

TEST(TouchKeys, F3ShowsAndHidesTheTilesNeverReachesTheRoundAndTypedKeysSinkTiles)
{
    game g(&shared_server());
    ASSERT_TRUE(g.leave_intro());
    ASSERT_TRUE(g.wait_for_screen(shows_space_to_start, STEP_LIMIT));
    const screenshot bare = g.shot();
    ASSERT_TRUE(shows_no_tiles(bare, dark_green));

    ASSERT_TRUE(g.key("F3"));
    ASSERT_TRUE(g.wait_for_screen([](const screenshot &s) { return shows_tiles(s); }, STEP_LIMIT))
        << "F3 showed no tiles";
    EXPECT_TRUE(same_pixels(bare, g.last_shot(), BOARD_CONTENTS)) << "the tiles touched the board";
    ASSERT_TRUE(g.key("F3"));
    ASSERT_TRUE(g.wait_for_screen([&](const screenshot &s) { return same_pixels(bare, s, WINDOW); },
                                  STEP_LIMIT))
        << "F3 again did not give back the bare window";

    // In a round: a hit lights the green lamp; F3 must not reach the round as
    // a key, which would darken it.  The tile of the typed letter is sunk.
    ASSERT_TRUE(start_round(g));
    ASSERT_TRUE(g.type("s"));
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) { return s.pixel(GREEN_LAMP.x, GREEN_LAMP.y) == green; },
        STEP_LIMIT));
    ASSERT_TRUE(g.key("F3"));
    ASSERT_TRUE(
        g.wait_for_screen([](const screenshot &s) { return shows_tiles(s, "s"); }, STEP_LIMIT))
        << "the tile of the typed s is not sunk";
    EXPECT_EQ(g.last_shot().pixel(GREEN_LAMP.x, GREEN_LAMP.y), green) << "F3 reached the round";

    // Keys and tiles together.
    ASSERT_TRUE(g.type("z"));
    ASSERT_TRUE(click_tile(g, 1, "c"));
    ASSERT_TRUE(g.type("o"));
    ASSERT_TRUE(click_tile(g, 1, "ł"));
    EXPECT_TRUE(g.wait_for_screen(shows_win, STEP_LIMIT));
    EXPECT_EQ(g.quit_with_escape().describe(), "exit 0");
}

TEST(TouchKeys, AfterF11TheTilesAnswerWhereTheEnlargedWindowShowsThem)
{
    game g(&big_server(), touch_game(1));
    ASSERT_TRUE(leave_intro_by_click(g, 1));
    ASSERT_TRUE(g.mouse_move(400, 200)); // keys go where the pointer is
    ASSERT_TRUE(g.key("F11"));
    ASSERT_TRUE(
        wait_until([&] { return g.refresh_geometry() && g.geometry().width == 1600; }, STEP_LIMIT))
        << "the window did not grow";
    ASSERT_TRUE(g.wait_for_screen(at_scale(2, [](const screenshot &s) { return shows_tiles(s); }),
                                  STEP_LIMIT));
    EXPECT_TRUE(win_round_by_clicks(g, 2)) << "no round won by clicks after F11";
    ASSERT_TRUE(g.close_button());
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
}

// ---------------------------------------------------------------------------
// The bare game.
// ---------------------------------------------------------------------------

TEST(WithoutTheAlphabet, AClickBesideTheArrowsLeavesTheIntroAsItWas)
{
    game g(&shared_server());
    ASSERT_TRUE(g.wait_for_intro());
    ASSERT_TRUE(g.wait_for_shown_pointer(POINTER_START, STEP_LIMIT));
    const screenshot before = g.shot();
    ASSERT_TRUE(shows_no_tiles(before, black));
    // A click beside the arrows, then one on the right arrow: the time goes
    // up, so the first click left the intro where it was.
    ASSERT_TRUE(click_at(g, 1, OFF_THE_ARROWS));
    ASSERT_TRUE(click_at(g, 1, ON_RIGHT_ARROW));
    // The step is drawn 100 ms after the press; STEP_LIMIT covers a loaded machine.
    ASSERT_EQ(read_number(before, NUMBER_AREA, green, TIME_LIMIT, "%d", 10, 90), 30);
    std::optional<int> shown;
    EXPECT_TRUE(g.wait_for_screen(
        [&](const screenshot &s) {
            shown = read_number(s, NUMBER_AREA, green, TIME_LIMIT, "%d", 10, 90);
            return shows_intro(s) && shown && *shown != 30;
        },
        STEP_LIMIT))
        << "the intro did not take the arrow's click";
    EXPECT_EQ(shown, 31) << "the arrow's click did not step the time up by one";
    EXPECT_EQ(g.quit_with_escape().describe(), "exit 0");
}

} // namespace
