// The rules of the game: the numbers that every part of it plays by, each
// written once.  Plain constants, for the word library and the game alike.
#pragma once

// A round is lost at the eleventh wrong letter; the first miss draws nothing,
// each later one a stage of the gallows.
constexpr int MISSES_TO_HANG = 11;
constexpr int GALLOWS_STAGES = MISSES_TO_HANG - 1; // misses 2 to 11

// The tenth star ends the game; the star row has a slot for each.
constexpr int STARS_TO_WIN = 10;
constexpr int STAR_SLOTS = STARS_TO_WIN;

// A win needs three revealed places, so a word has at least five letters;
// a huge word would hold every pass of the game over its letters (the
// shipped list's words are far shorter; --check tells of any longer).
constexpr int WORD_MIN_LETTERS = 5;
constexpr int WORD_MAX_LETTERS = 20;

// The key bytes (the low eight bits of a key's code) that type a letter:
// a to z and the four characters after them.
constexpr int KEY_LETTER_FIRST = 0x61;
constexpr int KEY_LETTER_LAST = 0x7E;
// A letter typed is sought in the word by one byte above 0x60: its own for
// a to z and the four after them, the second one for a Polish letter (0x80
// and above).  Below it nothing is sought, and no miss can count.
constexpr int LOWEST_GUESS_BYTE = KEY_LETTER_FIRST;
// The key click sounds for these and for the byte after them (Delete's),
// as it always has.
constexpr int KEY_CLICK_LAST = KEY_LETTER_LAST + 1;
