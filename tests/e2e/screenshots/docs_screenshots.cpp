// The screenshots of the README, taken from the real game under Xvfb: a
// program of its own, which `make screenshots` runs with the folder to write
// them to in ODGADNIJ_SCREENSHOTS.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "play.h"

using namespace e2e;

namespace
{

// Writes the window as it is now to folder/name.png.
void keep(game &g, const std::string &folder, const std::string &name)
{
    const std::string written = g.shot().save(folder + "/" + name);
    EXPECT_EQ(written, folder + "/" + name + ".png");
}

} // namespace

TEST(DocsScreenshots, IntroRoundLostRoundAndTheEndOfAGame)
{
    const char *folder = std::getenv("ODGADNIJ_SCREENSHOTS");
    ASSERT_TRUE(folder && *folder) << "set ODGADNIJ_SCREENSHOTS to a folder for the screenshots";

    game g(&shared_server());
    ASSERT_TRUE(g.wait_for_intro());
    // The game puts the pointer on the intro and shows it; then it can be
    // moved out of the picture.
    ASSERT_TRUE(g.wait_for_shown_pointer(POINTER_START, 5s));
    ASSERT_TRUE(g.mouse_move(700, 380));
    ASSERT_TRUE(g.wait_for_pointer({700, 380}, 2s));
    keep(g, folder, "intro");

    ASSERT_TRUE(g.leave_intro());
    ASSERT_TRUE(start_round(g));
    ASSERT_TRUE(g.type("zo"));
    ASSERT_TRUE(g.type("k")); // a miss: the red lamp and the gallows base
    ASSERT_TRUE(g.type("e"));
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) { return s.pixel(RED_LAMP.x, RED_LAMP.y) == red; }, 3s));
    keep(g, folder, "round");

    ASSERT_TRUE(g.type("bdfghijmn"));
    ASSERT_TRUE(g.wait_for_screen(shows_loss, 5s));
    std::this_thread::sleep_for(200ms);
    keep(g, folder, "lost");

    for (int star = 0; star < 10; star++)
        ASSERT_TRUE(win_round(g)) << "win " << star + 1;
    ASSERT_TRUE(g.wait_for_screen(shows_replay_prompt, 6s));
    keep(g, folder, "end");
    g.hold_key("n", 300ms);
    EXPECT_EQ(g.wait_exit(6s).describe(), "exit 0");
}

TEST(DocsScreenshots, TheOnScreenAlphabetInARound)
{
    const char *folder = std::getenv("ODGADNIJ_SCREENSHOTS");
    ASSERT_TRUE(folder && *folder) << "set ODGADNIJ_SCREENSHOTS to a folder for the screenshots";

    game_options options;
    options.args = {"--touch"};
    game g(&shared_server(), options);
    ASSERT_TRUE(g.leave_intro());
    ASSERT_TRUE(start_round(g));
    ASSERT_TRUE(g.type("słeb")); // two hits, two misses: four tiles sunk
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) {
            const point b = tile_face(ALPHABET_TILES[2].box);
            return s.pixel(b.x, b.y) == TILE_FACE_TRIED && s.pixel(RED_LAMP.x, RED_LAMP.y) == red;
        },
        3s));
    ASSERT_TRUE(g.mouse_move(400, 390));
    ASSERT_TRUE(g.wait_for_pointer({400, 390}, 2s));
    keep(g, folder, "touch");
    g.hold_key("Escape", 300ms);
    EXPECT_EQ(g.wait_exit(6s).describe(), "exit 0");
}

TEST(DocsScreenshots, TheThemeChooserOnTheShippedList)
{
    const char *folder = std::getenv("ODGADNIJ_SCREENSHOTS");
    ASSERT_TRUE(folder && *folder) << "set ODGADNIJ_SCREENSHOTS to a folder for the screenshots";

    game_options o = with_files(copy_of(source_path("data/wyrazy.txt")));
    o.more_files = {{"wyrazy-tematy.tsv", copy_of(source_path("data/wyrazy-tematy.tsv"))}};
    o.args = {"--theme", "ask"};
    game g(&shared_server(), o);
    ASSERT_TRUE(g.wait_for_intro());
    ASSERT_TRUE(g.wait_for_shown_pointer(POINTER_START, 5s));
    ASSERT_TRUE(g.key("Return"));
    // The chooser: its tiles on dark green, the last one framed.
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) {
            return s.pixel(5, 5) == dark_green &&
                   s.pixel(CHOOSER_ALL_TILE.x1, CHOOSER_ALL_TILE.y1) == green;
        },
        5s));
    ASSERT_TRUE(g.mouse_move(790, 395));
    ASSERT_TRUE(g.wait_for_pointer({790, 395}, 2s));
    keep(g, folder, "chooser");
    g.hold_key("Escape", 300ms);
}
