// The operating system on Linux, beside the POSIX files of posix/files.cpp:
// the game's own child process, the editor, the message box's letters and
// the main thread's sleep.
#include "platform.h"

#include <semaphore.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

#include "polish_letters.h"
#include "system_parts.h"
#include "tick_clock.h"

extern char **environ;

// Run this program again with the arguments, and wait for its end.
child_outcome run_self(const char *const *arguments)
{
    std::vector<char *> argv{const_cast<char *>("odgadnij")};
    for (const char *const *a = arguments; *a; a++)
        argv.push_back(const_cast<char *>(*a));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0)
        return CHILD_NOT_STARTED;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return CHILD_NOT_STARTED;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? CHILD_PASSED : CHILD_FAILED;
}

// The desktop's own choice of editor, through xdg-open.
bool open_in_editor(const std::string &path)
{
    char *const argv[] = {const_cast<char *>("xdg-open"), const_cast<char *>(path.c_str()),
                          nullptr};
    pid_t child = 0;
    return posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) == 0;
}

// The message box under X (xmessage) shows Latin-1 only, and the library
// turns every other letter into "^": the Polish letters that Latin-1 lacks
// fold to plain ones.
std::string message_box_text(const char *utf8)
{
    std::string text;
    for (const char *p = utf8; *p;) {
        const polish_letter *hit = nullptr;
        for (const polish_letter &f : POLISH_LETTERS)
            if (f.code > 0xFF && std::strncmp(p, f.utf8, 2) == 0)
                hit = &f;
        if (hit) {
            text += hit->plain;
            p += 2;
        } else {
            text += *p++;
        }
    }
    return text;
}

// A semaphore: posting is safe from any thread, and even from a signal
// handler, should the library's timer ever run in one.  Each wake ends one
// wait: none is lost between two waits, and those that came while the main
// thread was busy cost it a pass each.  Made before main(),
// so before any thread of the library's can post to it; never destroyed,
// since the timer thread may post until the process ends.
static sem_t wake_signal_storage;
static sem_t *const wake_signal =
    sem_init(&wake_signal_storage, 0, 0) == 0 ? &wake_signal_storage : nullptr;

void wake_main_thread()
{
    if (wake_signal)
        sem_post(wake_signal);
}

long long now_ns()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

timespec as_timespec(long long ns)
{
    return {static_cast<time_t>(ns / 1000000000LL), static_cast<long>(ns % 1000000000LL)};
}

static tick_due_clock ticks_due_ns = nullptr; // with the library's timer

void time_waits_by(tick_due_clock due_ns) { ticks_due_ns = due_ns; }

void wait_until_woken(int ticks)
{
    if (!wake_signal) { // never seen: then the game looks again every tick
        usleep(1000 * TICK_MS);
        return;
    }
    if (ticks == WAIT_NO_LIMIT) {
        while (sem_wait(wake_signal) != 0 && errno == EINTR) {
        }
        return;
    }
    long long due = ticks_due_ns ? ticks_due_ns(ticks) : 0;
    if (due == 0) // the library's thread wakes the game at the tick
        due = now_ns() + 1000000LL * longest_wait_ms(ticks);
    const timespec until = as_timespec(due);
    while (sem_clockwait(wake_signal, CLOCK_MONOTONIC, &until) != 0 && errno == EINTR) {
    }
}

// Only a web page has a sound button of its own.
void tell_page_sounds_on(bool) {}

// The library's message box is the only one here.
bool has_system_message_box() { return false; }
void show_system_message_box(const char *) {}
