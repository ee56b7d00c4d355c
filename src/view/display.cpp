// The window: the graphics mode, and every copy of the back buffer to it.
#include "display.h"

#include <allegro.h>

#include <cstring>

#include "library_hooks.h"
#include "options.h"
#include "state.h"

static bool window_open = false;
static bool pointer_shown = false;
static int scale = 1;         // window pixels per picture pixel
static int fitting_scale = 1; // the largest scale that fits the desktop
static void (*close_handler)() = nullptr;
// What the window shows, kept so that the colour under the pointer is the
// picture's even where the pointer is drawn into the window, and so that
// only what changed is copied again.
static BITMAP *shown = nullptr;
// The shown picture enlarged to the window's size, when the window is scaled:
// enlarging by whole pixels here is much cheaper than the library's general
// stretching, and the window then takes a plain copy.
static BITMAP *enlarged = nullptr;

// The overlay, and the shown picture with the overlay laid over it, which
// the window takes instead of the picture while the overlay is shown.
static BITMAP *layer = nullptr;
static BITMAP *composed = nullptr;
static bool layer_shown = false;

// The sound-off sign: a crossed-out loudspeaker in the board's bottom-right
// margin, laid over the window and never part of the picture.
static const int SIGN_X = 768, SIGN_Y = 376, SIGN_W = 26, SIGN_H = 21;
static bool sign_shown = false;
static BITMAP *sign = nullptr;

// The window's class: the menu entry's StartupWMClass names it, so that
// docks group the window under the game's icon.
static const char WINDOW_CLASS[] = "odgadnij";

// The picture is compared and copied in blocks of this many pixels a side.
static const int BLOCK = 16;

// The largest scale whose window fits about 90 % of the desktop, at least 1.
static int largest_fitting_scale()
{
    int w = 0, h = 0;
    if (get_desktop_resolution(&w, &h) != 0)
        return 1;
    int n = MAX_SCALE;
    while (n > 1 && (SCREEN_WIDTH * n * 10 > w * 9 || SCREEN_HEIGHT * n * 10 > h * 9))
        n--;
    return n;
}

// The graphics mode at scale n; false when the library cannot make it.
static bool set_mode(int n)
{
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, SCREEN_WIDTH * n, SCREEN_HEIGHT * n, 0, 0) != 0)
        return false;
    // The game goes on while another window has the focus, as it does under
    // X11.  The Windows driver would pause it instead: the clock and the
    // drawing wait until the window is in front again, and a game quitting
    // behind another window never ended.
    set_display_switch_mode(SWITCH_BACKGROUND);
    scale = n;
    window_open = true;
    flush_window();
    return true;
}

// Give the window its class.  Allegro's X11 driver makes its window when the
// library starts, and names the class then.
void name_window() { name_window_class(WINDOW_CLASS); }

// Open the window in 24-bit colour, as large as asked for or the largest
// that the library can make.
bool open_window(int requested)
{
    fitting_scale = largest_fitting_scale();
    int n = requested == 0 ? fitting_scale : requested;
    set_color_depth(COLOR_DEPTH);
    while (!set_mode(n)) {
        if (n == 1)
            return false;
        n = 1; // an enlarged window that cannot be made falls back to the plain one
    }
    // The new window is black, and so is the picture it shows.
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

// What the window shows beneath the sign: the picture, with the overlay
// over it while that is shown.
static BITMAP *window_picture() { return layer_shown && composed ? composed : shown; }

// Draw the sound-off sign over what the picture shows beneath it.
static void draw_sign(BITMAP *b)
{
    const int body = 0xDDDDDD, edge = 0x222222, cross = 0xFF0000;
    blit(window_picture(), b, SIGN_X, SIGN_Y, 0, 0, SIGN_W, SIGN_H);
    rectfill(b, 3, 7, 8, 13, edge);
    rectfill(b, 4, 8, 7, 12, body);
    triangle(b, 8, 10, 15, 2, 15, 18, edge);
    triangle(b, 9, 10, 14, 4, 14, 16, body);
    for (int d = -1; d <= 1; d++) {
        line(b, 2 + d, 1, 23 + d, 19, cross);
        line(b, 2 + d, 19, 23 + d, 1, cross);
    }
}

// Enlarge a region of the shown picture into the enlarged one: each pixel
// becomes a square of scale by scale pixels.
static void enlarge(int x, int y, int w, int h)
{
    const int bytes = 3 * w * scale;
    BITMAP *source = window_picture();
    for (int row = y; row < y + h; row++) {
        const unsigned char *from = source->line[row] + 3 * x;
        unsigned char *to = enlarged->line[row * scale] + 3 * x * scale;
        unsigned char *out = to;
        for (int i = 0; i < w; i++, from += 3)
            for (int k = 0; k < scale; k++, out += 3) {
                out[0] = from[0];
                out[1] = from[1];
                out[2] = from[2];
            }
        for (int k = 1; k < scale; k++)
            std::memcpy(enlarged->line[row * scale + k] + 3 * x * scale, to, bytes);
    }
}

// Is there an enlarged picture of the window's size (made when missing)?
static bool have_enlarged()
{
    if (enlarged && enlarged->w != SCREEN_WIDTH * scale) {
        destroy_bitmap(enlarged);
        enlarged = nullptr;
    }
    if (!enlarged)
        enlarged = create_bitmap(SCREEN_WIDTH * scale, SCREEN_HEIGHT * scale);
    return enlarged != nullptr;
}

// Lay the overlay over a region of the shown picture, while it is shown.
static void compose(int x, int y, int w, int h)
{
    if (!layer_shown || !layer || !composed)
        return;
    blit(shown, composed, x, y, x, y, w, h);
    masked_blit(layer, composed, x, y, x, y, w, h);
}

// Bring the window's picture up to date in a region of the shown one.
static void prepare_region(int x, int y, int w, int h)
{
    compose(x, y, w, h);
    if (scale > 1 && have_enlarged())
        enlarge(x, y, w, h);
}

// Copy a prepared region to the window in one call: each call to the
// window costs far more than its pixels on some systems.
static void send_region(int x, int y, int w, int h)
{
    const int s = scale;
    if (s == 1)
        blit(window_picture(), screen, x, y, x, y, w, h);
    else if (enlarged)
        blit(enlarged, screen, x * s, y * s, x * s, y * s, w * s, h * s);
    else
        stretch_blit(window_picture(), screen, x, y, w, h, x * s, y * s, w * s, h * s);
    flush_window();
}

// Copy a region of the shown picture to the window, enlarged to the scale.
static void copy_to_window(int x, int y, int w, int h)
{
    prepare_region(x, y, w, h);
    send_region(x, y, w, h);
}

// Lay the sign over the window, or take it away again.
static void refresh_sign()
{
    if (!shown)
        return;
    if (!sign_shown) {
        copy_to_window(SIGN_X, SIGN_Y, SIGN_W, SIGN_H);
        return;
    }
    if (!sign)
        sign = create_bitmap(SIGN_W, SIGN_H);
    if (!sign)
        return;
    draw_sign(sign);
    stretch_blit(sign, screen, 0, 0, SIGN_W, SIGN_H, SIGN_X * scale, SIGN_Y * scale, SIGN_W * scale,
                 SIGN_H * scale);
    flush_window();
}

// Does block bx of block row by differ between back buffer and shown
// picture?
static bool block_differs(int bx, int by)
{
    const int x = bx * BLOCK, bytes = BLOCK * 3;
    const int y_end = by * BLOCK + BLOCK < SCREEN_HEIGHT ? by * BLOCK + BLOCK : SCREEN_HEIGHT;
    for (int y = by * BLOCK; y < y_end; y++)
        if (std::memcmp(back_buffer->line[y] + 3 * x, shown->line[y] + 3 * x, bytes) != 0)
            return true;
    return false;
}

// Does any of the h rows from y differ between back buffer and shown picture?
static bool rows_differ(int y, int h)
{
    for (int row = y; row < y + h; row++)
        if (std::memcmp(back_buffer->line[row], shown->line[row], 3 * SCREEN_WIDTH) != 0)
            return true;
    return false;
}

// Copy the back buffer to the window, only the blocks that changed, and
// remember it as shown.
void present()
{
    if (!shown && (shown = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT)) != nullptr)
        clear_to_color(shown, 0);
    if (!shown)
        return;
    // A pointer drawn into the window must not be painted over.
    scare_mouse();
    int x1 = SCREEN_WIDTH, y1 = SCREEN_HEIGHT, x2 = 0, y2 = 0; // what changed
    const int blocks_x = SCREEN_WIDTH / BLOCK, blocks_y = (SCREEN_HEIGHT + BLOCK - 1) / BLOCK;
    for (int by = 0; by < blocks_y; by++) {
        const int y = by * BLOCK;
        const int h = y + BLOCK <= SCREEN_HEIGHT ? BLOCK : SCREEN_HEIGHT - y;
        if (!rows_differ(y, h))
            continue;
        for (int bx = 0; bx < blocks_x;) {
            if (!block_differs(bx, by)) {
                bx++;
                continue;
            }
            int run = bx + 1; // a run of changed blocks is copied as one
            while (run < blocks_x && block_differs(run, by))
                run++;
            const int x = bx * BLOCK, w = (run - bx) * BLOCK;
            blit(back_buffer, shown, x, y, x, y, w, h);
            prepare_region(x, y, w, h);
            x1 = x < x1 ? x : x1;
            y1 = y < y1 ? y : y1;
            x2 = x + w > x2 ? x + w : x2;
            y2 = y + h > y2 ? y + h : y2;
            bx = run;
        }
    }
    if (x1 < x2) {
        send_region(x1, y1, x2 - x1, y2 - y1);
        if (sign_shown && x1 < SIGN_X + SIGN_W && x2 > SIGN_X && y1 < SIGN_Y + SIGN_H &&
            y2 > SIGN_Y)
            refresh_sign();
    }
    unscare_mouse();
}

// Show the whole picture again, as after the window was made anew.
static void present_all()
{
    if (!shown)
        return;
    scare_mouse();
    copy_to_window(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    if (sign_shown)
        refresh_sign();
    unscare_mouse();
}

void clear_window()
{
    if (!shown && (shown = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT)) == nullptr)
        return;
    clear_to_color(shown, 0);
    present_all();
}

// The colour of the picture at (x, y), never the pointer's.
int shown_pixel(int x, int y) { return shown ? getpixel(shown, x, y) : -1; }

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
    pointer_shown = true;
    if (!(gfx_capabilities & GFX_HW_CURSOR))
        keep_library_beat(true); // for the rest of the run
    flush_window();
}

// Hide the pointer for good.  Where the library draws it itself, it does so
// from its timer thread, into the window; under Wine that drawing once hung
// in the window's surface while the focus moved away at the farewell, and
// the game could not end.
void hide_pointer()
{
    if (!pointer_shown)
        return;
    show_mouse(nullptr);
    pointer_shown = false;
    flush_window();
}

// The library's fade counts its emulated retraces, which its timer counts
// only on its own beat.
void fade_window_out(int speed)
{
    keep_library_beat(true);
    fade_out(speed);
    keep_library_beat(false);
}

// The middle of the picture pixel, whatever the scale.
void place_pointer(int x, int y)
{
    position_mouse(x * scale + scale / 2, y * scale + scale / 2);
    flush_window();
}

int pointer_x() { return mouse_x / scale; }
int pointer_y() { return mouse_y / scale; }

// The close button's handler, registered again with every new window.
void set_close_handler(void (*handler)())
{
    close_handler = handler;
    set_close_button_callback(handler);
}

int window_scale() { return scale; }

// Make the window plain if it is enlarged, or as large as fits if it is
// plain, and show the same picture in it; false when no window is left.
bool switch_window_scale()
{
    const int wanted = scale == 1 ? fitting_scale : 1;
    if (wanted == scale || !window_open)
        return true;
    const int x = pointer_x(), y = pointer_y();
    if (pointer_shown)
        show_mouse(nullptr);
    const int old = scale;
    if (!set_mode(wanted) && !set_mode(old)) {
        window_open = false;
        return false;
    }
    set_close_button_callback(close_handler);
    if (pointer_shown)
        show_pointer();
    place_pointer(x, y);
    present_all();
    return true;
}

void show_sound_off_sign(bool shown_now)
{
    if (sign_shown == shown_now)
        return;
    sign_shown = shown_now;
    if (!window_open && screen == nullptr)
        return;
    scare_mouse();
    refresh_sign();
    unscare_mouse();
}

// The overlay, clear (all mask colour) when it is first made.
BITMAP *overlay_layer()
{
    if (!layer && (layer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT)) != nullptr)
        clear_to_color(layer, bitmap_mask_color(layer));
    return layer;
}

// Lay the overlay over the whole window, or show the bare picture again.
void show_overlay(bool shown_now)
{
    if (shown_now && !composed)
        composed = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    if (shown_now && (!overlay_layer() || !composed))
        return;
    if (layer_shown == shown_now)
        return;
    layer_shown = shown_now;
    present_all();
}

// Show again a region of the window where the overlay changed.
void refresh_overlay(int x, int y, int w, int h)
{
    if (!layer_shown || !shown)
        return;
    scare_mouse();
    copy_to_window(x, y, w, h);
    unscare_mouse();
}
