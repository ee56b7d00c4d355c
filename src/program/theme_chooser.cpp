// The theme chooser of --theme ask: after the intro, one button per theme and
// spelling set and one for all the words, chosen by a click (or a touch) or
// by the arrow keys and Enter; with the record of the words that come back,
// one more for those words ("do powtórki", dim when none is due).  Escape or the close button ends
// the game.
#include "theme_chooser.h"

#include <allegro.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "alphabet.h"
#include "board.h"
#include "controls.h"
#include "display.h"
#include "options.h"
#include "pack.h"
#include "review.h"
#include "shell.h"
#include "state.h"
#include "words.h"
#include "words_in_play.h"

// The buttons: the themes three to a row, then a row of the spelling sets and
// "wszystkie".  Each is large enough for a finger at the whiteboard.
static const int THEME_COLUMNS = 3;
static const int THEME_ROWS = 7;
static const int BUTTON_LEFT = 20;
static const int THEME_BUTTON_W = 246, THEME_BUTTON_STEP_X = 257;
static const int SET_BUTTON_W = 168, SET_BUTTON_STEP_X = 176;
static const int ALL_BUTTON_W = 232; // "wszystkie" and a count of thousands
// Eight rows in 400; with the record of the words that come back
// (--remember) a ninth for "do powtórki", the rows a little lower.
struct button_rows {
    int top, height, step;
};
static const button_rows EIGHT_ROWS{36, 40, 44};
static const button_rows NINE_ROWS{33, 36, 40};
static const int REVISE_BUTTON_W = 246;
static const int TITLE_Y = 12;
static const int FRAME = 3; // the chosen button's frame, in pixels
static const int ALL_WORDS = -1;
static const int REVISE_WORDS = -2; // the words due for review

// One button: where it stands, the group it chooses, and its words.
struct theme_button {
    board_rect box;
    int group; // ALL_WORDS: every word
    int words;
};

// The buttons in reading order, with the words of the list in play.
static std::vector<theme_button> lay_out_buttons(const std::vector<int> &in_group, int playable,
                                                 const button_rows &rows, int revise_words)
{
    std::vector<theme_button> buttons;
    int theme = 0;
    for (int g = 0; g < WORD_GROUP_COUNT; g++) {
        if (!WORD_GROUPS[g].key)
            continue;
        const int x = BUTTON_LEFT + THEME_BUTTON_STEP_X * (theme % THEME_COLUMNS);
        const int y = rows.top + rows.step * (theme / THEME_COLUMNS);
        buttons.push_back({{x, y, x + THEME_BUTTON_W - 1, y + rows.height - 1}, g, in_group[g]});
        theme++;
    }
    const int y = rows.top + rows.step * THEME_ROWS;
    int slot = 0;
    for (int g = 0; g < WORD_GROUP_COUNT; g++) {
        if (WORD_GROUPS[g].key)
            continue;
        const int x = BUTTON_LEFT + SET_BUTTON_STEP_X * slot++;
        buttons.push_back({{x, y, x + SET_BUTTON_W - 1, y + rows.height - 1}, g, in_group[g]});
    }
    const int x = BUTTON_LEFT + SET_BUTTON_STEP_X * slot;
    buttons.push_back({{x, y, x + ALL_BUTTON_W - 1, y + rows.height - 1}, ALL_WORDS, playable});
    if (revise_words >= 0) {
        const int revise_y = y + rows.step;
        buttons.push_back(
            {{BUTTON_LEFT, revise_y, BUTTON_LEFT + REVISE_BUTTON_W - 1, revise_y + rows.height - 1},
             REVISE_WORDS,
             revise_words});
    }
    return buttons;
}

// Draw one button: grey with dark text, darker and dim when it has no words,
// framed in green when it is the one the keys stand on.
static void draw_button(const theme_button &t, bool focused)
{
    const board_rect &b = t.box;
    const bool usable = t.words > 0;
    rectfill(back_buffer, b.x1, b.y1, b.x2, b.y2, focused ? color_green : color_dark_green);
    rectfill(back_buffer, b.x1 + FRAME, b.y1 + FRAME, b.x2 - FRAME, b.y2 - FRAME,
             usable ? color_grey : color_dark_grey);
    const char *name = t.group == ALL_WORDS      ? "wszystkie"
                       : t.group == REVISE_WORDS ? "do powtórki"
                                                 : WORD_GROUPS[t.group].name;
    const std::string text = std::string(name) + " (" + std::to_string(t.words) + ")";
    const int text_y = (b.y1 + b.y2 + 1 - text_height(game_font())) / 2;
    textprintf_centre_ex(back_buffer, game_font(), (b.x1 + b.x2 + 1) / 2, text_y,
                         usable ? color_dark_green : color_grey, color_transparent, "%s",
                         text.c_str());
}

// The whole chooser on the back buffer.
static void draw_chooser(const std::vector<theme_button> &buttons, int focus)
{
    clear_to_color(back_buffer, color_dark_green);
    textprintf_centre_ex(back_buffer, game_font(), SCREEN_WIDTH / 2, TITLE_Y, color_grey,
                         color_transparent, "%s", "Wybierz temat albo zestaw ortograficzny");
    for (std::size_t i = 0; i < buttons.size(); i++)
        draw_button(buttons[i], static_cast<int>(i) == focus);
}

// The usable button under a picture pixel; -1: none.
static int button_at(const std::vector<theme_button> &buttons, int x, int y)
{
    for (std::size_t i = 0; i < buttons.size(); i++) {
        if (holds(buttons[i].box, x, y) && buttons[i].words > 0)
            return static_cast<int>(i);
    }
    return -1;
}

// The centre of a button, to find its neighbours by.
static int centre_x(const theme_button &t) { return (t.box.x1 + t.box.x2) / 2; }

// The button an arrow key leads to from `focus`: along its row, or to the
// nearest button of the row above or below.
static int step_focus(const std::vector<theme_button> &buttons, int focus, int scancode,
                      int row_step)
{
    const theme_button &from = buttons[static_cast<std::size_t>(focus)];
    const int count = static_cast<int>(buttons.size());
    if (scancode == KEY_LEFT || scancode == KEY_RIGHT) {
        const int next = focus + (scancode == KEY_RIGHT ? 1 : -1);
        if (next >= 0 && next < count &&
            buttons[static_cast<std::size_t>(next)].box.y1 == from.box.y1)
            return next;
        return focus;
    }
    const int row_y = from.box.y1 + (scancode == KEY_DOWN ? row_step : -row_step);
    int best = focus, best_distance = 1 << 30;
    for (int i = 0; i < count; i++) {
        const theme_button &t = buttons[static_cast<std::size_t>(i)];
        const int distance = std::abs(centre_x(t) - centre_x(from));
        if (t.box.y1 == row_y && distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return best;
}

// Take the button's choice for the game.
static void choose(const theme_button &t)
{
    if (t.group == REVISE_WORDS)
        choose_revision();
    else
        choose_group(t.group == ALL_WORDS ? -1 : t.group);
}

// Is an Enter key down?  A press still held from the intro must not choose.
static bool enter_held() { return key[KEY_ENTER] || key[KEY_ENTER_PAD]; }

// Wait for a choice; the board composed behind the intro comes back after.
void choose_theme()
{
    std::vector<int> in_group;
    int playable = 0;
    if (!count_groups(options.word_file.c_str(), known_themes(), in_group, playable, board_room()))
        return; // the list went away: the start of the game reports it
    const bool remembered = review_kept();
    const button_rows &rows = remembered ? NINE_ROWS : EIGHT_ROWS;
    const std::vector<theme_button> buttons =
        lay_out_buttons(in_group, playable, rows, remembered ? count_review_words() : -1);
    BITMAP *board = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    if (board)
        blit(back_buffer, board, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    int focus = static_cast<int>(buttons.size()) - 1 - remembered; // "wszystkie"
    int chosen = -1;
    bool enter_armed = !enter_held();
    clear_keybuf();
    begin_watching_clicks();
    pause_alphabet(true); // the chooser's own buttons fill the margins
    draw_chooser(buttons, focus);
    present();
    while (chosen < 0 && !close_requested()) {
        serve_controls();
        enter_armed = enter_armed || !enter_held();
        int x = 0, y = 0;
        if (take_click(x, y))
            chosen = button_at(buttons, x, y);
        while (chosen < 0 && keypressed()) {
            int scancode = 0;
            ureadkey(&scancode);
            if (scancode == KEY_ESC)
                request_close(); // Escape ends the game here as on the board
            else if ((scancode == KEY_ENTER || scancode == KEY_ENTER_PAD) && enter_armed &&
                     buttons[static_cast<std::size_t>(focus)].words > 0)
                chosen = focus;
            else if (scancode == KEY_LEFT || scancode == KEY_RIGHT || scancode == KEY_UP ||
                     scancode == KEY_DOWN)
                focus = step_focus(buttons, focus, scancode, rows.step);
            draw_chooser(buttons, focus);
            present();
        }
        if (chosen < 0 && !close_requested())
            wait_for_input();
    }
    end_watching_clicks();
    pause_alphabet(false);
    if (chosen >= 0)
        choose(buttons[static_cast<std::size_t>(chosen)]);
    if (board) {
        blit(board, back_buffer, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        destroy_bitmap(board);
    }
    clear_keybuf();
}
