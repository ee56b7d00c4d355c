// The draw's seed and the end on a crash, the same for every edition.
#include "platform.h"

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "system_parts.h"

// The bits of x spread over every bit of the result (splitmix64's finish):
// seeds that differ in one bit differ in about half of theirs.
std::uint64_t mixed(std::uint64_t x)
{
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

unsigned random_seed()
{
    const std::uint64_t seed =
        mixed(mixed(static_cast<std::uint64_t>(std::time(nullptr))) ^ random_bits());
    return static_cast<unsigned>(seed ^ (seed >> 32));
}

static volatile std::sig_atomic_t crash_status = 1;

// A signal handler may only end the process, at once.
static void on_crash(int) { std::_Exit(crash_status); }

void exit_on_crash(int status)
{
    crash_status = status;
    std::signal(SIGSEGV, on_crash);
    std::signal(SIGFPE, on_crash);
    std::signal(SIGILL, on_crash);
#if defined(SIGBUS)
    std::signal(SIGBUS, on_crash);
#endif
}
