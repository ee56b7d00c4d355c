// A board as the intro leaves it, and ways to look at its pixels.
#pragma once

#include <gtest/gtest.h>

#include "allegro_env.h"
#include "words.h"

// The colour of a pixel of the back buffer as 0xRRGGBB.
inline int pixel(int x, int y) { return getpixel(back_buffer, x, y) & 0xFFFFFF; }

// Does every pixel of the rectangle have this colour?
inline bool all_pixels(const board_rect &r, int color)
{
    for (int y = r.y1; y <= r.y2; y++)
        for (int x = r.x1; x <= r.x2; x++)
            if (pixel(x, y) != color)
                return false;
    return true;
}

// How many pixels of the rectangle have this colour?
inline int count_pixels(const board_rect &r, int color)
{
    int n = 0;
    for (int y = r.y1; y <= r.y2; y++)
        for (int x = r.x1; x <= r.x2; x++)
            n += pixel(x, y) == color;
    return n;
}

// Does the back buffer at (x, y) show the sheet region as a masked copy would?
inline bool shows_sprite(const sheet_region &from, int x, int y)
{
    const int mask = bitmap_mask_color(sheet()) & 0xFFFFFF;
    for (int dy = 0; dy < from.h; dy++)
        for (int dx = 0; dx < from.w; dx++) {
            const int c = getpixel(sheet(), from.x + dx, from.y + dy) & 0xFFFFFF;
            if (c != mask && pixel(x + dx, y + dy) != c)
                return false;
        }
    return true;
}

// Start every test on the board that the intro composes, freshly reset.
class BoardTest : public testing::Test
{
protected:
    void SetUp() override
    {
        reset_game_state();
        clear_to_color(back_buffer, color_dark_green);
        blit(sheet(), back_buffer, SHEET_BOARD.x, SHEET_BOARD.y, BOARD_AT.x, BOARD_AT.y,
             SHEET_BOARD.w, SHEET_BOARD.h);
        fill(back_buffer, GALLOWS_AREA, color_black);
        draw_board();
    }
};

// The star row of a game that has won this many rounds.
inline void set_stars(int n)
{
    clear_stars();
    for (int i = 0; i < n; i++)
        add_star();
}

// A round of this word in play, as start_round leaves it.
inline void start_test_round(const char *word) { begin_round(word, 1); }
