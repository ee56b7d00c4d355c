// Every global of the game, with its starting value.
#include "state.h"

game_options options;
BITMAP *back_buffer = nullptr;
int time_limit = 0;
std::atomic<int> close_requested{0};
std::atomic<int> tick_count{0};
