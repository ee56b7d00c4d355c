// The arrows of the intro with a pointer that the library draws into the
// window itself (as where the system offers no pointer of its own): the
// colour under the pointer must still be the picture's.
#include <gtest/gtest.h>

#include "harness.h"
#include "text_ink.h"

using namespace e2e;
using namespace layout;

namespace
{

TEST(DrawnPointer, TheArrowsStillStepTheTime)
{
    // The system's pointer where the window will be, away from where the
    // game will put its own: the screen's middle.
    ASSERT_TRUE(shared_server().xdotool({"mousemove", "512", "384"}));
    game_options options;
    // Without ARGB cursors the library draws its own pointer into the window.
    options.extra_env = {"XCURSOR_CORE=1"};
    game g(&shared_server(), options);
    ASSERT_TRUE(g.wait_for_intro());
    const int start_x = 512 - g.geometry().x, start_y = 384 - g.geometry().y;
    ASSERT_TRUE(start_x >= 0 && start_x < 800 && start_y >= 0 && start_y < 400 &&
                (start_x != POINTER_START.x || start_y != POINTER_START.y))
        << "the system's pointer is not in the window, away from the game's";
    // The game puts the pointer at (550,320), on black below the right arrow:
    // it must be seen there, in the picture, for this test to mean anything.
    // The intro is drawn at once; STEP_LIMIT covers a loaded machine.
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) { return s.any(POINTER_DRAWN_AT_START, 0xFFFFFF); }, STEP_LIMIT))
        << "the pointer is not drawn into the window";
    const screenshot before = g.shot();
    ASSERT_EQ(read_number(before, NUMBER_AREA, green, TIME_LIMIT, "%d", 10, 90), 30);

    // Once it has placed its pointer, the library takes the system's
    // pointer's moves as relative ones for a while, then puts the system's
    // pointer where its own stands and follows it as it is: that jump is the
    // sign that a move goes where it is sent.  About 0.2 s after the pointer
    // is drawn, measured; STEP_LIMIT covers a loaded machine.
    ASSERT_TRUE(g.wait_for_pointer(POINTER_START, STEP_LIMIT))
        << "the library did not put the system's pointer on its own";
    ASSERT_TRUE(g.mouse_move(ON_RIGHT_ARROW.x, ON_RIGHT_ARROW.y));
    // The pointer is redrawn at the next pass; STEP_LIMIT covers a loaded machine.
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) { return s.any(POINTER_DRAWN_ON_RIGHT_ARROW, 0xFFFFFF); },
        STEP_LIMIT))
        << "the pointer did not reach the right arrow";

    // A click of 60 ms, timed inside one xdotool run: the press steps the
    // time once, and the game would step again only were the button still
    // down after its 100 ms pause.  That is a matter of time, so the test
    // carries the label timing and runs alone.  The step is drawn at once;
    // STEP_LIMIT covers a loaded machine.
    ASSERT_TRUE(g.click_for(60ms));
    std::optional<int> shown;
    EXPECT_TRUE(g.wait_for_screen(
        [&](const screenshot &s) {
            shown = read_number(s, NUMBER_AREA, green, TIME_LIMIT, "%d", 10, 90);
            return shown && *shown != 30;
        },
        STEP_LIMIT))
        << "the number did not change";
    EXPECT_EQ(shown, 31) << "the right arrow did not step the time up by one";
    EXPECT_EQ(g.quit_with_escape().describe(), "exit 0");
}

} // namespace
