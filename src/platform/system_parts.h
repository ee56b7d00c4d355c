// What the editions' halves of the platform layer share, inside src/platform.
#pragma once

#include <cstdint>

// The bits of x spread over every bit of the result.
std::uint64_t mixed(std::uint64_t x);

// The system's random source, one an edition.
std::uint64_t random_bits();

// The longest desktop wait for `ticks` due ticks: the timer thread wakes the
// main thread at the due tick, and one tick more only guards against a timer
// that never runs (the time bar then stands still, as it would anyway).
constexpr int TICK_MS = 4;
inline int longest_wait_ms(int ticks) { return (ticks + 1) * TICK_MS; }
