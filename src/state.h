// The program-wide state of the game: every global is declared here and
// defined once, with its starting value, in state.cpp.
#pragma once

#include <atomic>
#include <string>

#include "options.h"
#include "words.h"

struct BITMAP;
struct DATAFILE;

extern game_options options;             // what the command line asked for
extern BITMAP *back_buffer;              // every frame is composed here
extern int time_limit;                   // seconds per word, 10 to 90
extern std::atomic<int> close_requested; // set by the close button
extern std::atomic<int> tick_count;      // 4 ms ticks since the last column

// The round variables: owned by main and handed to the steps by reference.
struct round_state {
    std::string typed_letter; // the last letter typed, one or two bytes
    int guess_byte = 0;       // the byte sought in the word; 0: nothing
    int miss_count = 0;       // wrong letters this round, 0 to 11
    int time_bar_step = 0;    // time-bar columns erased, 0 to 247
    int hit_count = 1;        // places of guess_byte found since the last key
};
