// The main loop: one pass runs every step of the game in a fixed order, until
// the player quits.  Between two passes it sleeps until something can change
// the picture: a key, a click, the close button or the time bar's next column.
#include "main_loop.h"

#include <allegro.h>

#include "board.h"
#include "controls.h"
#include "display.h"
#include "letters.h"
#include "outcomes.h"
#include "pack.h"
#include "round.h"
#include "round_start.h"
#include "round_timer.h"
#include "shell.h"
#include "state.h"

// Was the top band, where "SPACJA TO START" stands, clicked?
static bool top_band_clicked()
{
    int x = 0, y = 0;
    return take_alphabet_click(x, y) && holds(TOP_BAND, x, y);
}

// The idle board; space starts a round, and so does a click on the top band
// while the on-screen alphabet is shown.
static void offer_round()
{
    if (round_active())
        return;
    want_clicks();
    textprintf_centre_ex(back_buffer, game_font(), TOP_TEXT_CENTRE.x, TOP_TEXT_CENTRE.y,
                         color_dark_green, color_transparent, "SPACJA TO START");
    fill(back_buffer, LETTER_BOX, color_grey);
    present();
    // The board waits for the player; a tap of space or Escape too quick for
    // one look at the keys still counts.
    begin_idle_wait();
    wait_for_input();
    end_idle_wait();
    if (key[KEY_SPACE] || take_space_tap() || top_band_clicked()) {
        forget_clicks();
        start_round();
    }
}

void run_main_loop()
{
    while (!key[KEY_ESC] && !take_escape_tap()) {
        offer_round();
        if (close_requested())
            return;
        read_letter_key();
        scan_word();
        check_miss();
        check_solved();
        check_hanged();
        if (check_game_end())
            return;
        update_round_timer();
        serve_controls();
        wait_for_column_or_input();
    }
}
