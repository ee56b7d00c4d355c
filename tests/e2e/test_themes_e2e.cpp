// End-to-end tests of the words a player chooses: themes and spelling sets
// named on the command line or chosen on screen, the player's own list in
// its per-user place, and the check of a list, each with the real binary.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "play.h"
#include "scenarios.h"

using namespace e2e;

namespace
{

// Six playable words, each with a shown word of its own, and their themes.
constexpr char LIST[] = "kotek\nmotyl\nzupka\nrzeka\nżabka\nbułka\n";
constexpr char THEMES[] = "# word<TAB>theme\n"
                          "kotek\tanimals\nmotyl\tanimals\nżabka\tanimals\n"
                          "zupka\tfood\nbułka\tfood\n"
                          "rzeka\tnature\n";
const std::vector<std::string> SHOWN_WORDS = {"k___k", "m___l", "z___a", "r___a", "ż___a", "b___a"};
// Eleven keys, each a miss in all six words.
constexpr char MISSES_IN_ALL[] = "cdfghijnsvw";

game_options themed(std::vector<std::string> args)
{
    game_options o = with_files(text(LIST));
    o.more_files = {{"wyrazy-tematy.tsv", text(THEMES)}};
    o.args = std::move(args);
    return o;
}

// "Haseł w zbiorze: n" on the idle board.
bool shows_count(const screenshot &s, int n)
{
    return shows_text(s, WORD_AREA, dark_grey,
                      {{"Haseł w zbiorze: " + std::to_string(n), WORD_COUNT}});
}

// Loses `rounds` rounds and returns the shown word of each, "?" for one
// that is none of SHOWN_WORDS.
std::vector<std::string> shown_words_of_rounds(game &g, int rounds)
{
    std::vector<std::string> seen;
    for (int round = 0; round < rounds; round++) {
        if (!start_round(g))
            return seen;
        std::string shown = "?";
        for (const std::string &w : SHOWN_WORDS)
            if (shows_word(g.last_shot(), w))
                shown = w;
        seen.push_back(shown);
        if (!g.type(MISSES_IN_ALL) || !g.wait_for_screen(shows_loss, STEP_LIMIT))
            return seen;
    }
    return seen;
}

// ---------------------------------------------------------------------------
// Themes and spelling sets from the command line.
// ---------------------------------------------------------------------------

struct chosen_case {
    const char *name;
    std::vector<std::string> args;
    int count;
    std::set<std::string> shown;
};
void PrintTo(const chosen_case &c, std::ostream *os) { *os << c.name; }

class ChosenWords : public testing::TestWithParam<chosen_case>
{
};

// The board counts the chosen words, and a cycle of rounds plays each of
// them once and no other word.
TEST_P(ChosenWords, TheBoardCountsThemAndOnlyTheyArePlayed)
{
    const chosen_case &c = GetParam();
    game g(&shared_server(), themed(c.args));
    ASSERT_TRUE(g.leave_intro());
    ASSERT_TRUE(
        g.wait_for_screen([&](const screenshot &s) { return shows_count(s, c.count); }, STEP_LIMIT))
        << "no count of " << c.count;
    const std::vector<std::string> seen = shown_words_of_rounds(g, c.count);
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(c.count));
    EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()), c.shown);
    EXPECT_EQ(g.quit_with_escape().describe(), "exit 0");
}

const chosen_case CHOSEN_CASES[] = {
    {"Theme", {"--theme", "zwierzęta"}, 3, {"k___k", "m___l", "ż___a"}},
    {"SpellingSet", {"--theme", "rz-z"}, 2, {"r___a", "ż___a"}},
    {"ThemeAndSet", {"--theme=jedzenie,ó-u"}, 2, {"z___a", "b___a"}},
    {"TwoThemes", {"--theme", "przyroda,jedzenie"}, 3, {"z___a", "b___a", "r___a"}},
};

INSTANTIATE_TEST_SUITE_P(Themes, ChosenWords, testing::ValuesIn(CHOSEN_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

// Does the bare game play the word: at most one Polish letter (two bytes of
// UTF-8) before the last letter?
bool bare_game_plays(const std::string &word)
{
    int polish = 0;
    bool last_polish = false;
    for (std::size_t i = 0; i < word.size(); i++) {
        const unsigned char b = static_cast<unsigned char>(word[i]);
        if ((b & 0xC0) != 0x80) {
            last_polish = b >= 0xC3;
            polish += last_polish;
        }
    }
    return polish - last_polish <= 1;
}

// Field n of a line of tab-separated fields (0: the first), or "".
std::string field_of(const std::string &line, std::size_t n)
{
    std::istringstream fields(line);
    std::string f;
    for (std::size_t i = 0; i <= n; i++)
        if (!std::getline(fields, f, '\t'))
            return "";
    return f;
}

// The lines of a theme file whose field (0: the word) is the value, or holds
// it among its comma-separated names; in the bare game only those of the
// words it plays.
int lines_with(const std::string &themes, std::size_t field, const std::string &value,
               bool bare_game)
{
    int lines = 0;
    std::istringstream in(themes);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || (bare_game && !bare_game_plays(field_of(line, 0))))
            continue;
        const std::string f = field_of(line, field);
        lines += ("," + f + ",").find("," + value + ",") != std::string::npos;
    }
    return lines;
}

// A theme, a renamed theme's old name and a spelling set of the shipped list
// count on the board the words its data gives them: in the bare game those
// it plays, with --every-word all of them.
TEST(ShippedThemes, TheShippedListsThemesAndSetsAreCountedOnTheBoard)
{
    const std::string themes = read_file(source_path("data/wyrazy-tematy.tsv"));
    struct counted_case {
        const char *name;
        bool every_word;
        int words;
    };
    const counted_case cases[] = {
        {"zwierzeta", false, lines_with(themes, 1, "animals", true)},
        {"sztuka", false, lines_with(themes, 1, "culture", true)},
        // Not the words that hold ó or u: autor, autobus and the like are out.
        {"o-u", false, lines_with(themes, 2, "ó-u", true)},
        {"zwierzeta", true, lines_with(themes, 1, "animals", false)},
    };
    for (const counted_case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.every_word ? " --every-word" : ""));
        ASSERT_GT(c.words, 100);
        game_options o = with_files(copy_of(source_path("data/wyrazy.txt")));
        o.more_files = {{"wyrazy-tematy.tsv", copy_of(source_path("data/wyrazy-tematy.tsv"))}};
        o.args = {"--theme", c.name};
        if (c.every_word)
            o.args.push_back("--every-word");
        game g(&shared_server(), o);
        ASSERT_TRUE(g.leave_intro());
        EXPECT_TRUE(g.wait_for_screen([&](const screenshot &s) { return shows_count(s, c.words); },
                                      STEP_LIMIT))
            << "no count of " << c.words;
        EXPECT_EQ(g.quit_with_escape().describe(), "exit 0");
    }
}

struct refused_case {
    const char *name;
    std::vector<std::string> args;
    bool theme_file;
    const char *message;
};
void PrintTo(const refused_case &c, std::ostream *os) { *os << c.name; }

class RefusedChoice : public testing::TestWithParam<refused_case>
{
};

// A choice that can give no round ends the game before the intro, saying why.
TEST_P(RefusedChoice, EndsTheGameWithAMessage)
{
    const refused_case &c = GetParam();
    game_options o = themed(c.args);
    if (!c.theme_file)
        o.more_files.clear();
    game g(&shared_server(), o);
    expect_failure_reported(g, c.message);
}

const refused_case REFUSED_CASES[] = {
    {"NoThemeFile", {"--theme", "dom"}, false, "Nie mogę otworzyć pliku wyrazy-tematy.tsv"},
    {"NoWordInTheSet",
     {"--theme", "ch-h"},
     true,
     "Na liście wyrazy.txt nie ma żadnego hasła do odgadnięcia w: ch-h"},
    {"NoWordInTheThemes",
     {"--theme", "pogoda,sport"},
     true,
     "Na liście wyrazy.txt nie ma żadnego hasła do odgadnięcia w: pogoda, sport i biwak"},
};

INSTANTIATE_TEST_SUITE_P(Themes, RefusedChoice, testing::ValuesIn(REFUSED_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The chooser of --theme ask.
// ---------------------------------------------------------------------------

// Is the tile framed in green, as the one the keys stand on?
bool framed(const screenshot &s, const rect &tile)
{
    return s.all({tile.x1, tile.y1, tile.x2, tile.y1 + 2}, green) &&
           s.all({tile.x1, tile.y2 - 2, tile.x2, tile.y2}, green);
}

// The chooser: its title on dark green, and the tile the keys stand on.
bool shows_chooser(const screenshot &s, const rect &focus)
{
    return s.pixel(CHOOSER_OFF_TILES.x, CHOOSER_OFF_TILES.y) == dark_green &&
           shows_text(s, CHOOSER_TITLE_ROWS, grey,
                      {{"Wybierz temat albo zestaw ortograficzny", CHOOSER_TITLE}}) &&
           framed(s, focus);
}

TEST(ThemeChooser, AClickOnATileAtScaleTwoPlaysItsWords)
{
    game g(&big_server(), themed({"--theme", "ask", "--scale", "2"}));
    ASSERT_TRUE(g.wait_for_window());
    ASSERT_EQ(g.geometry().width, 1600);
    ASSERT_TRUE(g.wait_for_screen([](const screenshot &s) { return shows_intro(picture_of(s, 2)); },
                                  STEP_LIMIT));
    ASSERT_TRUE(g.key("Return"));
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) { return shows_chooser(picture_of(s, 2), CHOOSER_ALL_TILE); },
        STEP_LIMIT))
        << "no chooser after the intro";
    const screenshot chooser = picture_of(g.last_shot(), 2);
    // A tile without words is dimmed: ch-h takes none of the six.
    EXPECT_EQ(chooser.pixel(CHOOSER_CH_H_INSIDE.x, CHOOSER_CH_H_INSIDE.y), dark_grey) << "ch-h";
    EXPECT_EQ(chooser.pixel(CHOOSER_FOOD_INSIDE.x, CHOOSER_FOOD_INSIDE.y), grey) << "jedzenie";

    // jedzenie, clicked where it stands in the enlarged window.
    const rect food = chooser_theme_tile(1);
    ASSERT_TRUE(g.mouse_move(2 * (food.x1 + 10), 2 * (food.y1 + 10)));
    ASSERT_TRUE(g.click());
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) {
            const screenshot picture = picture_of(s, 2);
            return shows_board(picture) && shows_count(picture, 2);
        },
        STEP_LIMIT))
        << "the click did not choose jedzenie";
    EXPECT_EQ(g.quit_with_escape().describe(), "exit 0");
}

TEST(ThemeChooser, TheArrowKeysAndEnterChooseAndATileWithoutWordsCannotBeChosen)
{
    game g(&shared_server(), themed({"--theme", "ask"}));
    ASSERT_TRUE(g.wait_for_intro());
    // The Enter that leaves the intro chooses nothing.
    ASSERT_TRUE(g.key("Return"));
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) { return shows_chooser(s, CHOOSER_ALL_TILE); }, STEP_LIMIT))
        << "no chooser after the intro";
    ASSERT_TRUE(g.key("Left"));
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) { return shows_chooser(s, chooser_set_tile(2)); }, STEP_LIMIT))
        << "Left did not go to ch-h";
    ASSERT_TRUE(g.key("Return")); // ch-h has no words
    ASSERT_TRUE(g.key("Left"));
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) { return shows_chooser(s, chooser_set_tile(1)); }, STEP_LIMIT))
        << "the chooser did not stay after Enter on a tile without words";
    ASSERT_TRUE(g.key("Up")); // the theme nearest above rz-ż: przyroda
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) { return shows_chooser(s, chooser_theme_tile(19)); }, STEP_LIMIT))
        << "Up did not go to przyroda";
    ASSERT_TRUE(g.key("Return"));
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) { return shows_board(s) && shows_count(s, 1); }, STEP_LIMIT))
        << "Enter did not choose przyroda";
    EXPECT_EQ(shown_words_of_rounds(g, 2), (std::vector<std::string>{"r___a", "r___a"}));
    EXPECT_EQ(g.quit_with_escape().describe(), "exit 0");
}

// A screen as large as a classroom's 4K panel, for the chooser at its
// largest scales.
x_server &panel_server()
{
    static x_server server("3840x2160x24");
    return server;
}

struct chooser_scale_case {
    const char *name;
    std::vector<std::string> args;
    int scale; // the window's pixels per picture pixel that the game must take
};
void PrintTo(const chooser_scale_case &c, std::ostream *os) { *os << c.name; }

class ChooserScale : public testing::TestWithParam<chooser_scale_case>
{
};

// Each picture pixel is an n by n block, and a click on the last window
// pixel of a tile chooses that tile and not its neighbour.
TEST_P(ChooserScale, EachPixelIsABlockAndATileAnswersToItsLastPixel)
{
    const chooser_scale_case &c = GetParam();
    const int n = c.scale;
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), {"--theme", "ask"});
    game g(&panel_server(), themed(args));
    ASSERT_TRUE(g.wait_for_window());
    ASSERT_EQ(g.geometry().width, 800 * n);
    ASSERT_EQ(g.geometry().height, 400 * n);
    ASSERT_TRUE(g.wait_for_screen(
        [&](const screenshot &s) { return shows_intro(picture_of(s, n)); }, STEP_LIMIT));
    ASSERT_TRUE(g.key("Return"));
    ASSERT_TRUE(g.wait_for_screen(
        [&](const screenshot &s) { return shows_chooser(picture_of(s, n), CHOOSER_ALL_TILE); },
        STEP_LIMIT))
        << "no chooser after the intro";
    const screenshot big = g.last_shot();
    const screenshot chooser = picture_of(big, n);
    int differing = 0;
    for (int y = 0; y < 400 * n; y++)
        for (int x = 0; x < 800 * n; x++)
            differing += big.pixel(x, y) != chooser.pixel(x / n, y / n);
    EXPECT_EQ(differing, 0) << "pixels of the enlarged chooser that are not their picture's";
    EXPECT_EQ(chooser.pixel(CHOOSER_CH_H_INSIDE.x, CHOOSER_CH_H_INSIDE.y), dark_grey) << "ch-h";
    EXPECT_EQ(chooser.pixel(CHOOSER_FOOD_INSIDE.x, CHOOSER_FOOD_INSIDE.y), grey) << "jedzenie";

    // jedzenie (theme 1), clicked on its bottom-right window pixel: the
    // tile beside it and the one below start one picture pixel further.
    const rect food = chooser_theme_tile(1);
    ASSERT_TRUE(g.mouse_move(n * food.x2 + n - 1, n * food.y2 + n - 1));
    ASSERT_TRUE(g.click());
    ASSERT_TRUE(g.wait_for_screen(
        [&](const screenshot &s) {
            const screenshot picture = picture_of(s, n);
            return shows_board(picture) && shows_count(picture, 2);
        },
        STEP_LIMIT))
        << "the click did not choose jedzenie";
    EXPECT_EQ(g.quit_with_escape().describe(), "exit 0");
}

const chooser_scale_case CHOOSER_SCALE_CASES[] = {
    {"Three", {"--scale", "3"}, 3},
    {"Four", {"--scale", "4"}, 4},
    {"AutoOnA3840By2160Screen", {"--scale", "auto"}, 4},
};

INSTANTIATE_TEST_SUITE_P(Large, ChooserScale, testing::ValuesIn(CHOOSER_SCALE_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The player's own list in its per-user place.
// ---------------------------------------------------------------------------

struct own_list_case {
    const char *name;
    std::vector<std::string> args;
    const char *shown;
};
void PrintTo(const own_list_case &c, std::ostream *os) { *os << c.name; }

class OwnList : public testing::TestWithParam<own_list_case>
{
};

TEST_P(OwnList, IsPlayedWhenAskedForUnlessAListIsNamed)
{
    const own_list_case &c = GetParam();
    const scratch_dir home("odgadnij-data"); // for $XDG_DATA_HOME
    ASSERT_FALSE(home.path().empty());
    std::filesystem::create_directories(home.path() + "/odgadnij");
    std::ofstream(home.path() + "/odgadnij/wyrazy.txt") << "kaczka\n";
    game_options o = with_files(text("pszczoła\n"));
    o.args = c.args;
    o.extra_env = {"XDG_DATA_HOME=" + home.path()};
    game g(&shared_server(), o);
    ASSERT_TRUE(g.leave_intro());
    ASSERT_TRUE(start_round(g));
    EXPECT_TRUE(shows_word(g.last_shot(), c.shown));
    EXPECT_EQ(g.quit_with_escape().describe(), "exit 0");
}

const own_list_case OWN_LIST_CASES[] = {
    {"Asked", {"--user-words"}, "k____a"},
    {"NotAsked", {}, "p______a"},
    {"ListNamed", {"--user-words", "--words", "wyrazy.txt"}, "p______a"},
};

INSTANTIATE_TEST_SUITE_P(PerUser, OwnList, testing::ValuesIn(OWN_LIST_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The own list as a teacher's editor saved it, checked and played.
// ---------------------------------------------------------------------------

// The cases are every edition's (scenarios.h): the list in the player's
// data folder, checked by --check and played with --user-words.
class SavedList : public testing::TestWithParam<saved_list_case>
{
};

TEST_P(SavedList, IsCheckedAndPlayedInItsEncodingOrSetAsideForTheShippedOne)
{
    const saved_list_case &c = GetParam();
    const scratch_dir home("odgadnij-data"); // for $XDG_DATA_HOME
    ASSERT_FALSE(home.path().empty());
    const std::string own = home.path() + "/odgadnij/wyrazy.txt";
    if (c.a_folder) {
        std::filesystem::create_directories(own);
    } else {
        std::filesystem::create_directories(home.path() + "/odgadnij");
        std::ofstream(own, std::ios::binary) << c.bytes();
    }

    game_options check = with_files(text(std::string(SHIPPED_WORD) + "\n"));
    check.display = "-";
    check.args = {"--check", own};
    game checked(nullptr, check);
    EXPECT_EQ(checked.wait_exit(20s).describe(), "exit " + std::to_string(c.check_status));
    const std::string out = "\n" + checked.stdout_text();
    for (const std::string &line : c.check_lines)
        EXPECT_NE(out.find("\n" + line + "\n"), std::string::npos) << line << "\nin:" << out;

    game_options o = with_files(text(std::string(SHIPPED_WORD) + "\n"));
    o.args = {"--user-words"};
    o.extra_env = {"XDG_DATA_HOME=" + home.path()};
    game g(&shared_server(), o);
    ASSERT_TRUE(g.leave_intro());
    ASSERT_TRUE(start_round(g));
    EXPECT_TRUE(shows_word(g.last_shot(), shown_at_start(c.plays))) << "not " << c.plays;
    if (c.told_before.empty()) {
        EXPECT_EQ(g.stderr_text(), "");
        EXPECT_TRUE(g.xmessage_calls().empty());
    } else {
        // "{OWN}" in the ending stands for the list's path too.
        std::string told = c.told_before + own + c.told_after;
        const std::size_t at = told.find("{OWN}");
        if (at != std::string::npos)
            told.replace(at, 5, own);
        expect_player_told(g, told);
    }
    EXPECT_EQ(g.quit_with_escape().describe(), "exit 0");
}

INSTANTIATE_TEST_SUITE_P(Own, SavedList, testing::ValuesIn(saved_list_cases()),
                         case_name<testing::TestParamInfo<saved_list_case>>);

// ---------------------------------------------------------------------------
// The check of a list: no window, a report, and a status.
// ---------------------------------------------------------------------------

struct check_case {
    const char *name;
    file_spec list;
    file_spec assets;
    int status;
    std::vector<std::string> lines; // whole lines of the report
};
void PrintTo(const check_case &c, std::ostream *os) { *os << c.name; }

class CheckList : public testing::TestWithParam<check_case>
{
};

TEST_P(CheckList, ReportsWithoutAWindow)
{
    const check_case &c = GetParam();
    game_options o = with_files(c.list, c.assets);
    o.display = "-";
    o.args = {"--check", "wyrazy.txt"};
    game g(nullptr, o);
    EXPECT_EQ(g.wait_exit(20s).describe(), "exit " + std::to_string(c.status));
    const std::string out = "\n" + g.stdout_text();
    for (const std::string &line : c.lines)
        EXPECT_NE(out.find("\n" + line + "\n"), std::string::npos) << line << "\nin:" << out;
    EXPECT_EQ(g.stderr_text(), "");
    EXPECT_TRUE(g.xmessage_calls().empty());
}

const std::string TOO_WIDE(20, 'm');

const check_case CHECK_CASES[] = {
    {"PlayableAndNot",
     text("kotek\nkot\n" + TOO_WIDE + "\nmotyl\n"),
     real_assets(),
     0,
     {"Tych słów gra nie weźmie:", "  kot - za krótkie: 3 litery, a potrzeba co najmniej 5",
      "  " + TOO_WIDE + " - za szerokie: nie zmieści się na tablicy",
      "Słów w pliku: 4, do gry trafią 2 słowa.", "Gotowe: pozostałe słowa trafią do gry."}},
    {"NothingPlayable",
     text("kot\r\npies\r\n"),
     real_assets(),
     1,
     {"Słów w pliku: 2, do gry trafi 0 słów.",
      "Z tej listy nie da się grać: żadne słowo nie trafi do gry."}},
    {"NoList", no_file(), real_assets(), 1, {"Nie mogę otworzyć pliku wyrazy.txt"}},
    {"NoPackToMeasureWith",
     text(TOO_WIDE + "\n"),
     no_file(),
     0,
     {"Uwaga: bez pliku elementy.dat nie sprawdzam, czy słowa zmieszczą się na tablicy.",
      "Gotowe: wszystkie słowa trafią do gry."}},
};

INSTANTIATE_TEST_SUITE_P(Check, CheckList, testing::ValuesIn(CHECK_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

// The check reads the theme file beside it, so that it tells a shipped
// word's set as the game will play it: autobus and chips hold the letters
// of ó-u and ch-h, but their data leaves them out.  It reads the notes
// beside it too, and tells why each word of a set is spelled so.
TEST(CheckList, TellsTheSetsOfTheShippedWordsByTheThemeFile)
{
    game_options o =
        with_files(text("ulica\nautobus\nchips\nkebab\nsamochód\nzupełnie\n"), real_assets());
    o.more_files = {{"wyrazy-tematy.tsv", copy_of(source_path("data/wyrazy-tematy.tsv"))},
                    {"wyrazy-uwagi.tsv", copy_of(source_path("data/wyrazy-uwagi.tsv"))}};
    o.display = "-";
    o.args = {"--check", "wyrazy.txt"};
    game g(nullptr, o);
    EXPECT_EQ(g.wait_exit(20s).describe(), "exit 0");
    const std::string out = "\n" + g.stdout_text();
    for (const std::string line :
         {"  ó-u - 3 słowa: ulica (u na początku wyrazu), samochód (ó wymienia się na o: samochód "
          "– samochody), zupełnie",
          "  ch-h - 1 słowo: samochód (ch niewymienne – trzeba zapamiętać)",
          "  Poza zestawem, bo tu nie ma wyboru pisowni: autobus (ó-u), chips (ch-h)"})
        EXPECT_NE(out.find("\n" + line + "\n"), std::string::npos) << line << "\nin:" << out;
}

// After every round of a spelling set, won or lost, the word's note stands
// under the board until the next round starts, clear of the outcome, the
// shown word and the rating; the bare game never shows one.
constexpr std::uint32_t note_white = 0xEEEEEE;
const std::vector<placed_text> PSZCZOLA_NOTE = {
    {"sz po p - wyjątek, choć po p zwykle piszemy rz", NOTE}}; // the font has no dash

bool shows_note(const screenshot &s)
{
    return shows_text(s, NOTE_LINE, note_white, PSZCZOLA_NOTE) &&
           s.all(UPPER_NOTE_LINE, dark_green);
}

bool shows_no_note(const screenshot &s)
{
    return s.all(NOTE_LINE, dark_green) && s.all(UPPER_NOTE_LINE, dark_green);
}

TEST(SpellingNote, StandsAfterAWonAndALostRoundOfASetUntilTheNextStarts)
{
    game_options o = with_files(text("pszczoła\n"), real_assets());
    o.more_files = {{"wyrazy-tematy.tsv", copy_of(source_path("data/wyrazy-tematy.tsv"))},
                    {"wyrazy-uwagi.tsv", copy_of(source_path("data/wyrazy-uwagi.tsv"))}};
    o.args = {"--theme", "rz-ż"};
    game g(&shared_server(), o);
    ASSERT_TRUE(g.leave_intro());
    ASSERT_TRUE(win_round(g));
    // The outcome and the note come in one drawing of the board.
    EXPECT_TRUE(text_shown(g.last_shot(), NOTE_LINE, note_white, PSZCZOLA_NOTE));
    EXPECT_TRUE(shows_word(g.last_shot(), "pszczoła"));
    // Still there on the idle board; gone once the next round is in play.
    // (3 s: the won round's sound and the board offering the next round.)
    ASSERT_TRUE(g.wait_for_screen(shows_space_to_start, STEP_LIMIT));
    EXPECT_TRUE(shows_note(g.last_shot()));
    ASSERT_TRUE(start_round(g));
    EXPECT_TRUE(shows_no_note(g.last_shot()));
    // 5 s: eleven typed misses and the lost round's drawing, under load.
    ASSERT_TRUE(g.type(ELEVEN_MISSES) && g.wait_for_screen(shows_hanged, STEP_LIMIT));
    EXPECT_TRUE(text_shown(g.last_shot(), NOTE_LINE, note_white, PSZCZOLA_NOTE));
    EXPECT_TRUE(shows_word(g.last_shot(), "pszczoła")) << "the word the child reads";
    ASSERT_TRUE(g.wait_for_screen(shows_space_to_start, STEP_LIMIT));
    EXPECT_TRUE(shows_note(g.last_shot()));
    g.hold_key("Escape", 300ms);
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
}

TEST(SpellingNote, TheBareGameShowsNone)
{
    game_options o = with_files(text("pszczoła\n"), real_assets());
    o.more_files = {{"wyrazy-tematy.tsv", copy_of(source_path("data/wyrazy-tematy.tsv"))},
                    {"wyrazy-uwagi.tsv", copy_of(source_path("data/wyrazy-uwagi.tsv"))}};
    game g(&shared_server(), o);
    ASSERT_TRUE(g.leave_intro());
    ASSERT_TRUE(win_round(g));
    EXPECT_TRUE(shows_no_note(g.last_shot()));
    ASSERT_TRUE(lose_round(g));
    EXPECT_TRUE(shows_no_note(g.last_shot()));
    g.hold_key("Escape", 300ms);
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
}

} // namespace
