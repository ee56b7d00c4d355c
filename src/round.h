// The round in play: the word to be guessed, the word as the board shows it,
// whether the round's timer runs, and the rounds of this game.  The steps ask
// here; only these functions change them.
#pragma once

#include <string>

const std::string &target_word(); // the word to be guessed
const std::string &shown_word();  // first and last letter, "_" for the rest
int round_count();                // rounds started in this game
bool round_active();              // the round timer runs

// A round starts with this word: shown with its hidden places, counted, its
// timer running.
void begin_round(const std::string &word);
void reveal_letter(int place, const std::string &letter); // a hidden place of the shown word

// How a round ends: a solved word stays the target; a lost one is shown
// whole and then gone, so that no key reveals anything more.
enum round_end { WORD_SOLVED, WORD_LOST };
void end_round(round_end how); // the timer stops

// The count of the list leaves its last word as the target before the first
// round, as it always has; nothing shows it.
void hold_word(const std::string &word);

void clear_rounds(); // a new game: no word, no round counted, no timer
