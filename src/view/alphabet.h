// The on-screen alphabet: a letter key for every letter the game takes, in
// the dark green margins beside the board, so that a pointer or a finger can
// type.  The letter keys are laid over the window and are never part of the
// game's picture; a click on one types its letter as the keyboard would.
#pragma once

#include <string>

#include "board.h"

constexpr int ALPHABET_SIZE = 35; // a to z and the nine Polish letters

// Two columns of letter keys in each margin, filled row by row: the left
// margin from "a", the right one after it.  Nine rows fill the window's
// height, and the inner columns reach over the board's frame as far as its
// green edge (to x 86 and from x 713), never as far as the board's contents:
// so large, a letter key stays 40 CSS px a side on a phone lying down, where
// the page shows the window a little smaller than 800 by 400.
constexpr int LETTER_KEY_SIZE = 43;
constexpr int LETTER_KEY_PITCH = 44; // letter key and gap
constexpr int LETTER_KEYS_PER_MARGIN = 18;
constexpr int LEFT_LETTER_KEYS_X = 0;
constexpr int RIGHT_LETTER_KEYS_X = 713;
constexpr int LETTER_KEYS_Y = 2;

// Letter key i (0 to ALPHABET_SIZE - 1), in alphabetical order.
constexpr board_rect letter_key_rect(int i)
{
    const int j = i % LETTER_KEYS_PER_MARGIN;
    const int x = (i < LETTER_KEYS_PER_MARGIN ? LEFT_LETTER_KEYS_X : RIGHT_LETTER_KEYS_X) +
                  (j % 2) * LETTER_KEY_PITCH;
    const int y = LETTER_KEYS_Y + (j / 2) * LETTER_KEY_PITCH;
    return {x, y, x + LETTER_KEY_SIZE - 1, y + LETTER_KEY_SIZE - 1};
}

int letter_key_at(int x, int y);              // the letter key at a picture pixel; -1: none
int letter_key_code(int i);                   // the code the keyboard gives for its letter
const char *letter_key_text(int i);           // its letter, as the game shows it
int letter_key_of(const std::string &letter); // -1: no letter key has it

void show_alphabet(bool shown);   // lay the letter keys over the window, or take them away
bool alphabet_shown();            // as the player asked (safe on the input thread)
void pause_alphabet(bool paused); // aside for a screen of its own letter keys
bool alphabet_typing();           // shown and not aside (safe on the input thread)
void forget_tried_letters();      // a new round: every letter key bright
void note_tried_letter(const std::string &letter); // its letter key dimmed
bool letter_tried(int i);
void draw_letter_key(BITMAP *bmp, int i, bool dimmed); // a letter key in its place
