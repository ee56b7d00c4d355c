// The window: the graphics mode, and every copy of the back buffer to it.
#include "display.h"

#include <allegro.h>

#include "state.h"

static bool window_open = false;
// What the window shows, kept so that the colour under the pointer is the
// picture's even where the pointer is drawn into the window.
static BITMAP *shown = nullptr;

// Open the 800 by 400 window in 24-bit colour.
bool open_window()
{
    set_color_depth(COLOR_DEPTH);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, SCREEN_WIDTH, SCREEN_HEIGHT, 0, 0) != 0)
        return false;
    window_open = true;
    shown = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    if (shown)
        clear_to_color(shown, 0);
    return shown != nullptr;
}

// Leave the graphics mode, so that a message can be seen.
void close_window()
{
    if (window_open)
        set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    window_open = false;
}

// Copy the back buffer to the window, and remember it as shown.
void present()
{
    if (!shown)
        shown = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    if (shown)
        blit(back_buffer, shown, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    // A pointer drawn into the window must not be painted over.
    scare_mouse();
    blit(back_buffer, screen, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    unscare_mouse();
}

// The colour of the picture at (x, y), never the pointer's.
int shown_pixel(int x, int y) { return shown ? getpixel(shown, x, y) : -1; }

// Put the picture the window shows back into the back buffer.
void recall_shown_picture()
{
    if (shown)
        blit(shown, back_buffer, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
}

// Show the pointer for the rest of the run: the system's own where there is
// one, else one the library draws into the window.
void show_pointer()
{
    enable_hardware_cursor();
    show_mouse(screen);
}
