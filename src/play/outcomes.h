// The outcomes of a round, in the order the main loop calls them, and the end
// of a game with its rating and replay prompt (the stars are score.h's).
#pragma once

#include <string>

#include "game_record.h"

void check_solved();   // the word is complete: a win
void check_hanged();   // the eleventh miss: a loss
bool check_game_end(); // tenth star: rating, replay prompt; true: quit
// The shared end of a lost round (ROUND_HANGED or ROUND_TIMED_OUT): its
// sound and message, a star goes, the word is shown whole.
void lose_round(round_outcome how);

void store_rating_messages(); // the five end-of-game ratings

int rating_index(int rounds);                  // which rating a game earns, 0 the best
const std::string &rating_message(int rounds); // the text of that rating
