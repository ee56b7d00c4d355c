// The state the game's steps share: the few globals, declared here and
// defined once, with their starting values, in state.cpp.  Everything else
// has one module that owns it (the round, the score, the game record, the
// options, the pack).
#pragma once

#include <atomic>

struct BITMAP;

// Every frame is composed here; made by init_game (shell.cpp).
extern BITMAP *back_buffer;
// Seconds per word, 10 to 90; set by the intro (intro.cpp) alone.
extern int time_limit;
// The timer's period.
constexpr int TICK_MS = 4;
// 4 ms ticks since the last column; counted by timer_tick on the timer
// thread and started over by update_round_timer (round_timer.cpp).
extern std::atomic<int> tick_count;
// 4 ms ticks since the timer started, never set back: the game's clock,
// which the round reads at its start and its end.
extern std::atomic<int> game_ticks;
