// Between the main thread's sleep (system.cpp) and the library's timer
// thread (library_threads.cpp) on Linux.
#pragma once

#include <ctime>

// When `ticks` more ticks are due as the library's timer counts them, on the
// monotonic clock in nanoseconds (0: not known; the sleep then ends at the
// longest wait).  Set by pace_library_threads(); until then none is known.
using tick_due_clock = long long (*)(int ticks);
void time_waits_by(tick_due_clock due_ns);

long long now_ns();
timespec as_timespec(long long ns);
