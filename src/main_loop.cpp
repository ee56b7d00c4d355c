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
#include "round_start.h"
#include "round_timer.h"
#include "score.h"
#include "shell.h"

// Was the top band, where "SPACJA TO START" stands, clicked?
static bool top_band_clicked()
{
    int x = 0, y = 0;
    return take_wanted_click(x, y) && holds(TOP_BAND, x, y);
}

void offer_round(round_state &round)
{
    if (word_number() != 0)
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
    round.miss_count = 0;
    if (key[KEY_SPACE] || take_space_tap() || top_band_clicked()) {
        forget_clicks();
        start_round();
        round.time_bar_step = 0;
        round.guess_byte = 0;
    }
}

void run_main_loop(round_state &round)
{
    while (!key[KEY_ESC] && !take_escape_tap()) {
        offer_round(round);
        if (close_requested())
            return;
        read_letter_key(round);
        scan_word(round);
        check_miss(round);
        check_solved(round);
        check_hanged(round);
        if (check_game_end(round))
            return;
        update_round_timer(round);
        serve_controls();
        wait_for_column_or_input();
    }
}
