// The state the game's steps share: the few globals, declared here and
// defined once, with their starting values, in state.cpp.  Everything else
// has one module that owns it (the round, the score, the options, the pack).
#pragma once

#include <atomic>
#include <string>

struct BITMAP;

// Every frame is composed here; made by init_game (shell.cpp).
extern BITMAP *back_buffer;
// Seconds per word, 10 to 90; set by the intro (intro.cpp) alone.
extern int time_limit;
// 4 ms ticks since the last column; counted by timer_tick on the timer
// thread and started over by update_round_timer (round_timer.cpp).
extern std::atomic<int> tick_count;

// The round variables: owned by main and handed to the steps by reference.
struct round_state {
    std::string typed_letter; // the last letter typed, one or two bytes
    int guess_byte = 0;       // the byte sought in the word; 0: nothing
    int miss_count = 0;       // wrong letters this round, 0 to 11
    int time_bar_step = 0;    // time-bar columns erased, 0 to 247
    int hit_count = 1;        // places of guess_byte found since the last key
};
