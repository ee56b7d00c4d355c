// Shared set-up of the tests that run the real game code without a display:
// Allegro under SYSTEM_NONE, the real asset pack, and a memory bitmap standing
// in for the screen.
#pragma once

#include <string>

#include "board.h"
#include "display.h"
#include "pack.h"
#include "round.h"
#include "score.h"
#include "shell.h"
#include "sound.h"
#include "state.h"
#include "test_files.h"

// Puts the drawing state back as start-up leaves it: a black back buffer and
// screen, no keys waiting, every game variable at its starting value.
void reset_game_state();

// Queues one key as the keyboard buffer would hold it (a Unicode code point).
void queue_key(int code);
