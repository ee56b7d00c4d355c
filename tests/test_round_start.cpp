// The word list on the board: the draw of a round's word, a list spoilt
// during a run, the count and the round start.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "board_fixture.h"
#include "game_messages.h"
#include "round_start.h"
#include "word_files.h"
#include "words.h"
#include "words_in_play.h"

TEST_F(WordFileTest, DrawWordSetsTheNumberAndTheWordInPlay)
{
    put(lines_of(DRAW_LIST));
    enter_dir(dir);
    count_words();
    ASSERT_EQ(counted_words(), static_cast<int>(DRAW_LIST.size()));
    std::srand(3);
    std::set<std::string> this_cycle;
    for (int i = 0; i < 20; i++) {
        draw_word();
        ASSERT_GE(word_number(), 1);
        ASSERT_LE(word_number(), counted_words());
        EXPECT_EQ(target_word(), DRAW_LIST[word_number() - 1]);
        EXPECT_TRUE(is_playable(target_word(), board_room()));
        // The run remembers its words: the four playable ones come in turn.
        if (i % 4 == 0)
            this_cycle.clear();
        EXPECT_TRUE(this_cycle.insert(target_word()).second) << "again: " << target_word();
    }
}

// A pattern for the whole of a death test's stderr: the game's line with
// this message and nothing more, so that a sanitizer's report after it (a
// leak found at exit also ends the process with status 1) fails the test.
static std::string only_the_line(const std::string &message)
{
    std::string pattern = "^odgadnij: ";
    for (char c : message) {
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern + "\n$";
}

using messages::NO_PLAYABLE_WORD;
using messages::NO_WORD_FILE;

struct lost_list_case {
    const char *name;
    const char *bytes; // nullptr: the list is gone
    int count;         // what count_words found at start-up
    const char *message;
};

// A list spoilt during a run ends the game with a message instead of hanging.
TEST_F(WordFileTest, DrawEndsTheGameWhenTheListCanNoLongerGiveAWord)
{
    static const lost_list_case cases[] = {
        {"list gone", nullptr, 3, NO_WORD_FILE},
        {"list emptied", "", 5, NO_PLAYABLE_WORD},
        {"only unplayable words left", "kot łąka 12345\n", 3, NO_PLAYABLE_WORD},
        {"playable word only past the count", "kot łąka 12345 kotek\n", 3, NO_PLAYABLE_WORD},
        {"nothing was counted", "kotek\n", 0, NO_PLAYABLE_WORD},
    };
    enter_dir(dir);
    for (const lost_list_case &c : cases) {
        std::string counted;
        for (int i = 0; i < c.count; i++)
            counted += "kotek\n";
        put(counted);
        count_words();
        std::filesystem::remove("wyrazy.txt");
        if (c.bytes)
            put(c.bytes);
        // The alarm turns a hang into a failure.
        EXPECT_EXIT((alarm(20), draw_word()), testing::ExitedWithCode(1), only_the_line(c.message))
            << c.name;
    }
}

// ---------------------------------------------------------------------------
// What the board shows.
// ---------------------------------------------------------------------------

// Would printing this text again change no pixel of the bitmap?  Then the
// bitmap already shows exactly this text there.
static bool shows_text(BITMAP *bmp, FONT *f, board_point at, bool centred, int color, int bg,
                       const std::string &text)
{
    BITMAP *copy = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    blit(bmp, copy, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    if (centred)
        textprintf_centre_ex(copy, f, at.x, at.y, color, bg, "%s", text.c_str());
    else
        textprintf_ex(copy, f, at.x, at.y, color, bg, "%s", text.c_str());
    bool same = true;
    for (int y = 0; y < SCREEN_HEIGHT && same; y++)
        for (int x = 0; x < SCREEN_WIDTH && same; x++)
            same = getpixel(copy, x, y) == getpixel(bmp, x, y);
    destroy_bitmap(copy);
    return same;
}

// The board as the intro leaves it, working inside a scratch directory.
class RoundStartTest : public BoardTest
{
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        enter_dir(dir);
    }
    temp_dir dir;
};

TEST_F(RoundStartTest, CountShowsTheNumberOfWordsInTheFile)
{
    put_file(dir, "wyrazy.txt", "kot pies\nmysz\r\n");
    fill(back_buffer, WORD_AREA, color_grey);
    count_words();
    EXPECT_EQ(counted_words(), 3);
    EXPECT_EQ(target_word(), "mysz");
    EXPECT_TRUE(shows_text(back_buffer, game_font(), WORD_COUNT_CENTRE, true, color_dark_grey,
                           color_transparent, "Haseł w zbiorze: 3"));
    EXPECT_FALSE(shows_text(back_buffer, game_font(), WORD_COUNT_CENTRE, true, color_dark_grey,
                            color_transparent, "Haseł w zbiorze: 4"));
}

TEST_F(RoundStartTest, RoundStartShowsTheFreshBoardWithTheWordInOneFrame)
{
    put_file(dir, "wyrazy.txt", "pszczoła\n");
    count_words();
    // The last game's round 14 and a key typed before the round.
    textprintf_ex(back_buffer, game_font(), ROUND_COUNTER_AT.x, ROUND_COUNTER_AT.y, color_dark_grey,
                  color_grey, "%d   ", 14);
    queue_key('a');

    start_round();

    EXPECT_EQ(word_number(), 1);
    EXPECT_EQ(target_word(), "pszczoła");
    EXPECT_EQ(shown_word(), "p______a");
    EXPECT_EQ(revealed_count(), 0);
    EXPECT_EQ(round_count(), 1);
    EXPECT_FALSE(keypressed());

    // Everything reached the screen.
    for (int y = TIME_BAR_FULL.y1; y <= TIME_BAR_FULL.y2; y++) {
        for (int x = TIME_BAR_FULL.x1; x <= TIME_BAR_FULL.x2; x++)
            ASSERT_EQ(getpixel(screen, x, y), color_red) << x << "," << y;
        EXPECT_EQ(getpixel(screen, TIME_BAR_STRIP.x2, y), color_black);
    }
    EXPECT_TRUE(shows_text(screen, game_font(), WORD_NUMBER_AT, false, color_dark_grey, color_grey,
                           "1   "));
    EXPECT_TRUE(shows_text(screen, game_font(), ROUND_COUNTER_AT, false, color_dark_grey,
                           color_grey, "1   "));
    EXPECT_TRUE(shows_text(screen, game_font(), ROUND_PROMPT_CENTRE, true, color_dark_grey,
                           color_transparent, "Odgadnij to hasło"));
    EXPECT_TRUE(shows_text(screen, large_font(), WORD_CENTRE, true, color_dark_green,
                           color_transparent, "p______a"));
    int green = 0;
    for (int y = WORD_AREA.y1; y <= WORD_AREA.y2; y++)
        for (int x = WORD_AREA.x1; x <= WORD_AREA.x2; x++)
            green += getpixel(screen, x, y) == color_dark_green;
    EXPECT_GT(green, 0);
}

struct width_case {
    const char *word;
    bool played;
};

// The twenty-letter cap alone let a word of wide letters run off the word
// area: with the real font, what does not fit is never played.
TEST_F(RoundStartTest, WordsWiderThanTheWordAreaAreNeverPlayed)
{
    static const width_case cases[] = {
        {"mmmmmmmmmmmmmmmmmmmm", false}, // twenty wide letters
        {"wwwwwwwwwwwwwwwwwwww", false},
        {"mmmmmmmmmmmmmmmmm", false},   // fewer letters, still too wide
        {"iiiiiiiiiiiiiiiiiiii", true}, // twenty narrow ones fit
        {"bezpieczeństwo", true},       // the widest of the shipped list
        {"kotek", true},
    };
    put_file(dir, "wyrazy.txt", "kotek\n");
    require_word_list(); // measures words with the board's font from now on
    for (const width_case &c : cases) {
        const int whole = text_length(large_font(), c.word);
        int wide = 0;
        const int shown = text_length(large_font(), make_shown_word(c.word, wide).c_str());
        EXPECT_EQ(whole <= 568 && shown <= 568, c.played) << c.word << " " << whole << " " << shown;
        EXPECT_EQ(is_playable(c.word, board_room()), c.played) << c.word;
    }
    put_file(dir, "wide.txt", "mmmmmmmmmmmmmmmmmmmm wwwwwwwwwwwwwwwwwwww\n");
    EXPECT_EQ(check_word_list("wide.txt", board_room()), LIST_NO_PLAYABLE_WORD);
}
