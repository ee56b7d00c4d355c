// The words that come back: the schedule as a table of games and rounds, the
// file's text read back, and a damaged file set aside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform.h"
#include "review_record.h"
#include "test_files.h"

// A history, one step a character: 'G' a new game, 'L' the word lost,
// 'W' the word won, 'o' a round of another word, won.
static review_record play(const std::string &history)
{
    review_record record;
    for (char step : history) {
        if (step == 'G')
            review_game_started(record);
        else
            review_round_ended(record, step == 'o' ? "inne" : "ogórek", step == 'L');
    }
    return record;
}

struct schedule_case {
    const char *history;
    bool under_review; // the word comes back
    long long due;     // from this round on (0: learnt)
    bool due_next;     // the next round may be it
    int misses;
};

TEST(ReviewSchedule, MissedWordComesBackAfterGrowingGapsUntilWonInTwoGames)
{
    const schedule_case cases[] = {
        {"Gooo", false, 0, false, 0},         // never missed: not in the record
        {"GL", true, 4, false, 1},            // lost in round 1: back in round 4
        {"GLo", true, 4, false, 1},           //
        {"GLoo", true, 4, true, 1},           // round 4 is next: its turn
        {"GLooW", true, 12, false, 1},        // won once: 8 rounds later
        {"GLooWW", true, 25, false, 1},       // won again in the same game: still one game
        {"GLooWGW", false, 0, false, 1},      // won in a second game: learnt
        {"GLooWGo", true, 12, false, 1},      //
        {"GLooWGoL", true, 9, false, 2},      // lost again: from the start
        {"GLooWGoLGWGW", false, 0, false, 2}, // won in two more games: learnt
        {"GLGWGW", false, 0, false, 1},       // won in two games after the loss: learnt
        {"GLGWGWGL", true, 7, false, 2},      // a learnt word missed again comes back
        {"GLWoooooooooooooooooooooo", true, 10, true, 1}, // overdue stays due
    };
    for (const schedule_case &c : cases) {
        const review_record record = play(c.history);
        const auto found = record.words.find("ogórek");
        SCOPED_TRACE(c.history);
        if (c.misses == 0) {
            EXPECT_EQ(found, record.words.end());
            continue;
        }
        ASSERT_NE(found, record.words.end());
        EXPECT_EQ(under_review(found->second), c.under_review);
        EXPECT_EQ(found->second.due_round, c.due);
        EXPECT_EQ(review_due(record, found->second), c.due_next);
        EXPECT_EQ(found->second.misses, c.misses);
        EXPECT_EQ(words_under_review(record).size(), c.under_review ? 1u : 0u);
        EXPECT_EQ(words_due(record).size(), c.due_next ? 1u : 0u);
    }
}

TEST(ReviewSchedule, SoonestDueFirst)
{
    review_record record;
    review_game_started(record);
    review_round_ended(record, "żaba", true);
    review_round_ended(record, "chleb", true);
    review_round_ended(record, "żaba", false); // round 3: żaba next due in round 11
    EXPECT_EQ(words_under_review(record), (std::vector<std::string>{"chleb", "żaba"}));
    EXPECT_TRUE(words_due(record).empty());
    for (int n = 0; n < 2; n++)
        review_round_ended(record, "inne", false);
    EXPECT_EQ(words_due(record), std::vector<std::string>{"chleb"});
}

TEST(ReviewFile, TextReadsBackAndDamageIsRefused)
{
    const review_record record = play("GLooWGLoW");
    review_record back;
    ASSERT_TRUE(read_review_text(review_text(record), back));
    EXPECT_EQ(review_text(back), review_text(record));
    EXPECT_EQ(back.rounds, 7);
    EXPECT_EQ(back.games, 2);

    const std::string good = review_text(record);
    const std::string damaged[] = {
        "",
        "odgadnij-powtorki 2\nrundy\t1\ngry\t1\n",            // a later version
        good.substr(0, good.size() - 3),                      // cut short
        "odgadnij-powtorki 1\nrundy\t1\ngry\tx\n",            // not a number
        "odgadnij-powtorki 1\nrundy\t1\ngry\t1\nlas\t1\t2\n", // a word's numbers missing
        std::string("odgadnij-powtorki 1\nrundy\t1") + '\0' + "\ngry\t1\n", // a stray byte
    };
    for (const std::string &text : damaged) {
        review_record kept = record;
        EXPECT_FALSE(read_review_text(text, kept)) << text;
        EXPECT_EQ(review_text(kept), good); // nothing read is kept
    }
}

TEST(ReviewFile, DamagedFileIsSetAsideAndNothingElseLost)
{
    scratch_dir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string path = dir.path() + "/powtorki.txt";
    const std::string own_list = dir.path() + "/wyrazy.txt";
    {
        std::ofstream(own_list) << "ogórek\n";
    }

    review_record record;
    std::string message;
    EXPECT_TRUE(load_review_file(path, record, message)); // none yet: empty
    EXPECT_TRUE(record.words.empty());
    ASSERT_TRUE(save_review_file(path, play("GL")));
    EXPECT_TRUE(load_review_file(path, record, message));
    EXPECT_EQ(record.words.count("ogórek"), 1u);

    {
        std::ofstream(path, std::ios::binary) << "odgadnij-powtorki 1\nśmieci\n";
    }
    for (int n = 1; n <= 2; n++) {
        EXPECT_FALSE(load_review_file(path, record, message));
        EXPECT_TRUE(record.words.empty());
        const std::string aside = path + ".uszkodzony" + (n > 1 ? "-2" : "");
        EXPECT_NE(message.find("Odłożyłem go jako " + aside), std::string::npos) << message;
        EXPECT_EQ(read_file(aside), "odgadnij-powtorki 1\nśmieci\n");
        EXPECT_FALSE(file_exists(path.c_str()));
        {
            std::ofstream(path, std::ios::binary) << "odgadnij-powtorki 1\nśmieci\n";
        }
    }
    EXPECT_EQ(read_file(own_list), "ogórek\n");
    ASSERT_TRUE(save_review_file(path, play("GL")));
    EXPECT_TRUE(load_review_file(path, record, message));
}
