// End-to-end tests of the words a run plays: no word comes twice until every
// word of the list has been played, and a list as big as the whole Polish
// dictionary plays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "big_word_list.h"
#include "play.h"

using namespace e2e;

namespace
{

// Five playable words whose shown words differ: each has a first letter of
// its own.
constexpr char FIVE_WORDS[] = "kotek\nmotyl\nrybka\nżabka\npszczoła\n";
// Eleven keys, each a miss in all five words.
constexpr char MISSES_IN_ALL[] = "dfghijnuvwx";

TEST(WordsOfARun, FiveRoundsOnAListOfFivePlayFiveDifferentWordsThenTheListStartsOver)
{
    game g(&shared_server(), with_files(text(FIVE_WORDS)));
    ASSERT_TRUE(g.leave_intro());
    // The shown word of each round as the window shows it at the round's start.
    std::vector<screenshot> shown;
    for (int round = 1; round <= 6; round++) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(start_round(g)) << "space did not start a round";
        shown.push_back(g.last_shot());
        ASSERT_TRUE(shown.back().any(WORD_AREA, dark_green)) << "no shown word";
        ASSERT_TRUE(g.type(MISSES_IN_ALL));
        ASSERT_TRUE(g.wait_for_screen(shows_loss, STEP_LIMIT))
            << "eleven misses did not end the round";
    }
    for (int a = 0; a < 5; a++)
        for (int b = a + 1; b < 5; b++)
            EXPECT_FALSE(same_pixels(shown[a], shown[b], WORD_AREA))
                << "rounds " << a + 1 << " and " << b + 1 << " showed the same word";
    // The sixth round starts the list over, with any word but the fifth.
    EXPECT_FALSE(same_pixels(shown[5], shown[4], WORD_AREA)) << "the fifth word came again";
    int earlier = 0;
    for (int a = 0; a < 4; a++)
        earlier += same_pixels(shown[5], shown[a], WORD_AREA);
    EXPECT_EQ(earlier, 1) << "the sixth round showed no word of the first four";
}

// The list is streamed at each round and never held: one of 4.3 million
// words is counted on the board and plays like any other.  How long that
// takes is for the benchmark (bench/startup_bench.sh); the limits here only
// keep a hung game from waiting for ever, ample for a sanitizer build.
TEST(WordsOfARun, AListOfFourMillionWordsIsCountedAndARoundWithOneOfThemIsWon)
{
    game g(&shared_server(), with_files(text(big_word_list())));
    ASSERT_TRUE(g.wait_for_intro(30s));
    ASSERT_TRUE(g.key("Return"));
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) {
            return shows_board(s) &&
                   shows_text(s, WORD_AREA, dark_grey,
                              {{"Haseł w zbiorze: " + std::to_string(BIG_LIST_WORDS), WORD_COUNT}});
        },
        60s))
        << "no board counting " << BIG_LIST_WORDS << " words";
    ASSERT_TRUE(start_round(g, 60s)) << "space did not start a round";
    ASSERT_TRUE(g.type(BIG_LIST_LETTERS));
    EXPECT_TRUE(g.wait_for_screen(shows_win, 10s)) << "typing every letter of the list won nothing";
}

// ---------------------------------------------------------------------------
// "Haseł w zbiorze": the bare game counts the list's entries; any option
// counts the words that will be played, and tells once of the others.
// ---------------------------------------------------------------------------

// Twelve entries, five of them playable.
constexpr char TWELVE_ENTRIES[] = "kotek\nkot\nmotyl\npies\nkot1ek\nzupka\nkoTek\ndom\nrzeka\n"
                                  "konstantynopolitańczykowianeczka\nlas\nżabka\n";
std::string left_out_message(const std::string &list)
{
    return "Z listy " + list +
           " do gry trafi 5 słów z 12, pozostałe pomijam: znak, który nie jest literą (1), "
           "wielka litera w środku słowa (1), mniej niż 5 liter (4), więcej niż 20 liter (1). "
           "Które to słowa, pokaże: odgadnij --check " +
           list;
}

struct count_case {
    const char *name;
    std::vector<std::string> args;
    const char *words; // wyrazy.txt, and lista.txt beside it
    int count;         // on the board
    std::string told;  // the message; "": none
};
void PrintTo(const count_case &c, std::ostream *os) { *os << c.name; }

class BoardCount : public ::testing::TestWithParam<count_case>
{
};

TEST_P(BoardCount, CountsEntriesInTheBareGameAndWordsToPlayWithAnOption)
{
    const count_case &c = GetParam();
    game_options o = with_files(text(c.words));
    o.more_files = {{"lista.txt", text(c.words)}};
    o.args = c.args;
    game g(&shared_server(), o);
    ASSERT_TRUE(g.leave_intro());
    // The board's first frame: a second measured on a loaded machine.
    EXPECT_TRUE(g.wait_for_screen(
        [&c](const screenshot &s) {
            return shows_board(s) &&
                   shows_text(s, WORD_AREA, dark_grey,
                              {{"Haseł w zbiorze: " + std::to_string(c.count), WORD_COUNT}});
        },
        STEP_LIMIT))
        << "the board does not count " << c.count;
    if (const char *dir = std::getenv("ODGADNIJ_SHOTS"))
        g.last_shot().save(std::string(dir) + "/count-" + c.name);
    g.hold_key("Escape", 300ms);
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
    if (c.told.empty())
        EXPECT_TRUE(g.xmessage_calls().empty()) << "a message the player did not need";
    else
        expect_player_told(g, c.told);
}

const count_case COUNT_CASES[] = {
    {"Bare", {}, TWELVE_ENTRIES, 12, ""},
    {"OwnList", {"-w", "lista.txt"}, TWELVE_ENTRIES, 5, left_out_message("lista.txt")},
    {"ShippedListWithAnOption", {"--mute"}, TWELVE_ENTRIES, 5, left_out_message("wyrazy.txt")},
    {"EveryWordPlayable", {"-w", "lista.txt"}, FIVE_WORDS, 5, ""},
};

INSTANTIATE_TEST_SUITE_P(WordsOfARun, BoardCount, ::testing::ValuesIn(COUNT_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
