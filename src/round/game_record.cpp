// The record of a game's rounds.
#include "game_record.h"

static std::vector<played_round> rounds;

const std::vector<played_round> &recorded_rounds() { return rounds; }

void record_round(const played_round &round) { rounds.push_back(round); }

void clear_game_record() { rounds.clear(); }
