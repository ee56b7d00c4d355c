// The record of a game: what each round's end writes, in order, and the new
// game that clears it.
#include <vector>

#include "board_fixture.h"
#include "game_record.h"
#include "letters.h"
#include "outcomes.h"
#include "round_timer.h"

// Type one key and run the steps of one pass that judge it.
static void type(int code)
{
    // The key has to be read before the word is scanned, and the word scanned before a miss can be
    // judged; the two checks for the end of the round come last, once the counts are settled.
    queue_key(code);
    read_letter_key();
    scan_word();
    check_miss();
    check_solved();
    check_hanged();
}

// Let the time bar run out.
static void run_out_of_time()
{
    time_limit = 10;
    // The round ends on the last column; the bound stops the loop if it does not.
    for (int n = 0; n < TIME_BAR_COLUMNS && round_active(); n++) {
        // An erased column sets tick_count back to 0, so it is pushed past the limit again on
        // every pass: 11 against 10.
        tick_count = time_limit + 1;
        update_round_timer();
    }
}

struct record_case {
    const char *what;
    const char *word;
    std::vector<int> keys; // code points, as the keyboard gives them
    bool time_runs_out;    // after the keys
    int seconds;           // on the game's clock, between the start and the end
    round_outcome outcome;
    std::vector<std::string> wrong_letters;
};

class GameRecordTest : public BoardTest
{
};

TEST_F(GameRecordTest, EachRoundsEndRecordsItsWordOutcomeWrongLettersAndSeconds)
{
    const std::vector<record_case> cases = {
        {"won, a wrong letter typed twice and keys of no letter",
         "kasza",
         {'x', '1', 'a', 'x', 'a', 's', 'z'},
         false,
         12,
         ROUND_WON,
         {"x", "x"}},
        {"lost by the gallows",
         "kasza",
         {'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'l', 'm'},
         false,
         40,
         ROUND_HANGED,
         {"b", "c", "d", "e", "f", "g", "h", "i", "j", "l", "m"}},
        {"lost by time, Polish letters among the wrong ones",
         "żabka",
         {0x142, 'a', 0xF3, 0x119, 'k'},
         true,
         31,
         ROUND_TIMED_OUT,
         {"ł", "ó", "ę"}},
        {"lost by time, nothing typed", "pszczoła", {}, true, 30, ROUND_TIMED_OUT, {}},
    };
    for (const record_case &c : cases) {
        // SetUp runs again for each case, as the check for exactly one recorded round needs an
        // empty record to start from.
        SetUp();
        start_test_round(c.word);
        // Moved after the round has started, so the time between start and end is the case's
        // seconds. Multiplying before dividing keeps the integer division from losing part of
        // them.
        game_ticks += c.seconds * 1000 / TICK_MS;
        for (int code : c.keys)
            type(code);
        if (c.time_runs_out)
            run_out_of_time();
        ASSERT_FALSE(round_active()) << c.what;
        ASSERT_EQ(recorded_rounds().size(), 1u) << c.what;
        const played_round &r = recorded_rounds().front();
        EXPECT_EQ(r.word, c.word) << c.what;
        EXPECT_EQ(r.outcome, c.outcome) << c.what;
        EXPECT_EQ(r.wrong_letters, c.wrong_letters) << c.what;
        EXPECT_EQ(r.seconds, c.seconds) << c.what;
    }
}

TEST_F(GameRecordTest, RoundsFollowInTheirOrderAndANewGameClearsThem)
{
    // Nine stars, so the three results move the count to 10, back to 9 and to 10 again: win,
    // time-out, win. The end of the game is not checked in between, so the first tenth star does
    // not stop the play.
    set_stars(9);
    start_test_round("kasza");
    type('a');
    type('s');
    type('z');
    start_test_round("banan");
    type('x');
    run_out_of_time();
    start_test_round("mleko");
    for (int code : {'l', 'e', 'k'})
        type(code);
    ASSERT_EQ(star_count(), 10);
    std::vector<std::string> words;
    std::vector<round_outcome> outcomes;
    for (const played_round &r : recorded_rounds()) {
        words.push_back(r.word);
        outcomes.push_back(r.outcome);
    }
    EXPECT_EQ(words, (std::vector<std::string>{"kasza", "banan", "mleko"}));
    EXPECT_EQ(outcomes, (std::vector<round_outcome>{ROUND_WON, ROUND_TIMED_OUT, ROUND_WON}));

    key[KEY_T] = 1; // play again
    const bool quit = check_game_end();
    // Released before the assertion, which leaves the test on failure and would otherwise leave
    // the key held for later tests.
    key[KEY_T] = 0;
    ASSERT_FALSE(quit);
    EXPECT_TRUE(recorded_rounds().empty());
    start_test_round("kasza");
    type('q');
    run_out_of_time();
    ASSERT_EQ(recorded_rounds().size(), 1u);
    EXPECT_EQ(recorded_rounds().front().wrong_letters, std::vector<std::string>{"q"});
}
