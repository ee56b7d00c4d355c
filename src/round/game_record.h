// The record of a game: each round's word, how it ended, the wrong letters
// in the order they were typed and the seconds it took.  The end of a round
// (round.cpp) writes it, a new game clears it; the rest of the game only
// reads it.
#pragma once

#include <string>
#include <vector>

// How a round ended.
enum round_outcome {
    ROUND_WON,       // the word solved
    ROUND_HANGED,    // the gallows complete
    ROUND_TIMED_OUT, // the time bar gone
};

// One round as it was played.
struct played_round {
    std::string word; // the word to be guessed
    round_outcome outcome = ROUND_WON;
    std::vector<std::string> wrong_letters; // one per miss, as typed ("ł" too)
    int seconds = 0;                        // from the round's start to its end
};

const std::vector<played_round> &recorded_rounds(); // this game's rounds, the first first
void record_round(const played_round &round);       // a round has ended
void clear_game_record();                           // a new game: no round yet
