// Runs the unit and drawing tests inside Allegro's SYSTEM_NONE driver, with
// the real asset pack loaded and a memory bitmap for a screen.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "allegro_env.h"

static std::deque<int> queued_keys;  // what ureadkey hands out next

// keypressed() as the game sees it: true while a queued key waits.
static int fake_keypressed() { return !queued_keys.empty(); }

// ureadkey() as the game sees it: the next queued key, or 0.
static int fake_readkey()
{
    if (queued_keys.empty())
        return 0;
    int code = queued_keys.front();
    queued_keys.pop_front();
    return code;
}

std::string source_path(const std::string &relative)
{
    return std::string(ODGADNIJ_SOURCE_DIR) + "/" + relative;
}

void queue_key(int code) { queued_keys.push_back(code); }

void reset_game_state()
{
    queued_keys.clear();
    clear_to_color(back_buffer, color_black);
    clear_to_color(screen, color_black);
    target_word.clear();
    shown_word.clear();
    word_count = word_number = wide_letter_count = revealed_count = 0;
    word_counter = star_count = round_count = 0;
    time_limit = 30;
    close_requested = 0;
    tick_count = 0;
    mouse_state = {0, 0, 0, 0};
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
    install_keyboard_hooks(fake_keypressed, fake_readkey);
    screen = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    back_buffer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    assets = load_datafile(source_path("data/elementy.dat").c_str());
    if (!screen || !back_buffer || !assets) {
        std::fprintf(stderr, "cannot load data/elementy.dat for the tests\n");
        return 1;
    }
    store_rating_messages();
    reset_game_state();
    return RUN_ALL_TESTS();
}
