// The score of a game: the stars won, and the word in play with the hidden
// places revealed in it.  The steps ask here; none keeps a count of its own.
#pragma once

int star_count();   // stars in the star row, 0 to 10
void add_star();    // a round won
void take_star();   // a round lost: one star fewer, never fewer than none
void clear_stars(); // a new game

int word_number();           // number of the word in play; 0: none
int revealed_count();        // hidden places revealed this round
void begin_word(int number); // a round starts with this word, nothing revealed
void count_reveal();         // one more hidden place revealed
void end_word();             // the round is over: no word in play
