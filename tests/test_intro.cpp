// The intro's mouse sampling: the colour under the pointer is read from the
// picture the window shows, and only when the pointer or its buttons changed.
#include "board_fixture.h"
#include "intro.h"

TEST(Intro, MouseStateReadsTheShownPictureOnlyWhenSomethingChanged)
{
    reset_game_state();
    mouse_x = mouse_y = mouse_b = 0;
    update_mouse_state(); // whatever came before, the next sample is a change
    clear_to_color(back_buffer, color_black);
    putpixel(back_buffer, 515, 300, color_dark_grey);
    present();
    putpixel(screen, 515, 300, 0xFFFFFF);       // a pointer drawn into the window
    putpixel(back_buffer, 515, 300, color_red); // composed, not yet shown

    mouse_x = 515;
    mouse_y = 300;
    mouse_b = 1;
    const mouse_sample &mouse_state = update_mouse_state();
    EXPECT_EQ(mouse_state.x, 515);
    EXPECT_EQ(mouse_state.y, 300);
    EXPECT_EQ(mouse_state.buttons, 1);
    EXPECT_EQ(mouse_state.color & 0xFFFFFF, color_dark_grey);

    // Nothing moved: the colour is not read again, even if the picture changed.
    putpixel(back_buffer, 515, 300, color_green);
    present();
    update_mouse_state();
    EXPECT_EQ(mouse_state.color & 0xFFFFFF, color_dark_grey);

    // The button let go: everything is sampled afresh.
    mouse_b = 0;
    update_mouse_state();
    EXPECT_EQ(mouse_state.buttons, 0);
    EXPECT_EQ(mouse_state.color & 0xFFFFFF, color_green);
    mouse_x = mouse_y = 0;
}

TEST(Intro, TheTimeLimitIsShownOnBlack)
{
    reset_game_state();
    clear_to_color(back_buffer, color_dark_green);
    time_limit = 90;
    show_time_limit();
    int green = 0, black = 0;
    for (int y = 289; y < 289 + text_height(game_font()); y++)
        for (int x = 500; x < 570; x++) {
            const int c = getpixel(screen, x, y) & 0xFFFFFF;
            green += c == color_green;
            black += c == color_black;
        }
    // "90" in the game's font: 159 green pixels in its 28 by 22 box of black.
    EXPECT_EQ(green, 159);
    EXPECT_EQ(black, 28 * 22 - 159);
    // Only the number's box changed: the rest of the picture stays.
    EXPECT_EQ(getpixel(screen, 480, 295) & 0xFFFFFF, color_dark_green);
    EXPECT_EQ(getpixel(screen, 590, 295) & 0xFFFFFF, color_dark_green);
}
