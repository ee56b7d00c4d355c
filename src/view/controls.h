// The player's controls beyond the game's own keys: F2 turns the sounds off
// and on, F3 shows the on-screen alphabet or takes it away, F11 enlarges the
// window or makes it plain again, and a quick tap of space or Escape during
// the idle wait is not lost between two looks.  While the alphabet is shown,
// a click on a letter key types its letter, and the screens that take clicks (the
// intro, the idle board, the replay prompt) find where the last one was.
#pragma once

void install_controls(); // after the keyboard and mouse: F2, F3, F11, taps, clicks
void serve_controls();   // act on F2, F3 and F11 pressed since the last look
void begin_idle_wait();  // from now on a tap of space or Escape is kept
void end_idle_wait();    // taps are no longer kept
bool take_space_tap();   // was space tapped during the idle wait?  Asking forgets it.
bool take_escape_tap();  // was Escape tapped during an idle wait?  Asking forgets it.
void want_clicks();      // from now on the last click is kept
void forget_clicks();    // clicks are no longer kept
// The last click kept while the on-screen alphabet was typing, in picture
// pixels (none while it is hidden or aside); asking forgets it.
bool take_alphabet_click(int &x, int &y);
// Presses of the left button (or touches the system turns into them), kept
// so that a tap quicker than one look at the button is not lost.
void begin_watching_clicks();    // from now on a press is kept
void end_watching_clicks();      // presses are no longer kept
bool take_click(int &x, int &y); // the last press, in picture pixels; asking forgets it

// The main thread sleeps between two looks at the controls.  The input
// handlers and the close button's note what the player did: that wakes the
// main thread at once, and once more at the next tick of the timer, by which
// time the library has put a key pressed into its buffer (it calls the
// keyboard's handler just before).
void note_input();
bool take_input_noted(); // for the timer: was input noted since the last tick?
void wait_for_input();   // sleeps until the player does something
