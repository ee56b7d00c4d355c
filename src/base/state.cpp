// Every global of the game, with its starting value.
#include "state.h"

BITMAP *back_buffer = nullptr;
int time_limit = 0;
std::atomic<int> tick_count{0};
std::atomic<int> game_ticks{0};
