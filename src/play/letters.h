// Letter input and evaluation, in the order the main loop calls them.
#pragma once

void read_letter_key(); // while a word is in play: one key, its letter shown
void scan_word();       // while a word is in play: reveal the typed letter's places
void check_miss();      // count a miss once per key, draw the gallows

// The pure rules behind the steps.
bool key_clicks(int key_code); // does the key play the click?
