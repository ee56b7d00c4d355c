// The word list's steps on the board: counting it, drawing a word, and
// starting a round.
#pragma once

struct theme_table;

void fit_words_to_board();         // words too wide for the board are never played
bool read_themes();                // the theme file, once; false: cannot read it
const theme_table *known_themes(); // nullptr until read
void require_word_list();          // end the game at once when no round can ever start
// Count the list afresh (with themes or sets chosen, their words) and print
// the count on the board.
void count_words();
int counted_words(); // what count_words found
// Pick a random playable word as the target word, one not played since the list
// last started over; end the game when the list can no longer give one.
void draw_word();
void start_round(); // draw a word, reset the board and show the new round
