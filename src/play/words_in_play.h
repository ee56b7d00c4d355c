// The word list in play: the list the options name, measured against the
// board, with the themes and spelling sets chosen; its count, and the memory
// of the words played from it.
#pragma once

#include <string>

#include "words.h"

void fit_words_to_board();         // words too wide for the board are never played
const word_room &board_room();     // what fit_words_to_board measured (ANY_ROOM before),
                                   // with the scan of the options
bool read_themes();                // the theme file, once; false: cannot read it
const theme_table *known_themes(); // nullptr until read
void require_word_list();          // end the game at once when no round can ever start

// Count the list afresh (with themes or sets chosen, their words) and forget
// the words played; an unreadable list ends the game.  Returns what the
// board shows: the list's entries in the bare game, else the words that
// will be played (the player is told once of the others, and why).
int count_list();
int counted_words();                    // what count_list found
const std::string &last_counted_word(); // the list's last word, without a choice; else ""
// The words under review (--remember) that the list in play holds.
int review_words_in_list();
int count_review_words();             // the same, counted afresh in every word of the list
std::string no_review_word_message(); // --revise, and none is under review

// A due word of the record (--remember), or with --revise one still under
// review; else a random playable word not played since the list last started over, put
// into `word`, and its number; the game ends when the list can no longer
// give one.
int draw_from_list(std::string &word);
// Why the word is spelled so, in each chosen spelling set that takes it (the
// notes joined by "; "); "" when no spelling set is chosen or has a note.
std::string chosen_sets_note(const std::string &word);
