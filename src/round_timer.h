// The round timer and its time bar.
#pragma once

#include "state.h"

void timer_tick();                           // runs every 4 ms on the timer thread
void update_round_timer(round_state &round); // a column off when its ticks ran out; time out
