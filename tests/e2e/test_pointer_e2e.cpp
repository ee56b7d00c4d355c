// The arrows of the intro with a pointer that the library draws into the
// window itself (as where the system offers no pointer of its own): the
// colour under the pointer must still be the picture's.
#include <gtest/gtest.h>

#include "harness.h"

using namespace e2e;
using namespace layout;

namespace
{

TEST(DrawnPointer, TheArrowsStillStepTheTime)
{
    game_options options;
    // Without ARGB cursors the library draws its own pointer into the window.
    options.extra_env = {"XCURSOR_CORE=1"};
    game g(&shared_server(), options);
    ASSERT_TRUE(g.wait_for_intro());
    // The game puts the pointer at (550,320), on black below the right arrow:
    // it must be seen there, in the picture, for this test to mean anything.
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) { return s.any(POINTER_DRAWN_AT_START, 0xFFFFFF); }, 3s))
        << "the pointer is not drawn into the window";
    const screenshot before = g.shot();

    // The library takes the first moves after it placed its pointer as
    // relative ones: move until its pointer stands on the right arrow.
    const auto on_arrow = [](const screenshot &s) {
        return s.any(POINTER_DRAWN_ON_RIGHT_ARROW, 0xFFFFFF);
    };
    bool placed = false;
    for (int attempt = 0; attempt < 20 && !placed; attempt++) {
        ASSERT_TRUE(g.mouse_move(attempt % 2 ? 300 : 200, 350));
        ASSERT_TRUE(g.mouse_move(ON_RIGHT_ARROW.x, ON_RIGHT_ARROW.y));
        placed = g.wait_for_screen(on_arrow, 300ms);
    }
    ASSERT_TRUE(placed) << "the pointer never reached the right arrow";
    ASSERT_TRUE(g.click_for(150ms));
    EXPECT_TRUE(g.wait_for_screen(
        [&](const screenshot &s) { return !same_pixels(before, s, NUMBER_AREA); }, 3s))
        << "the number did not change";
    g.hold_key("Escape", 300ms);
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
}

} // namespace
