// The main loop and its idle step.
#pragma once

#include "state.h"

// Passes until Escape, the close button or a declined replay.
void run_main_loop(round_state &round);
void offer_round(round_state &round); // the idle board; space starts a round
