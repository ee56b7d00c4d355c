// End-to-end test of the word list the game ships, in the bare game: the
// whole list of data/wyrazy.txt counted on the board, and ten rounds of the
// words the bare game plays won by typing their hidden letters, to the
// rating and the replay prompt.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "play.h"

using namespace e2e;

// The limits: STEP_LIMIT for a round won by its typed letters (at most 73 ms
// seen with the machine loaded) and for the replay prompt after the tenth
// win's two seconds (1980 ms), QUIT_LIMIT for the farewell and the exit
// (979 ms).

namespace
{

// The list holds only words the game plays with --every-word
// (tools/word_list.py check), one a line, and the board counts each of them;
// the bare game draws only those with at most one Polish letter before the
// last.  Fewer would mean a list cut short.
constexpr std::size_t FEWEST_BARE_WORDS = 2000;

// The list's entries in their order: the word a round shows as number n is
// entry n.
std::vector<std::string> shipped_words()
{
    std::istringstream in(read_file(source_path("data/wyrazy.txt")));
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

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

// The bare game's rule: at most one Polish letter (two bytes) before the last.
bool bare_game_plays(const std::string &word)
{
    const std::vector<std::string> letters = letters_of(word);
    int polish = 0;
    for (std::size_t i = 0; i + 1 < letters.size(); i++)
        polish += letters[i].size() == 2;
    return polish <= 1;
}

// The word as a round starts it: its first and last letter, "_" between.
std::string shown_at_start(const std::vector<std::string> &letters)
{
    return letters.front() + std::string(letters.size() - 2, '_') + letters.back();
}

// The letters hidden at the start, each once.
std::string hidden_letters(const std::vector<std::string> &letters)
{
    std::set<std::string> seen;
    std::string hidden;
    for (std::size_t i = 1; i + 1 < letters.size(); i++) {
        if (seen.insert(letters[i]).second)
            hidden += letters[i];
    }
    return hidden;
}

TEST(ShippedList, TenRoundsOfItsWordsAreWonToTheRatingAndTheReplayPrompt)
{
    const std::vector<std::string> words = shipped_words();
    ASSERT_GE(std::count_if(words.begin(), words.end(), bare_game_plays),
              static_cast<std::ptrdiff_t>(FEWEST_BARE_WORDS));
    const int shipped = static_cast<int>(words.size());
    game g(&shared_server(), with_files(copy_of(source_path("data/wyrazy.txt"))));
    ASSERT_TRUE(g.leave_intro());
    EXPECT_TRUE(text_shown(g.last_shot(), WORD_AREA, dark_grey,
                           {{"Haseł w zbiorze: " + std::to_string(shipped), WORD_COUNT}}));

    for (int round = 1; round <= 10; round++) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(start_round(g)) << "space did not start a round";
        const screenshot started = g.last_shot();
        const std::optional<int> number = word_number(started, shipped);
        ASSERT_TRUE(number) << "no word number from 1 to " << shipped;
        const std::string &word = words[static_cast<std::size_t>(*number - 1)];
        SCOPED_TRACE("word " + std::to_string(*number) + ", " + word);
        EXPECT_TRUE(bare_game_plays(word)) << "a word the bare game's rule keeps out";
        const std::vector<std::string> letters = letters_of(word);
        ASSERT_TRUE(shows_word(started, shown_at_start(letters))) << "not the word of its number";
        EXPECT_TRUE(shows_round_counter(started, round));

        ASSERT_TRUE(g.type(hidden_letters(letters)));
        ASSERT_TRUE(g.wait_for_screen(shows_win, STEP_LIMIT))
            << "its hidden letters did not win it";
        EXPECT_TRUE(shows_word(g.last_shot(), word));
        EXPECT_TRUE(g.last_shot().all(GALLOWS_AREA, black)) << "a hidden letter was a miss";
        EXPECT_TRUE(has_star(g.last_shot(), round - 1)) << "no star in slot " << round - 1;
    }
    // The tenth win stays two seconds before the prompt.
    ASSERT_TRUE(g.wait_for_screen(shows_replay_prompt, STEP_LIMIT)) << "no replay prompt";
    const screenshot end = g.shot();
    EXPECT_TRUE(text_shown(end, RATING_LINE, dark_green, {{RATINGS[0], RATING}}));
    EXPECT_TRUE(shows_round_counter(end, 10));

    ASSERT_TRUE(g.key_down("n"));
    const bool farewell = g.wait_for_screen(shows_farewell_text, QUIT_LIMIT);
    g.key_up("n");
    EXPECT_TRUE(farewell) << "no \"...pa, pa\"";
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
}

} // namespace
