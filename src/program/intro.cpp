// The intro: credits, rules, and the time per word set with two
// arrows clicked with the mouse.  Any key leaves it, and so does a click
// beside the arrows while the on-screen alphabet is shown, when its last
// line asks for a touch instead of a key.
#include "intro.h"

#include <allegro.h>

#include "alphabet.h"
#include "board.h"
#include "controls.h"
#include "display.h"
#include "options.h"
#include "pack.h"
#include "state.h"

// The time setting's number and the two arrows beside it.
static const board_point TIME_LIMIT_CENTRE{535, 289};
static const board_point POINTER_START{550, 320};

static mouse_sample mouse_state = {0, 0, 0, 0}; // as last polled

// An arrow: its triangle, and the box in which a click may count.
struct arrow {
    int x1, y1, x2, y2, x3, y3; // the triangle's corners
    board_rect hot_box;         // bounding box widened by one pixel
    int step;                   // what a click adds to the time limit
};
static const arrow LEFT_ARROW{510, 300, 518, 292, 518, 308, {509, 291, 519, 309}, -1};
static const arrow RIGHT_ARROW{560, 300, 552, 292, 552, 308, {551, 291, 561, 309}, +1};

// Print one centred intro line on the back buffer.
static void intro_line(FONT *f, int x, int y, int color, const char *text)
{
    textprintf_centre_ex(back_buffer, f, x, y, color, color_transparent, "%s", text);
}

// Draw an arrow.
static void draw_arrow(const arrow &a)
{
    triangle(back_buffer, a.x1, a.y1, a.x2, a.y2, a.x3, a.y3, color_dark_grey);
}

// The intro's lines, each centred on its x with its top at its y: the
// credits (with a dark shadow one pixel down and right), the rules and the
// time setting's line in the game's font, the invitation in the library's.
static const char CREDITS[] = " odgadnij - gra słowna dla całej rodziny";
static const board_point CREDITS_CENTRE{400, 103};
struct intro_text {
    board_point centre;
    const char *text;
};
static const intro_text RULE_LINES[] = {
    {{400, 130}, "Gra stara jak świat, dla dzieci... i nie tylko."},
    {{400, 158}, "Napisana w języku C++ z biblioteką Allegro 4.4."},
    {{400, 190}, "Gra polega na odgadnięciu losowo wybranego hasła"},
    {{400, 210}, "wpisując brakujące litery prosto z klawiatury"},
    {{410, 240}, "Powodzenia"},
};
static const intro_text ANY_KEY_LINE{{410, 350}, "Kliknij dowolny klawisz"};
// With the on-screen alphabet a whiteboard may have no keyboard at all: the
// line asks for a touch, in the same place and font (26 characters of 8
// pixels, between the arrows' row and the window's bottom edge).
static const intro_text TOUCH_LINE{{410, 350}, "Dotknij ekranu, aby zacząć"};
static const board_rect INVITATION_BAND{300, 350, 520, 357}; // where either line lies
static bool invitation_for_touch = false;                    // the line shown asks for a touch

// Draw the line that says how to leave the intro, for a touch or a key.
static void draw_invitation(bool touch)
{
    fill(back_buffer, INVITATION_BAND, color_black);
    const intro_text &line = touch ? TOUCH_LINE : ANY_KEY_LINE;
    intro_line(font, line.centre.x, line.centre.y, color_dark_grey, line.text);
    invitation_for_touch = touch;
}
static const intro_text TIME_LIMIT_LINE{{410, 289}, "Czas na odgadnięcie hasła       sek."};

// Compose the whole intro on the back buffer.
static void draw_intro()
{
    blit(sheet(), back_buffer, SHEET_BANNER.x, SHEET_BANNER.y, BANNER_AT.x, BANNER_AT.y,
         SHEET_BANNER.w, SHEET_BANNER.h);
    intro_line(game_font(), CREDITS_CENTRE.x + 1, CREDITS_CENTRE.y + 1, color_credits_shadow,
               CREDITS);
    intro_line(game_font(), CREDITS_CENTRE.x, CREDITS_CENTRE.y, color_credits, CREDITS);
    for (const intro_text &line : RULE_LINES)
        intro_line(game_font(), line.centre.x, line.centre.y, color_dark_green, line.text);
    draw_invitation(options.touch);
    intro_line(game_font(), TIME_LIMIT_LINE.centre.x, TIME_LIMIT_LINE.centre.y, color_dark_green,
               TIME_LIMIT_LINE.text);
    draw_arrow(LEFT_ARROW);
    draw_arrow(RIGHT_ARROW);
    time_limit = options.first_time_limit;
    textprintf_centre_ex(back_buffer, game_font(), TIME_LIMIT_CENTRE.x, TIME_LIMIT_CENTRE.y,
                         color_green, color_transparent, "%d", time_limit);
}

// Is the left button alone held on the arrow's own pixels?
static bool arrow_pressed(const arrow &a)
{
    const board_rect &box = a.hot_box;
    return holds(box, mouse_state.x, mouse_state.y) && mouse_state.color == color_dark_grey &&
           mouse_state.buttons == 1;
}

// Was the pointer clicked off the arrows (only while the alphabet is shown)?
static bool clicked_off_arrows()
{
    int x = 0, y = 0;
    if (!take_alphabet_click(x, y))
        return false;
    for (const arrow *a : {&LEFT_ARROW, &RIGHT_ARROW}) {
        if (holds(a->hot_box, x, y))
            return false;
    }
    return true;
}

// Step the time limit by an arrow's click, within its bounds, and show it.
static void step_time_limit(const arrow &a)
{
    time_limit = clamp_time_limit(time_limit + a.step);
    show_time_limit();
}

// Lay the first strokes of the board, unseen until the main loop shows them.
static void compose_board_start()
{
    clear_to_color(back_buffer, color_dark_green);
    blit(sheet(), back_buffer, SHEET_BOARD.x, SHEET_BOARD.y, BOARD_AT.x, BOARD_AT.y, SHEET_BOARD.w,
         SHEET_BOARD.h);
    fill(back_buffer, GALLOWS_AREA, color_black);
}

void show_intro()
{
    draw_intro();
    place_pointer(POINTER_START.x, POINTER_START.y);
    present();
    fade_window_out(50);
    show_pointer();
    want_clicks();
    while (!keypressed() && !clicked_off_arrows()) {
        serve_controls();
        // F3 showed the alphabet or took it away: the line follows.
        if (alphabet_shown() != invitation_for_touch) {
            draw_invitation(alphabet_shown());
            present();
        }
        update_mouse_state();
        bool stepped = false;
        for (const arrow *a : {&LEFT_ARROW, &RIGHT_ARROW}) {
            if (arrow_pressed(*a)) {
                step_time_limit(*a);
                stepped = true;
            }
        }
        // A button held on an arrow steps on, paced by the step's own pause.
        if (!stepped)
            wait_for_input();
    }
    forget_clicks();
    compose_board_start();
}

// The colour is read only when something changed, and it is the picture's
// as the window shows it, never the pointer's.
const mouse_sample &update_mouse_state()
{
    const int x = pointer_x(), y = pointer_y();
    if (x == mouse_state.x && y == mouse_state.y && mouse_b == mouse_state.buttons)
        return mouse_state;
    mouse_state.x = x;
    mouse_state.y = y;
    mouse_state.buttons = mouse_b;
    mouse_state.color = shown_pixel(mouse_state.x, mouse_state.y);
    return mouse_state;
}

void show_time_limit()
{
    rest(100);
    textprintf_centre_ex(back_buffer, game_font(), TIME_LIMIT_CENTRE.x, TIME_LIMIT_CENTRE.y,
                         color_green, color_black, "%d", time_limit);
    present();
}
