// Guessing: typed letters and their evaluation, the outcomes of a round, the
// score and the replay prompt, and the round timer with its time bar.
#pragma once

#include <string>

#include "shell.h"

// Letter input and evaluation, in the order the main loop calls them.
void read_letter_key(round_state &round); // take one key, show the letter
void scan_word(round_state &round);       // reveal the typed letter's places
void check_miss(round_state &round);      // count a miss, draw the gallows

// Outcomes and score.
void check_solved(round_state &round);   // the word is complete: a win
void check_hanged(round_state &round);   // the eleventh miss: a loss
bool check_game_end(round_state &round); // tenth star: rating, replay prompt
void lose_round(round_state &round, asset_entry sample, const char *message);

// The round timer.
void timer_tick();                           // runs every 4 ms on the timer thread
void update_round_timer(round_state &round); // shrink the bar, time out

// The pure rules behind the steps.
bool letter_for_key(int key_code, std::string &typed_letter, int &guess_byte);
bool key_clicks(int key_code);         // does the key play the click?
int rating_index(int rounds);          // which rating a game earns
bool is_lead_byte(unsigned char byte); // first byte of a two-byte letter

// One pass of the reveal scan: the next hidden place of shown that holds
// guess in target, or -1.  The cursor carries the scan between reveals.
struct reveal_cursor {
    std::size_t k = 0;
    int leads_in_target = 0;
    int leads_in_shown = 0;
};
int next_reveal(const std::string &target, const std::string &shown, int guess,
                reveal_cursor &cursor, int &hit_count);
