// The main loop and its idle step.
#pragma once

#include "state.h"

void run_main_loop(round_state &round); // passes until the player quits
void offer_round(round_state &round);   // the idle board; space starts a round
