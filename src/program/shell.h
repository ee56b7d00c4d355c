// The game shell: start-up, the request to end the game, and the farewell.
#pragma once

void init_game(); // the fine timer, the library, the window and the assets

// The end of the game asked for: the window's close button (from the
// library's thread), or Escape where the board's own Escape is not read.
bool close_requested();
void request_close();

void play_farewell(); // the green wipe and "...pa, pa"
void release_input(); // the keyboard and the mouse let go before the window closes
