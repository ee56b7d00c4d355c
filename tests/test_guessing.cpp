// Typed letters, reveals, misses, outcomes and the score, run on the real
// board in memory.
#include <vector>

#include "board_fixture.h"
#include "letters.h"
#include "outcomes.h"
#include "round_timer.h"
#include "words.h"

// Type one key and run the letter steps of one pass of the main loop.
static void press(int code)
{
    // Stops short of check_solved and check_hanged, so a fully revealed word or an eleventh miss
    // stays in place for the test to look at; a test that wants the outcome calls them itself.
    queue_key(code);
    read_letter_key();
    scan_word();
    check_miss();
}

// ---------------------------------------------------------------------------
// Keys and letters.
// ---------------------------------------------------------------------------

struct key_case {
    int code;
    const char *typed; // nullptr: the key makes no letter
    // The last byte of the letter's UTF-8 form: ą is C4 85, so 0x85 is sought; a plain letter is
    // its own byte.
    int guess;
    bool clicks;
};

TEST(Keys, EachKeyMakesItsLetterAndSoughtByte)
{
    // The click goes by the low byte of the code, not by whether a letter is made: 0x17A ends in
    // 0x7A, the code of z, and clicks, 0x105 ends in 0x05 and does not, and 0x7F clicks without
    // making a letter.
    static const key_case cases[] = {
        {'a', "a", 0x61, true},     {'z', "z", 0x7A, true},
        {'{', "{", 0x7B, true},     {'~', "~", 0x7E, true},
        {0x7F, nullptr, 0, true},   {'A', nullptr, 0, false},
        {'1', nullptr, 0, false},   {' ', nullptr, 0, false},
        {13, nullptr, 0, false},    {27, nullptr, 0, false},
        {0, nullptr, 0, false},     {0x105, "ą", 0x85, false},
        {0x107, "ć", 0x87, false},  {0x119, "ę", 0x99, false},
        {0x142, "ł", 0x82, false},  {0x144, "ń", 0x84, false},
        {0x0F3, "ó", 0xB3, false},  {0x15B, "ś", 0x9B, false},
        {0x17A, "ź", 0xBA, true},   {0x17C, "ż", 0xBC, true},
        {0x179, "y", 0x79, true},   // Ź is judged by its low byte
        {0x17B, "{", 0x7B, true},   // and so is Ż
        {0x104, nullptr, 0, false}, // Ą: low byte 0x04
    };
    for (const key_case &c : cases) {
        // Both results start as q, so a key that makes no letter can be seen to leave them
        // untouched rather than clear them.
        std::string typed = "q";
        int guess = 0x71;
        const bool letter = letter_for_key(c.code, typed, guess);
        EXPECT_EQ(letter, c.typed != nullptr) << std::hex << c.code;
        EXPECT_EQ(typed, c.typed ? c.typed : "q") << std::hex << c.code;
        EXPECT_EQ(guess, c.typed ? c.guess : 0x71) << std::hex << c.code;
        EXPECT_EQ(key_clicks(c.code), c.clicks) << std::hex << c.code;
    }
}

// ---------------------------------------------------------------------------
// The reveal scan, key by key.
// ---------------------------------------------------------------------------

struct key_step {
    int code;
    const char *shown;
    int revealed;
    // Places the last letter has in the word, shown ones included: a in żabka gives 2 though it
    // opens one place. Typing it again gives 2 again, and so is no miss.
    int hits;
    // Running total for the round, raised when the letter has no place at all.
    int misses;
};

// A word with the keys typed into it one after another; each step builds on the one before. The
// start shows the first and last letters and one underscore for each hidden letter, so p______a
// has six places to open.
struct scan_case {
    const char *word;
    const char *start;
    std::vector<key_step> steps;
};

class ScanTest : public BoardTest
{
};

TEST_F(ScanTest, KeysRevealTheirPlacesOrCountMisses)
{
    const std::vector<scan_case> cases = {
        // A Polish letter inside: the shown word grows by a byte, later
        // reveals still land in their places.
        {"pszczoła",
         "p______a",
         {{'s', "ps_____a", 1, 1, 0},
          {'z', "psz_z__a", 3, 2, 0},
          {0x142, "psz_z_ła", 4, 1, 0},
          {'x', "psz_z_ła", 4, 0, 1},
          {'o', "psz_zoła", 5, 1, 1},
          {'c', "pszczoła", 6, 1, 1}}},
        // A Polish first letter; a letter typed twice; a wrong letter.
        {"żabka",
         "ż___a",
         {{'a', "ża__a", 1, 2, 0},
          {'a', "ża__a", 1, 2, 0},
          {'q', "ża__a", 1, 0, 1},
          {'b', "żab_a", 2, 1, 1},
          {'k', "żabka", 3, 1, 1}}},
        // A Polish last letter: typing it reveals nothing and is no miss.
        {"jabłoń",
         "j____ń",
         {{0x142, "j__ł_ń", 1, 1, 0},
          {'a', "ja_ł_ń", 2, 1, 0},
          {0x144, "ja_ł_ń", 2, 1, 0},
          {'b', "jabł_ń", 3, 1, 0},
          {'o', "jabłoń", 4, 1, 0}}},
        // A Polish letter right after the first one.
        {"pączek",
         "p____k",
         {{'e', "p___ek", 1, 1, 0},
          {0x105, "pą__ek", 2, 1, 0},
          {'c', "pąc_ek", 3, 1, 0},
          {'z', "pączek", 4, 1, 0}}},
        // One key, two hidden places.
        {"banan", "b___n", {{'n', "b_n_n", 1, 2, 0}, {'a', "banan", 3, 2, 0}}},
        // Keys that make no letter change nothing; "{" and Ź ("y") miss.
        {"kasza",
         "k___a",
         {{'A', "k___a", 0, 0, 0},
          {'1', "k___a", 0, 0, 0},
          {13, "k___a", 0, 0, 0},
          {'{', "k___a", 0, 0, 1},
          {0x179, "k___a", 0, 0, 2},
          {0x104, "k___a", 0, 0, 2},
          {'k', "k___a", 0, 1, 2},
          {'s', "k_s_a", 1, 1, 2}}},
    };
    for (const scan_case &c : cases) {
        // Starts the counts afresh too: pszczoła ends with one miss, yet the first step of żabka
        // expects none.
        start_test_round(c.word);
        ASSERT_EQ(shown_word(), c.start) << c.word;
        for (const key_step &s : c.steps) {
            press(s.code);
            const std::string where = std::string(c.word) + " after " + std::to_string(s.code);
            EXPECT_EQ(shown_word(), s.shown) << where;
            EXPECT_EQ(revealed_count(), s.revealed) << where;
            EXPECT_EQ(hit_count(), s.hits) << where;
            EXPECT_EQ(miss_count(), s.misses) << where;
        }
    }
}

TEST_F(ScanTest, NoKeyIsReadWhileNoWordIsInPlay)
{
    start_test_round("kasza");
    end_round(ROUND_WON);
    queue_key('s');
    read_letter_key();
    EXPECT_TRUE(keypressed()); // left for start_round to drop
    EXPECT_TRUE(typed_letter().empty());
}

// ---------------------------------------------------------------------------
// Lamps and the gallows.
// ---------------------------------------------------------------------------

TEST_F(ScanTest, RevealLightsGreenMissLightsRedAnyKeyDarkensBoth)
{
    start_test_round("kasza");
    press('s');
    EXPECT_EQ(pixel(GREEN_LAMP_SEED.x, GREEN_LAMP_SEED.y), color_green);
    EXPECT_EQ(pixel(RED_LAMP_SEED.x, RED_LAMP_SEED.y), color_dark_red);
    press('x');
    EXPECT_EQ(pixel(GREEN_LAMP_SEED.x, GREEN_LAMP_SEED.y), color_dark_green);
    EXPECT_EQ(pixel(RED_LAMP_SEED.x, RED_LAMP_SEED.y), color_red);
    // The 1 makes no letter and counts as neither hit nor miss, yet it still puts out the lamp lit
    // by the key before.
    press('1');
    EXPECT_EQ(pixel(GREEN_LAMP_SEED.x, GREEN_LAMP_SEED.y), color_dark_green);
    EXPECT_EQ(pixel(RED_LAMP_SEED.x, RED_LAMP_SEED.y), color_dark_red);
}

TEST_F(ScanTest, EachMissDrawsTheNextGallowsStage)
{
    start_test_round("kasza");
    // The letters b to m without k, which has a place in the word: eleven misses, one for each
    // drawing.
    const char wrong[] = "bcdefghijlm";
    for (int m = 1; m <= 11; m++) {
        press(wrong[m - 1]);
        ASSERT_EQ(miss_count(), m);
        if (m == 1) {
            BITMAP *base = create_sub_bitmap(sheet(), SHEET_GALLOWS_BASE.x, SHEET_GALLOWS_BASE.y,
                                             SHEET_GALLOWS_BASE.w, SHEET_GALLOWS_BASE.h);
            for (int y = 0; y < SHEET_GALLOWS_BASE.h; y++)
                for (int x = 0; x < SHEET_GALLOWS_BASE.w; x++)
                    ASSERT_EQ(pixel(GALLOWS_BASE_AT.x + x, GALLOWS_BASE_AT.y + y),
                              getpixel(base, x, y) & 0xFFFFFF);
            destroy_bitmap(base);
        } else {
            sheet_region stage = SHEET_FIRST_STAGE;
            // The base took the first miss, so miss 2 uses the first stage at offset 0 and miss 11
            // the tenth, nine strides along.
            stage.x += SHEET_STAGE_STRIDE * (m - 2);
            EXPECT_TRUE(shows_sprite(stage, GALLOWS_STAGE_AT.x, GALLOWS_STAGE_AT.y)) << m;
        }
    }
}

// ---------------------------------------------------------------------------
// Outcomes.
// ---------------------------------------------------------------------------

// Is there text of this colour in the message box?
static bool message_shown(int color) { return count_pixels(MESSAGE_BOX, color) > 20; }

// Solve the word of the round by typing its hidden letters.
static void solve(const char *word, std::vector<int> keys)
{
    start_test_round(word);
    for (int code : keys) {
        press(code);
        check_solved();
    }
}

TEST_F(ScanTest, SolvingTheWordWinsAStar)
{
    solve("kasza", {'a', 's', 'z'});
    EXPECT_EQ(star_count(), 1);
    // The end of the round puts the word number back to 0, the value for no word in play, and the
    // three places revealed are zeroed with it.
    EXPECT_EQ(word_number(), 0);
    EXPECT_EQ(revealed_count(), 0);
    EXPECT_FALSE(round_active());
    EXPECT_TRUE(typed_letter().empty());
    EXPECT_EQ(target_word(), "kasza"); // the solved word stays on the board
    EXPECT_TRUE(message_shown(color_green));
    EXPECT_TRUE(shows_sprite(SHEET_STAR, STAR_SLOT_X, STAR_SLOT_Y));
    EXPECT_TRUE(all_pixels(TOP_BAND, color_grey));
}

TEST_F(ScanTest, TheGallowsCompleteLosesTheRoundWithoutGoingBelowNoStars)
{
    start_test_round("kasza");
    // The eleven letters after the a are misses, so check_hanged ends the round on the m.
    for (char c : std::string("abcdefghijlm")) { // "a" first: the word partly guessed
        press(c);
        check_solved();
        check_hanged();
    }
    EXPECT_EQ(star_count(), 0);
    EXPECT_EQ(word_number(), 0);
    EXPECT_FALSE(round_active());
    // A loss empties the target word, while a win leaves it set.
    EXPECT_TRUE(target_word().empty());
    EXPECT_TRUE(message_shown(color_red));
    // The whole word alone, as on a freshly cleared area: nothing of "ka__a"
    // stays under it.
    BITMAP *alone = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    clear_to_color(alone, color_grey);
    textprintf_centre_ex(alone, large_font(), WORD_CENTRE.x, WORD_CENTRE.y, color_dark_green,
                         color_transparent, "%s", "kasza");
    int differing = 0;
    for (int y = WORD_AREA_INNER.y1; y <= WORD_AREA_INNER.y2; y++)
        for (int x = WORD_AREA_INNER.x1; x <= WORD_AREA_INNER.x2; x++)
            differing += getpixel(alone, x, y) != getpixel(back_buffer, x, y);
    destroy_bitmap(alone);
    EXPECT_EQ(differing, 0);
}

TEST_F(ScanTest, ALossTakesTheLastStarAndErasesItsSlot)
{
    set_stars(3);
    draw_board();
    // Checked here first, so that black in the slot later proves the star was erased and not
    // merely never drawn. Slots count from 0: the third star is two strides along.
    ASSERT_TRUE(shows_sprite(SHEET_STAR, STAR_SLOT_X + 2 * STAR_SLOT_STRIDE, STAR_SLOT_Y));
    start_test_round("kasza");
    lose_round(ROUND_HANGED);
    EXPECT_EQ(star_count(), 2);
    const int x = STAR_SLOT_X + 2 * STAR_SLOT_STRIDE; // 498
    EXPECT_TRUE(all_pixels({x, STAR_SLOT_Y, x + 19, STAR_SLOT_Y + 19}, color_black));
    EXPECT_TRUE(shows_sprite(SHEET_STAR, STAR_SLOT_X + STAR_SLOT_STRIDE, STAR_SLOT_Y));
}

TEST_F(ScanTest, AFourLetterWordNeverWins)
{
    // Both hidden letters of koza are opened, yet check_solved neither gives a star nor ends the
    // round: a word this short shows in full and stays in play.
    start_test_round("koza");
    press('o');
    press('z');
    check_solved();
    EXPECT_EQ(shown_word(), "koza");
    EXPECT_EQ(star_count(), 0);
    EXPECT_TRUE(round_active());
}

// ---------------------------------------------------------------------------
// The end of a game.
// ---------------------------------------------------------------------------

TEST(Ratings, RoundsChooseTheRatingAtEachBoundary)
{
    // Pairs of a round count and its rating, taken at both sides of each step: 10 is still rating
    // 0 and 11 already 1. The last rating has no upper end, which 500 stands for.
    static const int bounds[][2] = {{1, 0},  {10, 0}, {11, 1}, {15, 1}, {16, 2},
                                    {20, 2}, {21, 3}, {30, 3}, {31, 4}, {500, 4}};
    for (const auto &b : bounds)
        EXPECT_EQ(rating_index(b[0]), b[1]) << b[0] << " rounds";
}

// Does the rating line show exactly this text: the dark green pixels of its
// band where the text, centred on the rating's place in the game's font,
// puts its ink, and nowhere else?
static ::testing::AssertionResult rating_shown(const char *text)
{
    BITMAP *expected =
        create_bitmap_ex(bitmap_color_depth(back_buffer), back_buffer->w, back_buffer->h);
    clear_to_color(expected, color_grey);
    textprintf_centre_ex(expected, game_font(), RATING_CENTRE.x, RATING_CENTRE.y, color_dark_green,
                         -1, "%s", text);
    int differing = 0, ink = 0;
    const int y0 = RATING_CENTRE.y, y1 = RATING_CENTRE.y + text_height(game_font());
    for (int y = y0; y < y1 && y <= WORD_AREA_INNER.y2; y++)
        for (int x = WORD_AREA_INNER.x1; x <= WORD_AREA_INNER.x2; x++) {
            const bool wanted = (getpixel(expected, x, y) & 0xFFFFFF) == color_dark_green;
            ink += wanted;
            // Counts a pixel that lacks its ink and one that has ink where none belongs, so a
            // longer or shorter text fails as well.
            differing += wanted != (pixel(x, y) == color_dark_green);
        }
    destroy_bitmap(expected);
    // If the expected text put down no ink, an empty band would match it; such a comparison counts
    // as a failure.
    if (ink > 0 && differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differing << " of the rating line's pixels differ from \"" << text << "\" (" << ink
           << " pixels of ink)";
}

class GameEndTest : public BoardTest
{
protected:
    // The key table is Allegro's global one, and reset_game_state does not touch it: a key still
    // marked as held would answer check_game_end in a later test.
    void TearDown() override { key[KEY_N] = key[KEY_T] = key[KEY_ESC] = 0; }
};

TEST_F(GameEndTest, TheTenthStarShowsTheRatingAndNQuits)
{
    // The highest round count of each rating, and the first of the last.
    const struct {
        int rounds;
        const char *rating;
    } cases[] = {
        {10, "Genialny wynik - pozazdrościć"},
        {15, "No, nieźle - język polski dla Ciebie to pestka"},
        {20, "Wynik całkiem dobry choć mógłby być lepszy"},
        {30, "...ale nie ma co ukrywać - wynik kiepski "},
        {31, "to tak na zachętę bo powinna być raczej nagana"},
    };
    for (const auto &c : cases) {
        SetUp();
        set_stars(9);
        solve("kasza", {'a', 's', 'z'});
        ASSERT_EQ(star_count(), 10);
        while (round_count() < c.rounds)
            begin_round("kasza", 1);
        // Held before the call, since no keyboard driver is there to press it while check_game_end
        // runs; a true result means quit.
        key[KEY_N] = 1;
        EXPECT_TRUE(check_game_end()) << c.rounds << " rounds";
        key[KEY_N] = 0;
        EXPECT_TRUE(shows_sprite(SHEET_END_LEFT, END_LEFT_AT.x, END_LEFT_AT.y));
        EXPECT_TRUE(rating_shown(c.rating)) << c.rounds << " rounds";
    }
}

TEST_F(GameEndTest, TStartsANewGameOnAnEmptyBoard)
{
    set_stars(9);
    solve("kasza", {'a', 's', 'z'});
    while (round_count() < 12)
        begin_round("kasza", 1);
    key[KEY_T] = 1;
    // False means that play goes on, here with a new game, not that nothing happened: the counts
    // and the board below show the clearing.
    EXPECT_FALSE(check_game_end());
    EXPECT_EQ(star_count(), 0);
    EXPECT_EQ(round_count(), 0);
    EXPECT_EQ(word_number(), 0);
    EXPECT_EQ(hit_count(), 1);
    EXPECT_FALSE(round_active());
    EXPECT_TRUE(all_pixels(STAR_ROW, color_black));
    EXPECT_TRUE(all_pixels(WORD_AREA, color_grey));
}

TEST_F(GameEndTest, EscapeQuitsAndFewerStarsDoNothing)
{
    set_stars(9);
    EXPECT_FALSE(check_game_end());
    set_stars(10);
    key[KEY_ESC] = 1;
    EXPECT_TRUE(check_game_end());
}

// ---------------------------------------------------------------------------
// The round timer.
// ---------------------------------------------------------------------------

struct timer_case {
    const char *what;
    bool active;
    int limit, ticks, step;      // before the timer step
    int step_after, ticks_after; // after it
    bool timed_out;
};

TEST_F(ScanTest, TheTimerErasesAColumnOnlyWhenItsTicksHaveRunOut)
{
    // A column goes when the count is above the limit, not at it: 30 of 30 waits, 31 erases one
    // and puts the count back to 0. At step 246 the next column is the 247th and last, so the
    // round times out and the step returns to 0. Without a round even 500 ticks change nothing.
    static const timer_case cases[] = {
        {"count equal to the limit", true, 30, 30, 0, 0, 30, false},
        {"one tick more", true, 30, 31, 0, 1, 0, false},
        {"the shortest limit", true, 10, 11, 100, 101, 0, false},
        {"the 247th column", true, 10, 11, 246, 0, 0, true},
        {"no round running", false, 10, 500, 20, 20, 500, false},
    };
    for (const timer_case &c : cases) {
        SetUp();
        start_test_round("kasza");
        fill(back_buffer, TIME_BAR_FULL, color_red);
        // The pixels and the step counter are prepared separately and have to agree: this loop
        // paints the columns black, and count_time_column then moves the counter as many times.
        for (int n = 1; n <= c.step; n++) // the columns already gone
            vline(back_buffer, TIME_BAR_STRIP.x2 - n, TIME_BAR_STRIP.y1, TIME_BAR_STRIP.y2, 0);
        for (int n = 0; n < c.step; n++)
            count_time_column();
        if (!c.active)
            end_round(ROUND_WON); // the word solved, the bar left as it was
        time_limit = c.limit;
        tick_count = c.ticks;

        update_round_timer();

        EXPECT_EQ(time_bar_step(), c.step_after) << c.what;
        EXPECT_EQ(tick_count.load(), c.ticks_after) << c.what;
        // A time-out leaves the step at 0, so the number of erased columns cannot be read from it.
        const int moved = c.timed_out ? 247 : c.step_after; // a time-out erases the whole bar
        const int last_red = TIME_BAR_FULL.x2 - moved;
        // The full bar covers columns 441 to 687, and 688 is black from the start, hence moved + 1
        // columns of 4 rows. With step 101 the last red column is 586, and 587 to 688 make 102
        // columns, 408 pixels.
        EXPECT_EQ(count_pixels({last_red + 1, 185, 688, 188}, color_black), 4 * (moved + 1))
            << c.what;
        // After a time-out last_red is 440, left of the bar, and there is no red part to check.
        if (last_red >= TIME_BAR_FULL.x1) {
            EXPECT_TRUE(all_pixels({441, 185, last_red, 188}, color_red)) << c.what;
        }
        EXPECT_EQ(word_number() == 0, c.timed_out || !c.active) << c.what;
        EXPECT_EQ(message_shown(color_red), c.timed_out) << c.what;
        if (c.timed_out) {
            EXPECT_FALSE(round_active()) << c.what;
        }
    }
}

TEST_F(ScanTest, AWholeBarLastsExactly247Columns)
{
    start_test_round("kasza");
    fill(back_buffer, TIME_BAR_FULL, color_red);
    time_limit = 10;
    int steps = 0;
    // The cap ends the loop if the round never does, so a timer that stops working fails on the
    // step count instead of hanging.
    while (word_number() != 0 && steps < 1000) {
        tick_count = time_limit + 1;
        update_round_timer();
        steps++;
    }
    EXPECT_EQ(steps, 247);
    EXPECT_TRUE(all_pixels(TIME_BAR_STRIP, color_black));
    // Running out of time is a loss, and with no star to take the count stays at 0.
    EXPECT_EQ(star_count(), 0);
}
