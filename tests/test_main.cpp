// Runs the unit and drawing tests inside Allegro's SYSTEM_NONE driver, with
// the real asset pack loaded and a memory bitmap for a screen.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "allegro_env.h"
#include "options.h"
#include "outcomes.h"

// With these hooks in place of a keyboard driver, Allegro serves keypressed()
// and ureadkey() from its own key buffer, which simulate_ukeypress fills.
static int no_key_waiting() { return 0; }
static int no_key_read() { return 0; }

void queue_key(int code) { simulate_ukeypress(code, 0); }

void reset_game_state()
{
    clear_keybuf();
    clear_to_color(back_buffer, color_black);
    clear_window();
    clear_rounds();
    clear_stars();
    time_limit = 30;
    tick_count = 0;
    game_ticks = 0;
    play_every_word(false);
}

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    set_uformat(U_UTF8);
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "cannot start Allegro without a display\n");
        return 1;
    }
    set_color_depth(COLOR_DEPTH);
    // Lay 24-bit pixels out as 0xRRGGBB, as the game's X11 window does, so
    // that loaded pictures and literal colours agree.
    _rgb_r_shift_24 = 16;
    _rgb_g_shift_24 = 8;
    _rgb_b_shift_24 = 0;
    install_keyboard_hooks(no_key_waiting, no_key_read);
    screen = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    back_buffer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    const bool pack_open = open_asset_pack(source_path("data/elementy.dat").c_str(), PACK_TRUSTED);
    if (!screen || !back_buffer || !pack_open) {
        std::fprintf(stderr, "cannot load data/elementy.dat for the tests\n");
        return 1;
    }
    store_rating_messages();
    reset_game_state();
    return RUN_ALL_TESTS();
}
