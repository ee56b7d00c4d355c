// The game shell: start-up and the farewell.
#pragma once

void init_game();            // the fine timer, the library, the window and the assets
void close_button_handler(); // remember that the window's close button was hit
void play_farewell();        // the green wipe and "...pa, pa"
void release_input();        // the keyboard and the mouse let go before the window closes
