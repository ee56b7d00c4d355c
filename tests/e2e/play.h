// Playing the game from the outside: the board's places as the window shows
// them, what each screen of a game looks like, and whole rounds played with
// the one-word list "pszczoła" (the harness's default list).
#pragma once

#include "harness.h"

namespace e2e
{

// Places on the board, in the window's coordinates, both corners included.
constexpr rect TOP_BAND{100, 33, 700, 65};
constexpr rect WORD_AREA{102, 80, 696, 150};
constexpr rect RATING_LINE{100, 128, 699, 152};
constexpr rect LETTER_BOX{382, 247, 424, 304};
constexpr rect MESSAGE_BOX{452, 307, 677, 328};
constexpr rect STAR_ROW{454, 224, 676, 243};
constexpr rect ROUND_NUMBER{600, 264, 670, 290};
constexpr rect GALLOWS_AREA{114, 175, 285, 335};
constexpr rect GALLOWS_BASE{135, 313, 254, 322};
constexpr rect GALLOWS_STAGE_ABOVE_BASE{162, 192, 244, 312};
constexpr rect END_PICTURE_LEFT{130, 173, 269, 337};
// The time bar's left part: red from a round's start for far longer than a
// round of these tests lasts.
constexpr rect TIME_BAR_LEFT{441, 185, 600, 188};
constexpr rect TIME_BAR{441, 185, 687, 188};

struct point {
    int x, y;
};
constexpr point GREEN_LAMP{320, 240};
constexpr point RED_LAMP{320, 300};

// The letters hidden in "pszczoła" ("p" and "a" show from the start).
constexpr char HIDDEN_LETTERS[] = "szcoł";
// Eleven keys that are all misses in "pszczoła"; "b" comes twice, since a
// wrong letter typed again is another miss.
constexpr char ELEVEN_MISSES[] = "bbdefghijkm";

rect star_slot(int s);                        // star slot s, 22 by 22
bool has_star(const screenshot &s, int slot); // a star stands in slot s

bool shows_round_in_play(const screenshot &s);  // a word in play, time running
bool shows_win(const screenshot &s);            // "GRATULACJE"
bool shows_loss(const screenshot &s);           // "Masz pecha" or "Koniec czasu"
bool shows_space_to_start(const screenshot &s); // idle: "SPACJA TO START"
bool shows_replay_prompt(const screenshot &s);  // the end of a game

bool start_round(game &g); // holds space until a round is in play
bool win_round(game &g);   // starts a round and types the hidden letters
bool lose_round(game &g);  // starts a round and types eleven wrong letters

} // namespace e2e
