// The board: the palette, where every panel and text of the board stands, the
// sprite sheet's regions, and the procedures that draw the board's parts.
#pragma once

#include <allegro.h>

#include <string>
#include <vector>

#include "rules.h"

// ---------------------------------------------------------------------------
// The palette: 24-bit values 0xRRGGBB handed to the drawing calls as they are.
// ---------------------------------------------------------------------------
constexpr int color_black = 0x000000;
constexpr int color_grey = 0xAAAAAA;
constexpr int color_dark_grey = 0x777777;
constexpr int color_green = 0x02C833;
constexpr int color_dark_green = 0x005500;
constexpr int color_red = 0xFF0000;
constexpr int color_dark_red = 0x660000;
constexpr int color_transparent = -1;          // text background: none
constexpr int color_credits_shadow = 0x01271F; // the intro's credits line
constexpr int color_credits = 0x005454;
constexpr int color_mask = 0xFF00FF; // the library's 24-bit mask colour
constexpr int color_note = 0xEEEEEE; // why the word is spelled so, under the board
// The on-screen alphabet's letter keys: bright while their letter is untried,
// sunk into the margin once it has been tried in the round.
constexpr int color_letter_key_face = 0xDDDDDD;
constexpr int color_letter_key_light = 0xFFFFFF;
constexpr int color_letter_key_shade = 0x777777;
constexpr int color_letter_key_dimmed_face = 0x2A6A2A;
constexpr int color_letter_key_dimmed_letter = 0x7FA07F;

// ---------------------------------------------------------------------------
// The board.  Rectangles include both corners, as rectfill takes them.
// ---------------------------------------------------------------------------
struct board_rect {
    int x1, y1, x2, y2;
};
struct board_point {
    int x, y;
};
// Does the rectangle hold the pixel (x, y)?
constexpr bool holds(const board_rect &r, int x, int y)
{
    return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
}

constexpr board_rect TOP_BAND{100, 33, 700, 65};
constexpr board_rect WORD_AREA{100, 79, 699, 152};       // draw_board fills this
constexpr board_rect WORD_AREA_INNER{102, 80, 696, 150}; // a reveal fills this
constexpr board_rect STAR_ROW{454, 224, 676, 243};
constexpr board_rect LETTER_BOX{382, 247, 424, 304};
constexpr board_rect MESSAGE_BOX{452, 307, 677, 328};
constexpr board_rect GALLOWS_AREA{114, 175, 285, 335};
// Deliberately one pixel apart: the strip reaches a column past the red bar,
// so that the column erased at step s, x2 - s, runs over the bar's own 247.
constexpr board_rect TIME_BAR_STRIP{441, 185, 688, 188};
constexpr board_rect TIME_BAR_FULL{441, 185, 687, 188};
constexpr int TIME_BAR_COLUMNS = TIME_BAR_STRIP.x2 - TIME_BAR_STRIP.x1; // 247

// Under the board and above it, on the window's own green, between the touch
// screen's letter keys: where a spelling set's note stands after a round, on
// the lower band when it fits one line, else begun on the upper one.  The
// upper band leaves the corner left of x 112 to the window's own green, by
// which a look tells the board.  A line is as wide as the upper band.
constexpr board_rect NOTE_BAND{88, 374, 711, 399};
constexpr board_rect UPPER_NOTE_BAND{112, 0, 688, 24}; // clear of (100, 10)

constexpr board_point GREEN_LAMP_SEED{320, 240};
constexpr board_point RED_LAMP_SEED{320, 300};

// Where the texts stand (x is the left edge or the centre, y the top).
constexpr board_point TOP_TEXT_CENTRE{400, 40}; // "SPACJA TO START", prompt
constexpr board_point WORD_NUMBER_AT{100, 40};  // the drawn word's number
constexpr board_point ROUND_PROMPT_CENTRE{412, 40};
constexpr board_point WORD_CENTRE{412, 80}; // shown and target word
// The widest word that stays inside the area, centred where words are.
constexpr int WORD_ROOM = 2 * (WORD_AREA_INNER.x2 - WORD_CENTRE.x);
constexpr board_point WORD_COUNT_CENTRE{400, 100};
constexpr board_point RATING_CENTRE{400, 128};
constexpr board_point LETTER_AT{384, 238};
constexpr board_point MESSAGE_CENTRE{565, 306};
constexpr board_point ROUND_COUNTER_AT{600, 264};
constexpr board_point FAREWELL_CENTRE{400, 190};
constexpr board_point NOTE_CENTRE{400, 376};
constexpr board_point UPPER_NOTE_CENTRE{400, 2};
// Where the pointer waits as the board offers the first round: in the right
// margin, clear of the top band and the word.
constexpr board_point BOARD_POINTER_START{730, 100};

// Star slot s lies at (STAR_SLOT_X + STAR_SLOT_STRIDE * s, STAR_SLOT_Y).
constexpr int STAR_SLOT_X = 452;
constexpr int STAR_SLOT_STRIDE = 23;
constexpr int STAR_SLOT_Y = 224;

// ---------------------------------------------------------------------------
// The sprite sheet (ASSET_SHEET): source regions and where they land.
// ---------------------------------------------------------------------------
struct sheet_region {
    int x, y, w, h;
};

constexpr sheet_region SHEET_BOARD{0, 0, 640, 348};
constexpr sheet_region SHEET_STAR_ERASER{50, 200, 20, 20};
constexpr sheet_region SHEET_GALLOWS_BASE{55, 288, 120, 10};
constexpr sheet_region SHEET_FIRST_STAGE{0, 355, 83, 123}; // miss 2
constexpr int SHEET_STAGE_STRIDE = 85;                     // next miss
constexpr sheet_region SHEET_STAR{0, 488, 22, 22};
constexpr sheet_region SHEET_BANNER{0, 588, 430, 70};
constexpr sheet_region SHEET_END_LEFT{670, 528, 140, 165};
constexpr sheet_region SHEET_END_UPPER{0, 672, 500, 60};
constexpr int SHEET_MIN_WIDTH = 848;
constexpr int SHEET_MIN_HEIGHT = 732;

constexpr board_point BOARD_AT{80, 25};
constexpr board_point GALLOWS_BASE_AT{135, 313};
constexpr board_point GALLOWS_STAGE_AT{162, 192};
constexpr board_point BANNER_AT{185, 30};
constexpr board_point END_LEFT_AT{130, 173};
constexpr board_point END_UPPER_AT{160, 78};

// ---------------------------------------------------------------------------
// Drawing the board on the back buffer.
// ---------------------------------------------------------------------------
void fill(BITMAP *bmp, const board_rect &r, int color); // a board rectangle
void draw_board();                        // reset every panel; the stars are this game's
void clear_top_band();                    // wipe the top band grey
void darken_lamps();                      // both lamps dark
void draw_star(int slot);                 // the star of one slot of the star row
void erase_star(int slot);                // paint the star eraser over one slot
void print_word(const std::string &word); // centred in the shown-word area
// The note's parts (between "; ") in lines as wide as the bands, each part
// on the first line with room for it: one line under the board, or two
// above it and under it; a part with no room is never shown.  A dash is
// written as a hyphen, which the game's font has.
std::vector<std::string> note_lines(const std::string &note);
void show_note(const std::string &note); // centred on the bands; "": none
