// The command line: what each option sets, and what is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "option_args.h"
#include "options.h"

// Feeds command lines to the option parser and compares what comes back with expected values
// written out by hand. A table drives most of it: parse_args puts the program's name in front of
// each row's arguments, and parse_options fills a game_options and an error text. The later tests
// call parse_options directly for the touch and dictation switches, then search the help and
// version texts. No test depends on another's result.
struct option_case {
    std::vector<const char *> args; // after the program's name
    options_outcome outcome;
    // The values from here to muted are compared only when the outcome is not OPTIONS_BAD; refused
    // rows hold fillers.
    std::string words;
    int time, scale;
    bool muted;
    const char *error; // a part of the error, for OPTIONS_BAD
};

TEST(Options, EachOptionSetsItsValueAndBadOnesAreRefused)
{
    // A row that leaves an option out expects its default: wyrazy.txt, 30, 1, not muted. A time
    // out of range is moved to 10 or 90, yet 99999999999999999999, too big for 64 bits, is
    // refused, as is a scale of 0 or 5. Help ends the reading: --mute before -h counts, --bogus
    // after it raises no error. A stray argument is refused unless it follows "--".
    const std::vector<option_case> cases = {
        {{}, OPTIONS_PLAY, "wyrazy.txt", 30, 1, false, ""},
        {{"--words", "/tmp/słowa.txt"}, OPTIONS_PLAY, "/tmp/słowa.txt", 30, 1, false, ""},
        {{"-w", "a b.txt"}, OPTIONS_PLAY, "a b.txt", 30, 1, false, ""},
        {{"-wlista"}, OPTIONS_PLAY, "lista", 30, 1, false, ""},
        {{"--words=x.txt"}, OPTIONS_PLAY, "x.txt", 30, 1, false, ""},
        {{"--time", "45"}, OPTIONS_PLAY, "wyrazy.txt", 45, 1, false, ""},
        {{"-t", "5"}, OPTIONS_PLAY, "wyrazy.txt", 10, 1, false, ""},   // clamped up
        {{"-t120"}, OPTIONS_PLAY, "wyrazy.txt", 90, 1, false, ""},     // clamped down
        {{"--time=-3"}, OPTIONS_PLAY, "wyrazy.txt", 10, 1, false, ""}, // clamped up
        {{"--scale", "3"}, OPTIONS_PLAY, "wyrazy.txt", 30, 3, false, ""},
        {{"--scale=auto"}, OPTIONS_PLAY, "wyrazy.txt", 30, SCALE_AUTO, false, ""},
        {{"--mute", "--scale", "1", "--", "ignored"}, OPTIONS_PLAY, "wyrazy.txt", 30, 1, true, ""},
        {{"--help"}, OPTIONS_HELP, "wyrazy.txt", 30, 1, false, ""},
        {{"--mute", "-h", "--bogus"}, OPTIONS_HELP, "wyrazy.txt", 30, 1, true, ""},
        {{"--version"}, OPTIONS_VERSION, "wyrazy.txt", 30, 1, false, ""},
        {{"--bogus"}, OPTIONS_BAD, "", 0, 0, false, "nieznana opcja: --bogus"},
        {{"-x"}, OPTIONS_BAD, "", 0, 0, false, "nieznana opcja: -x"},
        {{"plik.txt"}, OPTIONS_BAD, "", 0, 0, false, "niepotrzebny argument: plik.txt"},
        {{"--words"}, OPTIONS_BAD, "", 0, 0, false, "--words: brak"},
        {{"--words="}, OPTIONS_BAD, "", 0, 0, false, "--words: brak"},
        {{"--time", "pół"}, OPTIONS_BAD, "", 0, 0, false, "--time: \"pół\""},
        {{"--time", "30s"}, OPTIONS_BAD, "", 0, 0, false, "--time: \"30s\""},
        {{"--time", "99999999999999999999"}, OPTIONS_BAD, "", 0, 0, false, "--time"},
        {{"--scale", "0"}, OPTIONS_BAD, "", 0, 0, false, "--scale: \"0\""},
        {{"--scale", "5"}, OPTIONS_BAD, "", 0, 0, false, "--scale: \"5\""},
        {{"--scale", "2.5"}, OPTIONS_BAD, "", 0, 0, false, "--scale"},
        {{"--scale"}, OPTIONS_BAD, "", 0, 0, false, "--scale: brak"},
        {{"--mute=yes"}, OPTIONS_BAD, "", 0, 0, false, "nieznana opcja"},
    };
    for (const option_case &c : cases) {
        SCOPED_TRACE(args_line(c.args));
        // Fresh for each row, so a value set by one row cannot pass for the next one's default.
        game_options o;
        std::string error;
        const options_outcome got = parse_args(c.args, o, error);
        // A wrong outcome ends the whole test here, since the checks below depend on it.
        ASSERT_EQ(got, c.outcome);
        if (got == OPTIONS_BAD) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
            continue;
        }
        EXPECT_EQ(o.word_file, c.words);
        EXPECT_EQ(o.first_time_limit, c.time);
        EXPECT_EQ(o.scale, c.scale);
        EXPECT_EQ(o.muted, c.muted);
    }
}

TEST(Options, TouchShowsTheAlphabetFromTheStart)
{
    const char *argv[] = {"odgadnij", "--scale", "auto", "--touch"};
    game_options o;
    std::string error;
    // The count includes the program's name and must match the array.
    ASSERT_EQ(parse_options(4, argv, o, error), OPTIONS_PLAY);
    EXPECT_TRUE(o.touch);
    EXPECT_EQ(o.scale, SCALE_AUTO);
    // Shows that the true above came from --touch and not from the default.
    EXPECT_FALSE(game_options{}.touch);
}

// --dictation alone turns the voice on; the help names it and F4.
TEST(Options, DictationIsOffUnlessAsked)
{
    const char *argv[] = {"odgadnij", "--dictation", "--mute"};
    game_options o;
    std::string error;
    ASSERT_EQ(parse_options(3, argv, o, error), OPTIONS_PLAY);
    EXPECT_TRUE(o.dictation);
    EXPECT_TRUE(o.muted);
    EXPECT_FALSE(game_options{}.dictation);
    const std::string help = usage_text();
    EXPECT_NE(help.find("--dictation"), std::string::npos);
    EXPECT_NE(help.find("F4"), std::string::npos);
}

TEST(Options, TheHelpNamesEveryOptionAndKey)
{
    const std::string help = usage_text();
    for (const char *name : {"--words", "-w", "--time", "-t", "--scale", "--mute", "--touch",
                             "--help", "-h", "--version", "F2", "F3", "F11"})
        EXPECT_NE(help.find(name), std::string::npos) << name;
    // Searching backwards from position 0 can match only at the very start, so the text must begin
    // with the name and a space.
    EXPECT_EQ(version_text().rfind("odgadnij ", 0), 0u);
}
