// The start of a round on the board: the list's count, the draw of a word,
// and the new round.
#pragma once

// Count the list afresh (with themes or sets chosen, their words) and print
// the count on the board.
void count_words();
// Pick a random playable word, one not played since the list last started
// over, and begin the round with it; end the game when the list can no
// longer give one.
void draw_word();
void start_round(); // draw a word, reset the board and show the new round
