// The main thread's sleep of the platform layer: a wake is never lost,
// whether it comes before the wait or during it, and a wait with a limit
// ends by itself when nobody wakes it (the timer that should have).
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "platform.h"

using namespace std::chrono_literals;

// Long enough for any machine: a wait that ends at all ends far sooner.
static const auto ENDS_AT_ALL = 20s;

// Waits in another thread, as the main thread does while the timer and the
// input threads wake it.
static std::future<void> wait_in_thread(int ticks)
{
    return std::async(std::launch::async, [ticks] { wait_until_woken(ticks); });
}

// Did the wait end?  One that did not is woken, so that the test ends.
static bool ended(std::future<void> &waiting)
{
    if (waiting.wait_for(ENDS_AT_ALL) == std::future_status::ready)
        return true;
    wake_main_thread();
    return false;
}

TEST(MainThreadWait, AWakeEndsTheWaitWhetherItCameBeforeOrDuringIt)
{
    wake_main_thread();
    std::future<void> after = wait_in_thread(WAIT_NO_LIMIT);
    EXPECT_TRUE(ended(after)) << "a wake that came before the wait was lost";

    std::future<void> during = wait_in_thread(WAIT_NO_LIMIT);
    wake_main_thread(); // the waiter may not have begun yet: that case is the one above
    EXPECT_TRUE(ended(during)) << "a wake during the wait did not end it";
}

TEST(MainThreadWait, AWaitForDueTicksEndsWithoutAWake)
{
    std::future<void> waiting = wait_in_thread(2);
    EXPECT_TRUE(ended(waiting)) << "the wait for two ticks went on";
}
