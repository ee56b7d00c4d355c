// Letter input and evaluation, in the order the main loop calls them.
#pragma once

#include <string>

#include "state.h"

void read_letter_key(round_state &round); // take one key, show the letter
void scan_word(round_state &round);       // reveal the typed letter's places
void check_miss(round_state &round);      // count a miss, draw the gallows

// The pure rules behind the steps.
bool key_clicks(int key_code); // does the key play the click?
