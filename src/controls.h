// The player's controls beyond the game's own keys: F2 turns the sounds off
// and on, F11 enlarges the window or makes it plain again, and a quick tap of
// space or Escape during the idle wait is not lost between two looks.
#pragma once

void install_controls(); // after the keyboard: F2, F11 and the taps
void serve_controls();   // act on F2 and F11 (on the main thread)
void begin_idle_wait();  // from now on a tap of space or Escape is kept
void end_idle_wait();    // taps are no longer kept
bool take_space_tap();   // was space tapped during the idle wait?
bool take_escape_tap();  // was Escape tapped during an idle wait?
// Presses of the left button (or touches the system turns into them), kept
// so that a tap quicker than one look at the button is not lost.
void begin_watching_clicks();    // from now on a press is kept
void end_watching_clicks();      // presses are no longer kept
bool take_click(int &x, int &y); // the last press, in picture pixels; asking forgets it
