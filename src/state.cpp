// Every global of the game, with its starting value.
#include "state.h"

game_options options;
BITMAP *back_buffer = nullptr;
std::string target_word;
std::string shown_word;
int time_limit = 0;
int round_count = 0;
std::atomic<int> close_requested{0};
std::atomic<int> tick_count{0};
