// The on-screen alphabet: a tile for every letter the game takes, in the
// dark green margins beside the board, so that a pointer or a finger can
// type.  The tiles are laid over the window and are never part of the game's
// picture; a click on one types its letter as its key would.
#pragma once

#include <string>

#include "board.h"

constexpr int ALPHABET_SIZE = 35; // a to z and the nine Polish letters

// Two columns of tiles in each margin, filled row by row: the left margin
// from "a", the right one after it.  Nine rows fill the window's height, and
// the inner columns reach over the board's frame as far as its green edge
// (to x 86 and from x 713), never as far as the board's contents: so large,
// a tile stays 40 CSS px a side on a phone lying down, where the page shows
// the window a little smaller than 800 by 400.
constexpr int TILE_SIZE = 43;
constexpr int TILE_PITCH = 44; // tile and gap
constexpr int TILES_PER_MARGIN = 18;
constexpr int LEFT_TILES_X = 0;
constexpr int RIGHT_TILES_X = 713;
constexpr int TILES_Y = 2;

// Tile i (0 to ALPHABET_SIZE - 1), in alphabetical order.
constexpr board_rect tile_rect(int i)
{
    const int j = i % TILES_PER_MARGIN;
    const int x = (i < TILES_PER_MARGIN ? LEFT_TILES_X : RIGHT_TILES_X) + (j % 2) * TILE_PITCH;
    const int y = TILES_Y + (j / 2) * TILE_PITCH;
    return {x, y, x + TILE_SIZE - 1, y + TILE_SIZE - 1};
}

int tile_at(int x, int y);                     // the tile at a picture pixel; -1: none
int tile_key(int i);                           // the key code its key gives (a code point)
const char *tile_letter(int i);                // its letter, as the game shows it
int tile_of_letter(const std::string &letter); // -1: no tile has it

void show_alphabet(bool shown);   // lay the tiles over the window, or take them away
bool alphabet_shown();            // as the player asked (safe on the input thread)
void pause_alphabet(bool paused); // aside for a screen of its own tiles
bool alphabet_typing();           // shown and not aside (safe on the input thread)
void forget_tried_letters();      // a new round: every tile bright
void note_tried_letter(const std::string &letter); // its tile dimmed
bool letter_tried(int i);
void draw_tile(BITMAP *bmp, int i, bool dimmed); // a tile in its place
