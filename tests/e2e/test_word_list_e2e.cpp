// End-to-end tests of the words a run plays: no word comes twice until every
// word of the list has been played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
        ASSERT_TRUE(g.wait_for_screen(shows_loss, 5s)) << "eleven misses did not end the round";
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

} // namespace
