// Which sample each event of a round plays, heard through the sound seam.
#include <filesystem>
#include <functional>
#include <vector>

#include "board_fixture.h"
#include "letters.h"
#include "outcomes.h"
#include "round_start.h"
#include "round_timer.h"
#include "words.h"

// Checks samples by collecting what the sound seam reports to a listener and comparing the whole
// list, so order, repeats and extra samples all count. The table test builds a fresh round for
// each case and sets its scene before the listener is attached, so only the event itself is heard.
// The last test listens in the same way around the start of a round.
static std::vector<asset_entry> heard;
static void listen(asset_entry sample) { heard.push_back(sample); }

// Type one key and run the steps of one pass that may sound.
static void pass_with_key(int code)
{
    queue_key(code);
    read_letter_key();
    scan_word();
    check_miss();
    check_solved();
    check_hanged();
    update_round_timer();
}

struct sound_case {
    const char *event;
    const char *word;             // the round in play before the event
    std::function<void()> before; // sets the scene, unheard
    std::function<void()> event_step;
    // In playing order; empty means silence. For banan, shown as b___n, the letter a uncovers two
    // places, so two hits are expected.
    std::vector<asset_entry> expected;
};

class SoundTest : public BoardTest
{
protected:
    void TearDown() override { set_sample_listener(nullptr); }
};

TEST_F(SoundTest, EachEventPlaysItsOwnSampleAndNoOther)
{
    const auto nothing = [] {};
    // The inner lambda copies the code because it runs after this call has returned.
    const auto type = [](int code) { return [code] { pass_with_key(code); }; };
    const std::vector<sound_case> cases = {
        {"a key of no letter", "kasza", nothing, type('1'), {}},
        {"a hit", "kasza", nothing, type('s'), {ASSET_SND_KEY, ASSET_SND_HIT}},
        {"a hit on two places",
         "banan",
         nothing,
         type('a'),
         {ASSET_SND_KEY, ASSET_SND_HIT, ASSET_SND_HIT}},
        {"a miss", "kasza", nothing, type('e'), {ASSET_SND_KEY, ASSET_SND_MISS}},
        {"a Polish letter's miss", "kasza", nothing, type(0x105), {ASSET_SND_MISS}},
        {"the letter already shown", "kasza", type('s'), type('s'), {ASSET_SND_KEY}},
        {"the completing reveal wins",
         "kasza",
         [&] {
             // kasza starts as k___a; these two keys leave only the z hidden.
             pass_with_key('a');
             pass_with_key('s');
         },
         type('z'),
         {ASSET_SND_KEY, ASSET_SND_SOLVED}},
        {"the eleventh miss hangs",
         "kasza",
         [&] {
             // Repeating the same wrong letter costs a miss each time, so ten passes leave the
             // round one miss short of hanging.
             for (int i = 0; i < 10; i++)
                 pass_with_key('e');
         },
         type('e'),
         {ASSET_SND_KEY, ASSET_SND_MISS, ASSET_SND_HANGED}},
        {"the last column times out",
         "kasza",
         [] {
             for (int n = 1; n < 247; n++) // all but the last of the bar's 247 columns
                 count_time_column();
             time_limit = 10;
         },
         [] {
             // One tick past the limit of 10 makes a column due.
             tick_count = 11;
             update_round_timer();
         },
         {ASSET_SND_TIME_OUT}},
        {"a column that is not the last",
         "kasza",
         nothing,
         [] {
             time_limit = 10;
             tick_count = 11;
             update_round_timer();
         },
         {}},
    };
    for (const sound_case &c : cases) {
        // The framework calls this once per test, but all the cases share one test.
        SetUp();
        start_test_round(c.word);
        c.before();
        heard.clear();
        set_sample_listener(listen);
        c.event_step();
        set_sample_listener(nullptr);
        EXPECT_EQ(heard, c.expected) << c.event;
    }
}

TEST_F(SoundTest, ARoundStartsWithTheNewRoundSampleAlone)
{
    const std::string list = source_path("data/wyrazy.txt");
    const std::string here = std::filesystem::current_path().string();
    // The word list is opened by a relative name.
    std::filesystem::current_path(source_path("data"));
    // Must precede the round: with a count of zero the draw ends the process.
    count_words();
    heard.clear();
    set_sample_listener(listen);
    start_round();
    set_sample_listener(nullptr);
    std::filesystem::current_path(here);
    EXPECT_EQ(heard, std::vector<asset_entry>{ASSET_SND_NEW_ROUND});
}
