// The game shell: start-up and its failures, and the farewell.
#include "shell.h"

#include <allegro.h>

#include <atomic>

#include <cstdio>
#include <cstdlib>

#include "alphabet.h"
#include "board.h"
#include "controls.h"
#include "display.h"
#include "failure.h"
#include "library_hooks.h"
#include "options.h"
#include "outcomes.h"
#include "pack.h"
#include "platform.h"
#include "round_timer.h"
#include "sound.h"
#include "state.h"
#include "voice.h"

static std::atomic<bool> closing{false}; // set by request_close, never cleared

bool close_requested() { return closing; }

void request_close()
{
    closing = true;
    note_input();
}

void init_game()
{
    use_fine_timer();
    set_uformat(U_UTF8);
    name_window();
    pace_library_threads();
    if (allegro_init() != 0)
        fatal_error(MSG_NO_LIBRARY);
    end_plainly_from_outside(fatal_display_lost);
    install_mouse();
    install_keyboard();
    install_timer();
    std::srand(random_seed());
    if (!open_window(options.scale))
        fatal_no_window();
    set_sounds_on(!options.muted);
    install_sound_or_none();
    install_controls();
    install_int_ex(timer_tick, MSEC_TO_TIMER(TICK_MS));
    set_close_handler(request_close);
    back_buffer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    if (!back_buffer)
        fatal_error(MSG_NO_BUFFER);
    clear_to_color(back_buffer, color_black);
    load_asset_pack();
    if (options.dictation)
        open_voice();
    store_rating_messages();
}

void play_farewell()
{
    show_alphabet(false); // the rays sweep the whole window
    hide_pointer();
    recall_shown_picture();
    const int cx = SCREEN_WIDTH / 2, cy = SCREEN_HEIGHT / 2;
    for (int j = 0; j < SCREEN_HEIGHT; j++) {
        line(back_buffer, j, 0, cx, cy, color_dark_green);
        line(back_buffer, cx + j, 0, cx, cy, color_dark_green);
        line(back_buffer, SCREEN_WIDTH, j, cx, cy, color_dark_green);
        line(back_buffer, SCREEN_WIDTH - j, SCREEN_HEIGHT, cx, cy, color_dark_green);
        line(back_buffer, cx - j, SCREEN_HEIGHT, cx, cy, color_dark_green);
        line(back_buffer, 0, SCREEN_HEIGHT - j, cx, cy, color_dark_green);
        present();
        rest(1);
    }
    textprintf_centre_ex(back_buffer, game_font(), FAREWELL_CENTRE.x, FAREWELL_CENTRE.y,
                         color_dark_grey, color_dark_green, "...pa, pa");
    present();
    rest(999);
}

// Let go of the keyboard and the mouse while the window still stands.  On
// Windows, leaving the graphics mode moves the window's focus away and back,
// and each move takes the devices again in the window thread: removed
// first, the devices are out of that dance, and their removal never waits
// on a window thread busy with it.
void release_input()
{
    remove_keyboard();
    remove_mouse();
}
