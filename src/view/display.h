// The window: the only code that touches the library's screen.  Every frame
// is composed on the back buffer at the picture's size and reaches the
// window through present(), which keeps a copy of what the window shows and
// enlarges it when the window is scaled.
#pragma once

struct BITMAP;

// The game's picture, as it is composed: SCREEN_WIDTH by SCREEN_HEIGHT.
#define ODGADNIJ_NUMBER(name, value) constexpr int name = value;
#include "picture.def"
#undef ODGADNIJ_NUMBER
constexpr int COLOR_DEPTH = 24;

void name_window(); // before the library starts: the window's class

// Opens the window at this scale (1 to MAX_SCALE, or SCALE_AUTO: the largest
// that fits the desktop); false when no window opens at all.
bool open_window(int scale);
void close_window();              // back to text mode, when a window is open
void present();                   // show the back buffer in the window
void clear_window();              // a black window showing a black picture
int shown_pixel(int x, int y);    // the colour the window shows at a picture pixel
void recall_shown_picture();      // the back buffer takes what the window shows
void show_pointer();              // the mouse pointer, from now on
void hide_pointer();              // no mouse pointer any more (the farewell)
void fade_window_out(int speed);  // the library's fade_out (a no-op in 24-bit colour)
void place_pointer(int x, int y); // the pointer to a picture pixel
int pointer_x();                  // the pointer's place in the picture
int pointer_y();

void set_close_handler(void (*handler)()); // the close button, at every scale
int window_scale();                        // window pixels per picture pixel
bool switch_window_scale();                // between 1 and the fitting scale; false: no window
void show_sound_off_sign(bool shown);      // the crossed-out loudspeaker

// A layer laid over the picture in the window (the on-screen alphabet), in
// picture pixels; where it holds the mask colour the picture shows through.
// It is never part of the picture: shown_pixel and recall_shown_picture see
// beneath it.
BITMAP *overlay_layer();                          // made clear when first asked for; nullptr: none
void show_overlay(bool shown);                    // lay it over the window or take it away
void refresh_overlay(int x, int y, int w, int h); // show a part of it that changed
