// The board: every panel reset by draw_board, the lamps, and the star row.
#include "board_fixture.h"

// What draw_board leaves in each panel.
struct panel_case {
    const char *name;
    board_rect area;
    int color;
};

TEST_F(BoardTest, DrawBoardResetsEveryPanel)
{
    static const panel_case panels[] = {
        {"top band", TOP_BAND, color_grey},
        {"shown-word area", WORD_AREA, color_grey},
        {"message box", MESSAGE_BOX, color_black},
        {"star row", STAR_ROW, color_black},
        {"letter box", LETTER_BOX, color_grey},
        {"gallows area", GALLOWS_AREA, color_black},
        {"time-bar strip", TIME_BAR_STRIP, color_black},
    };
    // Scribble over every panel and light both lamps, as a played round would.
    for (const panel_case &p : panels)
        fill(back_buffer, p.area, 0x123456);
    floodfill(back_buffer, GREEN_LAMP_SEED.x, GREEN_LAMP_SEED.y, color_green);
    floodfill(back_buffer, RED_LAMP_SEED.x, RED_LAMP_SEED.y, color_red);

    draw_board();

    for (const panel_case &p : panels)
        EXPECT_TRUE(all_pixels(p.area, p.color)) << p.name;
    EXPECT_EQ(pixel(GREEN_LAMP_SEED.x, GREEN_LAMP_SEED.y), color_dark_green);
    EXPECT_EQ(pixel(RED_LAMP_SEED.x, RED_LAMP_SEED.y), color_dark_red);
}

// Darkening puts back the board as it was, whichever lamps were lit: every
// lit pixel of a lamp goes dark again, and nothing else is touched.
TEST_F(BoardTest, DarkeningTheLampsPutsTheBoardBackAsItWas)
{
    struct lit_case {
        const char *name;
        bool green, red;
    };
    static const lit_case cases[] = {
        {"none lit", false, false},
        {"green lit", true, false},
        {"red lit", false, true},
        {"both lit", true, true},
    };
    BITMAP *dark = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    ASSERT_NE(dark, nullptr);
    blit(back_buffer, dark, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    for (const lit_case &c : cases) {
        if (c.green)
            floodfill(back_buffer, GREEN_LAMP_SEED.x, GREEN_LAMP_SEED.y, color_green);
        if (c.red)
            floodfill(back_buffer, RED_LAMP_SEED.x, RED_LAMP_SEED.y, color_red);
        darken_lamps();
        int changed = 0;
        for (int y = 0; y < SCREEN_HEIGHT; y++)
            for (int x = 0; x < SCREEN_WIDTH; x++)
                changed += getpixel(dark, x, y) != getpixel(back_buffer, x, y);
        EXPECT_EQ(changed, 0) << c.name;
        blit(dark, back_buffer, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    }
    destroy_bitmap(dark);
}

TEST_F(BoardTest, StarRowShowsTheStarsOfThisGame)
{
    // From a full row down, so that every redraw has stars to wipe away, the
    // edge pixels that stand outside the black row included.
    for (int stars : {10, 3, 0}) {
        set_stars(stars);
        draw_board();
        for (int slot = 0; slot < STAR_SLOTS; slot++) {
            const int x = STAR_SLOT_X + STAR_SLOT_STRIDE * slot;
            const board_rect inside{x, STAR_SLOT_Y, x + 19, STAR_SLOT_Y + 19};
            if (slot < stars)
                EXPECT_TRUE(shows_sprite(SHEET_STAR, x, STAR_SLOT_Y)) << stars << " " << slot;
            else
                EXPECT_TRUE(all_pixels(inside, color_black)) << stars << " " << slot;
        }
    }
}

TEST_F(BoardTest, ClearTopBandTouchesOnlyTheBand)
{
    textprintf_ex(back_buffer, game_font(), WORD_NUMBER_AT.x, WORD_NUMBER_AT.y, color_dark_grey,
                  color_grey, "%d   ", 1234);
    fill(back_buffer, LETTER_BOX, color_red);
    clear_top_band();
    EXPECT_TRUE(all_pixels(TOP_BAND, color_grey));
    EXPECT_TRUE(all_pixels(LETTER_BOX, color_red));
}

// The pack checks that keep a wrong elementy.dat from crashing the game.
TEST(AssetPack, OnlyTenObjectsOfTheRightTypesAreUsable)
{
    EXPECT_TRUE(assets_usable(asset_pack()));
    EXPECT_FALSE(assets_usable(nullptr));

    DATAFILE copy[ASSET_COUNT + 1];
    for (int i = 0; i <= ASSET_COUNT; i++)
        copy[i] = asset_pack()[i < ASSET_COUNT ? i : 0];
    copy[ASSET_COUNT].type = DAT_END;
    EXPECT_TRUE(assets_usable(copy));

    for (int wrong = 0; wrong < ASSET_COUNT; wrong++) {
        DATAFILE bad[ASSET_COUNT + 1];
        std::copy(copy, copy + ASSET_COUNT + 1, bad);
        bad[wrong].type = wrong == ASSET_SHEET ? DAT_FONT : DAT_BITMAP;
        EXPECT_FALSE(assets_usable(bad)) << "wrong type at " << wrong;
        std::copy(copy, copy + ASSET_COUNT + 1, bad);
        bad[wrong].type = DAT_END;
        EXPECT_FALSE(assets_usable(bad)) << "pack ends before " << wrong;
    }
}
