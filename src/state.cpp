// Every global of the game, with its starting value.
#include "state.h"

game_options options;
BITMAP *back_buffer = nullptr;
DATAFILE *assets = nullptr;
mouse_sample mouse_state = {0, 0, 0, 0};
std::string rating_messages[RATING_COUNT];
std::string target_word;
std::string shown_word;
int word_count = 0;
played_words words_played;
int time_limit = 0;
int round_count = 0;
std::atomic<int> close_requested{0};
std::atomic<int> tick_count{0};
