// The summary of a game: its lines from the game record, a table of games,
// and its entry in wyniki.txt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_summary.h"
#include "platform.h"
#include "test_files.h"

namespace
{

struct summary_case {
    const char *what;
    std::vector<played_round> rounds;
    int seconds;           // the game's
    std::vector<int> sets; // spelling sets in play, by name
    std::vector<std::string> lines;
};

// Looks the set up by name, so the cases do not depend on its number.
int group(const char *name) { return find_word_group(name); }

} // namespace

TEST(GameSummary, LostAndMissedWordsWithTheirWrongLettersRoundsTimeAndSets)
{
    const played_round clean{"pszczoła", ROUND_WON, {}, 20};
    // The lines are compared whole, so a heading with no words under it must be missing, not
    // empty. A won word is listed when it had wrong letters, and a lost word without any gets no
    // list after it. Time is split at a minute: 109 s gives 1 min 49 s. In the ó-u case ogórek
    // counts 2 errors, since u was typed twice and a is outside the set; the e typed in góra adds
    // none.
    const summary_case cases[] = {
        {"every word clean",
         {clean, clean},
         40,
         {},
         {"Rundy: 2, czas gry: 40 s, nieodgadnięte: 0",
          "Każde słowo odgadnięte bez jednego błędu!"}},
        {"lost and missed, in the order played",
         {{"ogórek", ROUND_HANGED, {"u", "a"}, 50},
          {"żaba", ROUND_WON, {"rz"}, 9},
          clean,
          {"chleb", ROUND_TIMED_OUT, {}, 30}},
         109,
         {},
         {"Rundy: 4, czas gry: 1 min 49 s, nieodgadnięte: 2", "Nieodgadnięte słowa:",
          "  ogórek – wpisano: u, a", "  chleb", "Odgadnięte z błędami:", "  żaba – wpisano: rz"}},
        {"a spelling set: its letters' errors counted",
         {{"ogórek", ROUND_HANGED, {"u", "a", "u"}, 50},
          {"góra", ROUND_WON, {"e"}, 10},
          {"kura", ROUND_WON, {}, 10}},
         70,
         {group("ó-u")},
         {"Rundy: 3, czas gry: 1 min 10 s, nieodgadnięte: 1", "Nieodgadnięte słowa:",
          "  ogórek – wpisano: u, a, u", "Odgadnięte z błędami:", "  góra – wpisano: e",
          "Zestaw ó-u: 2 błędy w tych literach (ogórek)"}},
        {"two sets, one without an error",
         {{"chmura", ROUND_WON, {"h"}, 5}, {"rzeka", ROUND_WON, {}, 5}},
         10,
         {group("rz-ż"), group("ch-h")},
         {"Rundy: 2, czas gry: 10 s, nieodgadnięte: 0",
          "Odgadnięte z błędami:", "  chmura – wpisano: h", "Zestaw rz-ż: 0 błędów w tych literach",
          "Zestaw ch-h: 1 błąd w tych literach (chmura)"}},
    };
    for (const summary_case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(game_summary(c.rounds, c.seconds, c.sets, nullptr), c.lines);
    }
}

TEST(GameSummary, ResultsFileIsNotepadTextAddedGameByGame)
{
    scratch_dir dir;
    ASSERT_FALSE(dir.path().empty());
    // Nothing in this test makes the odgadnij folder, so adding the first entry has to cope with
    // its absence.
    const std::string path = dir.path() + "/odgadnij/wyniki.txt";
    const std::string first =
        results_entry({"Rundy: 1", "  ogórek – wpisano: u"}, "2027-01-05 08:15");
    EXPECT_EQ(first, "Gra z 2027-01-05 08:15\r\nRundy: 1\r\n  ogórek – wpisano: u\r\n\r\n");
    ASSERT_TRUE(add_to_results(path, first));
    // The same text again must be appended, not taken for a duplicate or written over the first.
    ASSERT_TRUE(add_to_results(path, first));
    EXPECT_EQ(read_file(path), "\xEF\xBB\xBF" + first + first); // one mark, at the start
}
