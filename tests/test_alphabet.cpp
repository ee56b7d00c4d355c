// The on-screen alphabet: where its tiles stand, that each types the letter
// its key types, and that the tiles lie over the window without ever
// becoming part of the game's picture.
#include <set>
#include <string>

#include "alphabet.h"
#include "board_fixture.h"
#include "letters.h"

namespace
{

// Picture places the tiles must keep clear of: the board inside its frame
// and the green edge along the frame, and the sign of the muted sound.
constexpr board_rect BOARD_CONTENTS{87, 25, 712, 372};
constexpr board_rect SOUND_SIGN{768, 376, 793, 396};

// A phone lying down shows the window at 95 % of its size; a tile stays a
// finger's 40 CSS px there.
constexpr int SMALLEST_TILE = 43;

bool overlap(const board_rect &a, const board_rect &b)
{
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

// Every tile, its letter and its place, gone back to untried and hidden.
void reset_alphabet()
{
    show_alphabet(false);
    forget_tried_letters();
}

} // namespace

TEST(Alphabet, TilesAreLargeEnoughApartAndOffTheBoardsContents)
{
    for (int i = 0; i < ALPHABET_SIZE; i++) {
        SCOPED_TRACE(tile_letter(i));
        const board_rect r = tile_rect(i);
        EXPECT_GE(r.x2 - r.x1 + 1, SMALLEST_TILE);
        EXPECT_GE(r.y2 - r.y1 + 1, SMALLEST_TILE);
        EXPECT_TRUE(r.x1 >= 0 && r.y1 >= 0 && r.x2 < SCREEN_WIDTH && r.y2 < SCREEN_HEIGHT);
        EXPECT_FALSE(overlap(r, BOARD_CONTENTS));
        EXPECT_FALSE(overlap(r, SOUND_SIGN));
        for (int j = 0; j < i; j++)
            EXPECT_FALSE(overlap(r, tile_rect(j))) << "overlaps " << tile_letter(j);
        // A click anywhere on the tile is the tile's, one pixel outside it is not.
        EXPECT_EQ(tile_at(r.x1, r.y1), i);
        EXPECT_EQ(tile_at(r.x2, r.y2), i);
        EXPECT_EQ(tile_at(r.x1 - 1, r.y1), -1);
        EXPECT_EQ(tile_at(r.x2 + 1, r.y2), -1);
        EXPECT_EQ(tile_at(r.x1, r.y2 + 1), -1);
    }
}

TEST(Alphabet, EachTileTypesItsOwnLetterAndEveryLetterOfTheWordsHasATile)
{
    const std::string order = "aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż";
    std::string tiles;
    for (int i = 0; i < ALPHABET_SIZE; i++) {
        std::string letter;
        int guess = 0;
        ASSERT_TRUE(letter_for_key(tile_key(i), letter, guess)) << tile_letter(i);
        EXPECT_EQ(letter, tile_letter(i));
        EXPECT_EQ(tile_of_letter(letter), i);
        tiles += letter;
    }
    EXPECT_EQ(tiles, order) << "not in alphabetical order";

    // Every letter a key can make: the tiles' letters and the four
    // characters after z, which no word holds.
    std::set<std::string> untiled;
    for (int code = 1; code < 0x800; code++) {
        std::string letter;
        int guess = 0;
        if (letter_for_key(code, letter, guess) && tile_of_letter(letter) < 0)
            untiled.insert(letter);
    }
    EXPECT_EQ(untiled, (std::set<std::string>{"{", "|", "}", "~"}));
}

TEST(Alphabet, TilesLieOverTheWindowButNeverInThePicture)
{
    reset_game_state();
    reset_alphabet();
    clear_to_color(back_buffer, color_dark_green);
    present();
    const board_rect a = tile_rect(tile_of_letter("a"));
    show_alphabet(true);
    EXPECT_EQ(getpixel(screen, a.x1 + 3, a.y1 + 3) & 0xFFFFFF, color_tile_face);
    EXPECT_EQ(shown_pixel(a.x1 + 3, a.y1 + 3) & 0xFFFFFF, color_dark_green);

    // The picture changes beneath the tiles: they stay on top of it.
    clear_to_color(back_buffer, color_black);
    present();
    EXPECT_EQ(getpixel(screen, a.x1 + 3, a.y1 + 3) & 0xFFFFFF, color_tile_face);
    EXPECT_EQ(getpixel(screen, a.x2 + 1, a.y1 + 3) & 0xFFFFFF, color_black) << "between tiles";

    show_alphabet(false);
    EXPECT_EQ(getpixel(screen, a.x1 + 3, a.y1 + 3) & 0xFFFFFF, color_black);
}

TEST(Alphabet, TypedLettersSinkTheirTilesUntilTheNextRound)
{
    reset_game_state();
    reset_alphabet();
    show_alphabet(true);
    start_test_round("pszczoła");
    const int s = tile_of_letter("s"), l = tile_of_letter("ł"), b = tile_of_letter("b");
    queue_key(tile_key(s)); // as a click on the tile types it
    read_letter_key();
    queue_key(0x142); // ł, as its key types it
    read_letter_key();
    queue_key('B'); // a key that makes no letter sinks nothing
    read_letter_key();
    EXPECT_TRUE(letter_tried(s));
    EXPECT_TRUE(letter_tried(l));
    EXPECT_FALSE(letter_tried(b));
    const board_rect rs = tile_rect(s), rb = tile_rect(b);
    EXPECT_EQ(getpixel(screen, rs.x1 + 3, rs.y1 + 3) & 0xFFFFFF, color_tile_dimmed_face);
    EXPECT_EQ(getpixel(screen, rb.x1 + 3, rb.y1 + 3) & 0xFFFFFF, color_tile_face);

    forget_tried_letters();
    EXPECT_FALSE(letter_tried(s));
    EXPECT_EQ(getpixel(screen, rs.x1 + 3, rs.y1 + 3) & 0xFFFFFF, color_tile_face);
    reset_alphabet();
}
