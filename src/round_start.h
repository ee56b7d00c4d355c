// The word list's steps on the board: counting it, drawing a word, and
// starting a round.
#pragma once

void require_word_list(); // end the game at once when no round can ever start
void count_words();       // count the list afresh and print the count on the board
int counted_words();      // what count_words found
// Pick a random playable word into target_word, one not played since the list
// last started over; end the game when the list can no longer give one.
void draw_word();
void start_round(); // draw a word, reset the board and show the new round
