// The window: the only code that touches the library's screen.  Every frame
// is composed on the back buffer and reaches the window through present(),
// which keeps a copy of what the window shows.
#pragma once

// The game's picture, as it is composed.
constexpr int SCREEN_WIDTH = 800;
constexpr int SCREEN_HEIGHT = 400;
constexpr int COLOR_DEPTH = 24;

bool open_window();            // the graphics mode and its window; false: none
void close_window();           // back to text mode, when a window is open
void present();                // show the back buffer in the window
int shown_pixel(int x, int y); // the colour the window shows at a picture pixel
void recall_shown_picture();   // the back buffer takes what the window shows
void show_pointer();           // the mouse pointer, from now on
