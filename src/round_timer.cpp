// The round timer: a tick every 4 ms, and the time bar that shrinks by one
// column when a column's ticks have run out.
#include "round_timer.h"

#include <allegro.h>

#include "board.h"
#include "display.h"
#include "outcomes.h"
#include "round.h"

void timer_tick() { tick_count++; }

void update_round_timer(round_state &round)
{
    if (round_active() && tick_count > time_limit) {
        round.time_bar_step++;
        tick_count = 0;
        vline(back_buffer, TIME_BAR_STRIP.x2 - round.time_bar_step, TIME_BAR_STRIP.y1,
              TIME_BAR_STRIP.y2, color_black);
        present();
    }
    if (round.time_bar_step >= TIME_BAR_COLUMNS) {
        clear_top_band();
        lose_round(round, ASSET_SND_TIME_OUT, "Koniec czasu");
        round.time_bar_step = 0;
    }
}
