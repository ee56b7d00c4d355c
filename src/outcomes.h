// The outcomes of a round, in the order the main loop calls them, and the end
// of a game with its rating and replay prompt (the stars are score.h's).
#pragma once

#include "pack.h"
#include "state.h"

void check_solved(round_state &round);   // the word is complete: a win
void check_hanged(round_state &round);   // the eleventh miss: a loss
bool check_game_end(round_state &round); // tenth star: rating, replay prompt; true: quit
// The shared end of a lost round: a star goes, the word is shown whole.
void lose_round(round_state &round, asset_entry sample, const char *message);

void store_rating_messages(); // the five end-of-game ratings

int rating_index(int rounds);                  // which rating a game earns, 0 the best
const std::string &rating_message(int rounds); // the text of that rating
