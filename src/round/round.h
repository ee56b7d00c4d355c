// The round: the word in play and everything that belongs to it, from the
// draw of its word to its end, and the rounds of this game.  A round is idle
// (no word in play: the board offers the next one) or playing (keys read,
// the time bar shrinking); it starts in begin_round and ends in end_round,
// and each of its values has its starting value there.  The steps ask here;
// only these functions change the round.
#pragma once

#include <string>

#include "game_record.h"

// The word.
const std::string &target_word(); // the word to be guessed
const std::string &shown_word();  // first and last letter, "_" for each hidden one
int word_number();                // the drawn number of the word in play; 0: none
int revealed_count();             // hidden places revealed in this round
// The keys and the misses.
const std::string &typed_letter(); // the last letter typed, one or two bytes; "" at the end
int guess_byte();                  // the byte sought in the word; 0: nothing
int hit_count();                   // places of guess_byte found since the last key
int miss_count();                  // wrong letters in this round, 0 to 11
// The time and the game.
int time_bar_step(); // time-bar columns erased, 0 to 247
bool round_active(); // a word in play: keys are read and the time bar shrinks
int round_count();   // rounds started in this game
int game_seconds();  // from the start of this game's first round to now

// The one start of a round: this word, drawn as this number, with its hidden
// places, nothing typed, revealed or missed, the time bar whole; one more
// round in the game.
void begin_round(const std::string &word, int number);

// A key came: no place of the sought byte found since.  A key that makes a
// letter also gives the letter and its byte.
void take_key();
void take_letter(const std::string &letter, int guess_byte);
void count_hits(int places);   // more places of guess_byte found in the word
void reveal_letter(int place); // a hidden place of the shown word shows typed_letter
int count_miss();              // typed_letter is nowhere in the word; the misses so far
void count_time_column();      // one more column of the time bar erased

// The one end of a round, recorded in the game record.  Every way leaves no
// word in play and nothing typed; a solved word stays the target, a lost one
// is gone, so that no key reveals anything more; a time-out has erased the
// whole bar, which counts again from none.
void end_round(round_outcome how);

// Deliberately as the game always did: the count of the list leaves its
// last word as the target before the first round, where a draw that ran off
// the list's end found it.  Nothing shows it.
void hold_last_word_of_list(const std::string &word);

void clear_rounds(); // a new game: the round as at start-up, no round counted, an empty record
