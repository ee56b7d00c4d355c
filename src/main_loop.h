// The main loop and its idle step.
#pragma once

#include "state.h"

// Passes until Escape, the close button or a declined replay.
void run_main_loop(round_state &round);
// The idle board; space starts a round, and so does a click on the top band
// while the on-screen alphabet is shown.
void offer_round(round_state &round);
