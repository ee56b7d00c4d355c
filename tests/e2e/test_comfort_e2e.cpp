// Comfort at home and in class: the enlarged window and F11, quick taps of
// space and Escape, the word list named on the command line, and the
// command line's own answers.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "harness.h"
#include "play.h"
#include "text_ink.h"

using namespace e2e;

namespace
{

// Fields other than the arguments keep their defaults, so a caller can still set them on the
// result, as the command-line test does with display.
game_options with_args(std::vector<std::string> args)
{
    game_options o;
    o.args = std::move(args);
    return o;
}

// A key pressed for 30 ms, as a child taps it, timed inside one xdotool run.
bool tap(const x_server &server, const std::string &keysym)
{
    return server.xdotool({"keydown", keysym, "sleep", "0.03", "keyup", keysym});
}

// ---------------------------------------------------------------------------
// The enlarged window.
// ---------------------------------------------------------------------------

TEST(BigScreen, AtScaleTwoEachPixelIsATwoByTwoBlockAndTheArrowsAnswerInPlace)
{
    screenshot plain;
    {
        game g(&big_server(), with_args({"--scale", "1"}));
        ASSERT_TRUE(g.wait_for_intro());
        ASSERT_EQ(g.geometry().width, 800);
        plain = g.shot();
        ASSERT_EQ(g.quit_with_escape().describe(), "exit 0");
    }
    game g(&big_server(), with_args({"--scale", "2"}));
    ASSERT_TRUE(g.wait_for_window());
    ASSERT_EQ(g.geometry().width, 1600);
    ASSERT_EQ(g.geometry().height, 800);
    ASSERT_TRUE(g.wait_for_screen([](const screenshot &s) { return shows_intro(picture_of(s, 2)); },
                                  STEP_LIMIT));
    const screenshot big = g.shot();
    int differing = 0;
    for (int y = 0; y < 400; y++)
        for (int x = 0; x < 800; x++)
            for (int d = 0; d < 4; d++)
                differing += big.pixel(2 * x + d % 2, 2 * y + d / 2) != plain.pixel(x, y);
    EXPECT_EQ(differing, 0) << "pixels of the enlarged intro that are not their picture's";

    // The right arrow, pressed where it stands in the enlarged window, once
    // the game has shown its pointer in the middle of the enlarged (550,320):
    // right after the intro is drawn (under 0.1 s beside the other tests;
    // STEP_LIMIT covers a loaded machine).  The move is the server's own at
    // once (STEP_LIMIT covers xdotool's start under load).
    ASSERT_TRUE(g.wait_for_shown_pointer({2 * 550 + 1, 2 * 320 + 1}, STEP_LIMIT));
    ASSERT_TRUE(g.mouse_move(2 * ON_RIGHT_ARROW.x + 1, 2 * ON_RIGHT_ARROW.y + 1));
    ASSERT_TRUE(g.wait_for_pointer({2 * 556 + 1, 2 * 300 + 1}, STEP_LIMIT));
    // A click of 60 ms, timed inside one xdotool run: the press steps the
    // time once, and the game would step again only were the button still
    // down after its 100 ms pause.  That is a matter of time, so the test
    // carries the label timing and runs alone.  The step is drawn at once;
    // STEP_LIMIT covers a loaded machine.
    ASSERT_TRUE(g.click_for(60ms));
    std::optional<int> shown;
    EXPECT_TRUE(g.wait_for_screen(
        [&](const screenshot &s) {
            shown = read_number(picture_of(s, 2), NUMBER_AREA, green, TIME_LIMIT, "%d", 10, 90);
            return shown && *shown != 30;
        },
        STEP_LIMIT))
        << "the number did not change";
    EXPECT_EQ(shown, 31) << "the right arrow did not step the time up by one";
}

TEST(BigScreen, F11DuringARoundEnlargesTheWindowAndTheRoundGoesOnToAWin)
{
    game g(&big_server(), with_args({"--scale", "1"}));
    ASSERT_TRUE(g.leave_intro());
    ASSERT_TRUE(g.mouse_move(400, 200)); // keys go where the pointer is
    ASSERT_TRUE(start_round(g));
    ASSERT_TRUE(g.type("sz"));
    ASSERT_TRUE(g.key("F11"));
    ASSERT_TRUE(
        wait_until([&] { return g.refresh_geometry() && g.geometry().width == 1600; }, STEP_LIMIT))
        << "the window did not grow";
    EXPECT_EQ(g.geometry().height, 800);
    ASSERT_TRUE(g.mouse_move(800, 400));
    const auto enlarged = [](const std::function<bool(const screenshot &)> &seen) {
        return [seen](const screenshot &s) { return seen(picture_of(s, 2)); };
    };
    EXPECT_TRUE(g.wait_for_screen(enlarged(shows_round_in_play), STEP_LIMIT))
        << "the round is gone";
    ASSERT_TRUE(g.type("coł"));
    EXPECT_TRUE(g.wait_for_screen(enlarged(shows_win), STEP_LIMIT)) << "no win after the switch";

    ASSERT_TRUE(g.key("F11"));
    ASSERT_TRUE(
        wait_until([&] { return g.refresh_geometry() && g.geometry().width == 800; }, STEP_LIMIT))
        << "the window did not come back to 800x400";
    ASSERT_TRUE(g.mouse_move(400, 200));
    EXPECT_TRUE(g.wait_for_screen(shows_win, STEP_LIMIT));
    EXPECT_EQ(g.quit_with_escape().describe(), "exit 0");
}

// ---------------------------------------------------------------------------
// Quick taps.
// ---------------------------------------------------------------------------

TEST(QuickTaps, ThirtyMillisecondTapsOfSpaceAlwaysStartARound)
{
    game g(&shared_server());
    ASSERT_TRUE(g.leave_intro());
    for (int i = 0; i < 8; i++) {
        SCOPED_TRACE("tap " + std::to_string(i + 1));
        // The board sleeps until a key comes, so that no moment of its wait
        // is one to aim at: each tap comes as soon as the offer shows.  The
        // offer follows the win at once; STEP_LIMIT covers a loaded machine.
        ASSERT_TRUE(g.wait_for_screen(shows_space_to_start, STEP_LIMIT));
        ASSERT_TRUE(tap(shared_server(), "space"));
        ASSERT_TRUE(g.wait_for_screen(shows_round_in_play, STEP_LIMIT))
            << "the tap started no round";
        ASSERT_TRUE(g.type(HIDDEN_LETTERS));
        ASSERT_TRUE(g.wait_for_screen(shows_win, STEP_LIMIT));
    }
}

TEST(QuickTaps, AThirtyMillisecondTapOfEscapeEndsTheGame)
{
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE("game " + std::to_string(i + 1));
        game g(&shared_server());
        ASSERT_TRUE(g.leave_intro());
        ASSERT_TRUE(g.wait_for_screen(shows_space_to_start, STEP_LIMIT)); // as above
        ASSERT_TRUE(tap(shared_server(), "Escape"));
        EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
    }
}

// ---------------------------------------------------------------------------
// The command line.
// ---------------------------------------------------------------------------

struct command_case {
    const char *name;
    std::vector<std::string> args;
    int status;
    const char *out; // a part of standard output ("" : nothing)
    const char *err; // a part of standard error ("" : nothing)
};

class CommandLine : public testing::TestWithParam<command_case>
{
};

// The answers come before any window: the game runs here without a display,
// where opening a window would end in another message and status 1.
TEST_P(CommandLine, AnswersAndExitsBeforeAnyWindow)
{
    const command_case &c = GetParam();
    game_options options = with_args(c.args);
    options.display = "-";
    game g(nullptr, options);
    EXPECT_EQ(g.wait_exit(START_LIMIT).describe(), "exit " + std::to_string(c.status));
    const std::string out = g.stdout_text(), err = g.stderr_text();
    if (*c.out)
        EXPECT_NE(out.find(c.out), std::string::npos) << out;
    else
        EXPECT_EQ(out, "");
    if (*c.err) {
        EXPECT_NE(err.find(c.err), std::string::npos) << err;
        EXPECT_NE(err.find("Użycie: odgadnij"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << "a reason and the usage line";
    } else {
        EXPECT_EQ(err, "");
    }
    EXPECT_TRUE(g.xmessage_calls().empty());
}

// Answers that were asked for end with status 0 on standard output, mistakes with 2 on standard
// error. The version case looks for the program's name alone, so a new version number does not
// break it; "-w" is reported under its long name.
const command_case COMMAND_CASES[] = {
    {"Help", {"--help"}, 0, "--words PLIK", ""},
    {"ShortHelp", {"-h"}, 0, "F11", ""},
    {"Version", {"--version"}, 0, "odgadnij ", ""},
    {"UnknownOption", {"--fullscreen"}, 2, "", "nieznana opcja: --fullscreen"},
    {"StrayArgument", {"wyrazy.txt"}, 2, "", "niepotrzebny argument"},
    {"TimeNotANumber", {"--time", "dużo"}, 2, "", "--time"},
    {"ScaleTooLarge", {"--scale", "5"}, 2, "", "--scale"},
    {"ScaleMissing", {"--scale"}, 2, "", "--scale: brak"},
    {"WordsMissing", {"-w"}, 2, "", "--words: brak"},
};

// gtest needs these names unique within the suite and made of letters and digits, which holds for
// new rows of the table too.
std::string command_name(const testing::TestParamInfo<command_case> &info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Options, CommandLine, testing::ValuesIn(COMMAND_CASES), command_name);

TEST(WordsOption, AListOutsideTheWorkingFolderIsPlayed)
{
    const scratch_dir dir("odgadnij-lists"); // outside the game's own folder
    ASSERT_FALSE(dir.path().empty());
    const std::string list = dir.path() + "/moje słowa.txt";
    std::ofstream(list) << "pszczoła\n";
    // No wyrazy.txt where the game runs: only the named list can give words.
    game_options options = with_files(no_file());
    options.args = {"--words", list, "--time", "45"};
    game g(&shared_server(), options);
    ASSERT_TRUE(g.wait_for_intro());
    ASSERT_TRUE(g.leave_intro());
    EXPECT_TRUE(win_round(g)) << "the named list's word was not played";
    EXPECT_EQ(g.quit_with_escape().describe(), "exit 0");
}

TEST(WordsOption, TheMessageNamesTheListThatCannotBeRead)
{
    // A playable list lies in the game's own folder, so exit status 1 also shows that the game
    // does not fall back on it.
    game_options options = with_files(text("pszczoła\n"));
    options.args = {"--words", "/nie/ma/takiego.txt"};
    game g(&shared_server(), options);
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 1");
    const auto calls = g.xmessage_calls();
    // Must stop the test on failure, since calls[0] is read next.
    ASSERT_EQ(calls.size(), 1u);
    // The arguments are joined so that the search does not depend on which of them carries the
    // message.
    std::string shown;
    for (const std::string &a : calls[0])
        shown += a + " ";
    EXPECT_NE(shown.find("Nie moge otworzyc pliku /nie/ma/takiego.txt"), std::string::npos)
        << shown;
}

} // namespace
