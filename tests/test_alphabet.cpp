// The on-screen alphabet: where its letter keys stand, that each types the
// letter its key types, and that the letter keys lie over the window without
// ever becoming part of the game's picture.
#include <set>
#include <string>

#include "alphabet.h"
#include "board_fixture.h"
#include "letters.h"

namespace
{

// Picture places the letter keys must keep clear of: the board inside its frame
// and the green edge along the frame, and the sign of the muted sound.
constexpr board_rect BOARD_CONTENTS{87, 25, 712, 372};
constexpr board_rect SOUND_SIGN{768, 376, 793, 396};

// A phone lying down shows the window at 95 % of its size; a letter key stays a
// finger's 40 CSS px there.
constexpr int SMALLEST_LETTER_KEY = 43;

bool overlap(const board_rect &a, const board_rect &b)
{
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

// Every letter key, its letter and its place, gone back to untried and hidden.
void reset_alphabet()
{
    show_alphabet(false);
    forget_tried_letters();
}

} // namespace

TEST(Alphabet, TilesAreLargeEnoughApartAndOffTheBoardsContents)
{
    for (int i = 0; i < ALPHABET_SIZE; i++) {
        SCOPED_TRACE(letter_key_text(i));
        const board_rect r = letter_key_rect(i);
        EXPECT_GE(r.x2 - r.x1 + 1, SMALLEST_LETTER_KEY);
        EXPECT_GE(r.y2 - r.y1 + 1, SMALLEST_LETTER_KEY);
        EXPECT_TRUE(r.x1 >= 0 && r.y1 >= 0 && r.x2 < SCREEN_WIDTH && r.y2 < SCREEN_HEIGHT);
        EXPECT_FALSE(overlap(r, BOARD_CONTENTS));
        EXPECT_FALSE(overlap(r, SOUND_SIGN));
        for (int j = 0; j < i; j++)
            EXPECT_FALSE(overlap(r, letter_key_rect(j))) << "overlaps " << letter_key_text(j);
        // A click anywhere on the letter key is the letter key's, one pixel
        // outside it is not.
        EXPECT_EQ(letter_key_at(r.x1, r.y1), i);
        EXPECT_EQ(letter_key_at(r.x2, r.y2), i);
        EXPECT_EQ(letter_key_at(r.x1 - 1, r.y1), -1);
        EXPECT_EQ(letter_key_at(r.x2 + 1, r.y2), -1);
        EXPECT_EQ(letter_key_at(r.x1, r.y2 + 1), -1);
    }
}

TEST(Alphabet, EachLetterKeyTypesItsOwnLetterAndEveryLetterOfTheWordsHasALetterKey)
{
    const std::string order = "aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż";
    std::string letters;
    for (int i = 0; i < ALPHABET_SIZE; i++) {
        std::string letter;
        int guess = 0;
        ASSERT_TRUE(letter_for_key(letter_key_code(i), letter, guess)) << letter_key_text(i);
        EXPECT_EQ(letter, letter_key_text(i));
        EXPECT_EQ(letter_key_of(letter), i);
        letters += letter;
    }
    EXPECT_EQ(letters, order) << "not in alphabetical order";

    // Every letter a key can make: the letter keys' letters and the four
    // characters after z, which no word holds.
    std::set<std::string> keyless;
    for (int code = 1; code < 0x800; code++) {
        std::string letter;
        int guess = 0;
        if (letter_for_key(code, letter, guess) && letter_key_of(letter) < 0)
            keyless.insert(letter);
    }
    EXPECT_EQ(keyless, (std::set<std::string>{"{", "|", "}", "~"}));
}

TEST(Alphabet, TilesLieOverTheWindowButNeverInThePicture)
{
    reset_game_state();
    reset_alphabet();
    clear_to_color(back_buffer, color_dark_green);
    present();
    const board_rect a = letter_key_rect(letter_key_of("a"));
    show_alphabet(true);
    EXPECT_EQ(getpixel(screen, a.x1 + 3, a.y1 + 3) & 0xFFFFFF, color_letter_key_face);
    EXPECT_EQ(shown_pixel(a.x1 + 3, a.y1 + 3) & 0xFFFFFF, color_dark_green);

    // The picture changes beneath the letter keys: they stay on top of it.
    clear_to_color(back_buffer, color_black);
    present();
    EXPECT_EQ(getpixel(screen, a.x1 + 3, a.y1 + 3) & 0xFFFFFF, color_letter_key_face);
    EXPECT_EQ(getpixel(screen, a.x2 + 1, a.y1 + 3) & 0xFFFFFF, color_black)
        << "between letter keys";

    show_alphabet(false);
    EXPECT_EQ(getpixel(screen, a.x1 + 3, a.y1 + 3) & 0xFFFFFF, color_black);
}

TEST(Alphabet, TypedLettersSinkTheirLetterKeysUntilTheNextRound)
{
    reset_game_state();
    reset_alphabet();
    show_alphabet(true);
    start_test_round("pszczoła");
    const int s = letter_key_of("s"), l = letter_key_of("ł"), b = letter_key_of("b");
    queue_key(letter_key_code(s)); // as a click on the letter key types it
    read_letter_key();
    queue_key(0x142); // ł, as its key types it
    read_letter_key();
    queue_key('B'); // a key that makes no letter sinks nothing
    read_letter_key();
    EXPECT_TRUE(letter_tried(s));
    EXPECT_TRUE(letter_tried(l));
    EXPECT_FALSE(letter_tried(b));
    const board_rect rs = letter_key_rect(s), rb = letter_key_rect(b);
    EXPECT_EQ(getpixel(screen, rs.x1 + 3, rs.y1 + 3) & 0xFFFFFF, color_letter_key_dimmed_face);
    EXPECT_EQ(getpixel(screen, rb.x1 + 3, rb.y1 + 3) & 0xFFFFFF, color_letter_key_face);

    forget_tried_letters();
    EXPECT_FALSE(letter_tried(s));
    EXPECT_EQ(getpixel(screen, rs.x1 + 3, rs.y1 + 3) & 0xFFFFFF, color_letter_key_face);
    reset_alphabet();
}
