// The round timer: a tick every 4 ms, and the time bar that shrinks by one
// column when a column's ticks have run out.  Between two passes the main
// thread sleeps until a column is due.
#include "round_timer.h"

#include <allegro.h>

#include <atomic>
#include <climits>

#include "board.h"
#include "controls.h"
#include "display.h"
#include "library_hooks.h"
#include "outcomes.h"
#include "platform.h"
#include "round.h"
#include "state.h"

static const int NO_TICK = INT_MAX;
static std::atomic<int> wake_at_tick{NO_TICK}; // the count at which the main thread waits to wake
static bool key_seen_waiting = false;          // the timer's own: was the key buffer filled?

// A key wakes the game as its press is noted, a moment before the library
// puts it into the key buffer: the first tick that finds the buffer filled
// wakes the game again, so that a key is never left unseen however late
// the input thread stores it.
void timer_tick()
{
    const int count = ++tick_count;
    ++game_ticks;
    const bool key_waiting = keypressed();
    const bool key_arrived = key_waiting && !key_seen_waiting;
    key_seen_waiting = key_waiting;
    if (count == wake_at_tick || take_input_noted() || key_arrived)
        wake_main_thread();
}

void update_round_timer()
{
    // Deliberately the seconds per word as ticks per column (one more, as
    // the test is "more than"): 247 columns of 4 ms ticks make about as many
    // seconds, and the bar's pace is what players know.
    if (round_active())
        catch_up_ticks();
    if (round_active() && tick_count > time_limit) {
        count_time_column();
        tick_count = 0;
        vline(back_buffer, TIME_BAR_STRIP.x2 - time_bar_step(), TIME_BAR_STRIP.y1,
              TIME_BAR_STRIP.y2, color_black);
        present();
    }
    if (time_bar_step() >= TIME_BAR_COLUMNS) {
        clear_top_band();
        lose_round(ROUND_TIMED_OUT);
    }
}

void wait_for_column_or_input()
{
    if (!round_active() || keypressed())
        return;
    // Set before the count is read: a tick that reaches it meanwhile wakes
    // the wait, and one that came earlier is seen here.
    const int due = time_limit + 1;
    wake_at_tick = due;
    catch_up_ticks();
    const int count = tick_count;
    if (count < due)
        wait_until_woken(due - count);
    wake_at_tick = NO_TICK;
}
