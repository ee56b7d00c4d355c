// The round timer and its time bar, and the main loop's wait between two
// passes: until the next column is due or the player does something.
#pragma once

void timer_tick();         // runs every 4 ms on the timer thread
void update_round_timer(); // a column off when its ticks ran out; time out

// The end of a pass: while a round runs, sleeps until its next column is due
// or the player does something; returns at once when a key is waiting in the
// buffer (one is read a pass) or no round runs.
void wait_for_column_or_input();
