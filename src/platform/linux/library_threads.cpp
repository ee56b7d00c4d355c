// The library's two threads on Linux, paced by what they wait for
// (library_hooks.h): its background manager and its timer driver, put in
// place of its own.
#include "library_hooks.h"

#include <dlfcn.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <ctime>

#include "platform.h"
#include "system_parts.h"
#include "tick_clock.h"

// The library's background manager on Unix, as its internal header lays it
// out (struct bg_manager): the X11 driver runs its input handler, and the
// ALSA driver its mixing, as jobs on one thread.
using background_job = void (*)(int threaded);
struct background_manager {
    int multi_threaded;
    int (*init)();
    void (*exit)();
    int (*register_func)(background_job job);
    int (*unregister_func)(background_job job);
    void (*enable_interrupts)();
    void (*disable_interrupts)();
    int (*interrupts_disabled)();
};

static const int MAX_BACKGROUND_JOBS = 16; // as many as the library's own manager takes
static const int BACKGROUND_PERIOD_MS = 10;
// A look at the X11 queue now and then all the same: another thread's call
// into Xlib may read events off the connection, which then wait unseen.
static const int INPUT_LOOK_MS = 50;
static background_job background_jobs[MAX_BACKGROUND_JOBS];
static pthread_t background_thread;
static std::atomic<bool> background_running{false};
// Held while the jobs run; holds (the library's "disabled interrupts") keep
// them from running, as the library's manager does.
static pthread_mutex_t background_lock = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t background_released = PTHREAD_COND_INITIALIZER;
static std::atomic<int> background_holds{0};
static std::atomic<int> beat_kept{0}; // the holds of keep_library_beat()
// The X11 driver registers its input handler first, once its display is
// open (a sound driver's job comes later): its connection is what the
// thread waits on.
static background_job input_job = nullptr;
static int input_fd = -1;                           // the X server's connection
static int picture_fd = -1;                         // an eventfd: the picture changed
static int (*events_queued)(void *, int) = nullptr; // Xlib's XEventsQueued
static void *x_display = nullptr;

// Should an exit run while a thread is stuck (Xlib's own way out of a lost
// server, where the game's handler could not be set, runs it inside the X11
// driver's lock, while the background thread may wait for that lock in a job
// with ours held), it would wait for ours for ever.  Past this while it goes
// ahead without it.
static const int ENDING_WAIT_S = 2;

static timespec ending_deadline()
{
    timespec until;
    clock_gettime(CLOCK_REALTIME, &until);
    until.tv_sec += ENDING_WAIT_S;
    return until;
}

static bool lock_background()
{
    const timespec until = ending_deadline();
    return pthread_mutex_timedlock(&background_lock, &until) == 0;
}

static void background_hold()
{
    const bool locked = lock_background();
    background_holds++;
    if (locked)
        pthread_mutex_unlock(&background_lock);
}

static void background_release()
{
    const bool locked = lock_background();
    if (--background_holds == 0)
        pthread_cond_signal(&background_released);
    if (locked)
        pthread_mutex_unlock(&background_lock);
}

static int background_held() { return background_holds; }

static void block_signals()
{
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr); // the library's signals go to its other threads
}

// The X11 driver's display, its connection and Xlib's queue, once the
// driver's handler is the first job: the library's `_xwin` starts with its
// Display pointer.
static void find_input_connection()
{
    auto xwin = static_cast<void **>(dlsym(RTLD_DEFAULT, "_xwin"));
    using connection_number = int (*)(void *);
    auto number = reinterpret_cast<connection_number>(dlsym(RTLD_DEFAULT, "XConnectionNumber"));
    events_queued = reinterpret_cast<int (*)(void *, int)>(dlsym(RTLD_DEFAULT, "XEventsQueued"));
    if (!xwin || !*xwin || !number || !events_queued)
        return;
    x_display = *xwin;
    input_fd = number(x_display);
}

// A job besides the X11 handler (a sound card's mixing) needs its beat.
static bool paced_job_registered()
{
    for (background_job job : background_jobs)
        if (job && job != input_job)
            return true;
    return false;
}

// Events that Xlib has read but the handler has not taken yet.
static bool events_waiting()
{
    return events_queued && x_display && events_queued(x_display, 0 /* QueuedAlready */) > 0;
}

// Waits for X11 input, a changed picture, or the beat; true when input came.
static bool wait_for_background_work(long long beat_ns)
{
    const bool paced = beat_kept > 0 || paced_job_registered() || input_fd < 0;
    const long long wait_ns = paced ? beat_ns - now_ns() : INPUT_LOOK_MS * 1000000LL;
    pollfd watched[2] = {{input_fd, POLLIN, 0}, {picture_fd, POLLIN, 0}};
    const int timeout_ms = wait_ns > 0 ? static_cast<int>((wait_ns + 999999) / 1000000) : 0;
    if (poll(watched, 2, timeout_ms) <= 0)
        return false;
    if (watched[1].revents & POLLIN) {
        std::uint64_t count = 0;
        if (read(picture_fd, &count, sizeof count) < 0) {
            // nothing owed: another look took it
        }
    }
    if (watched[0].revents & (POLLERR | POLLHUP | POLLNVAL))
        input_fd = -1; // the server is gone: the handler says so on the beat
    return (watched[0].revents & POLLIN) != 0;
}

// The jobs, when X11 input arrives or the picture changes, and on a beat of
// 10 ms while a sound card is fed.  Input wakes the main thread once the
// handler has stored it: the library's own callbacks come a moment before.
static void *run_background_jobs(void *)
{
    block_signals();
    long long beat = now_ns() + BACKGROUND_PERIOD_MS * 1000000LL;
    while (background_running) {
        const bool input = events_waiting() || wait_for_background_work(beat);
        const long long now = now_ns();
        if (now - beat > 1000000000LL)
            beat = now; // after a stall, a fresh beat rather than a burst
        while (beat <= now)
            beat += BACKGROUND_PERIOD_MS * 1000000LL;
        pthread_mutex_lock(&background_lock);
        while (background_holds > 0)
            pthread_cond_wait(&background_released, &background_lock);
        for (background_job job : background_jobs)
            if (job)
                job(1);
        pthread_mutex_unlock(&background_lock);
        if (input)
            wake_main_thread();
    }
    return nullptr;
}

// A thread of the library's started, its flag up while it runs; -1 when
// none could be made, as the library's drivers say it.
static int start_library_thread(pthread_t &thread, std::atomic<bool> &running, void *(*run)(void *))
{
    running = true;
    if (pthread_create(&thread, nullptr, run, nullptr) != 0) {
        running = false;
        return -1;
    }
    return 0;
}

static int start_background()
{
    picture_fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    return start_library_thread(background_thread, background_running, run_background_jobs);
}

static void stop_background()
{
    if (!background_running.exchange(false))
        return;
    flush_window(); // ends the thread's wait
    const timespec until = ending_deadline();
    if (!pthread_equal(pthread_self(), background_thread) &&
        pthread_timedjoin_np(background_thread, nullptr, &until) != 0)
        pthread_detach(background_thread); // stuck where the server went away
}

static int add_background_job(background_job job)
{
    background_hold();
    int result = -1;
    for (background_job &slot : background_jobs) {
        if (!slot) {
            slot = job;
            result = 0;
            break;
        }
    }
    if (result == 0 && !input_job) {
        input_job = job;
        find_input_connection();
    }
    background_release();
    flush_window(); // the thread looks again at what it waits for
    return result;
}

// A job may take itself off from the background thread (the X11 driver's
// input handler ends the program there on a close event): the lock is
// already held then.
static int remove_background_job(background_job job)
{
    const bool on_background = pthread_equal(pthread_self(), background_thread);
    if (!on_background)
        background_hold();
    int result = -1;
    for (background_job &slot : background_jobs) {
        if (slot == job) {
            slot = nullptr;
            result = 0;
        }
    }
    if (job == input_job) {
        input_fd = -1;
        x_display = nullptr;
    }
    if (!on_background)
        background_release();
    return result;
}

void flush_window()
{
    const std::uint64_t one = 1;
    if (picture_fd >= 0 && write(picture_fd, &one, sizeof one) < 0) {
        // the count is full: a look is owed already
    }
}

// The library's Unix timer driver, as its header lays it out (TIMER_DRIVER):
// its thread is replaced and its rest hands out the time owed first, the
// rest left as they are.
struct timer_driver_table {
    int id;
    const char *name;
    const char *desc;
    const char *ascii_name;
    int (*init)();
    void (*exit)();
    void *install_int;
    void *remove_int;
    void *install_param_int;
    void *remove_param_int;
    void *can_simulate_retrace;
    void *simulate_retrace;
    void (*rest)(unsigned ms, void (*callback)());
};

static const long long TIMER_UNITS_PER_SECOND = 1193181; // the library's timer clock
static const long long TICK_UNITS = TIMER_UNITS_PER_SECOND / 1000 * TICK_MS;
static const long long RELAXED_PERIOD_NS = 1000000000LL; // the thread's beat while the game waits
static const long long LONGEST_OWED = 10 * TIMER_UNITS_PER_SECOND;
static long (*handle_timer_tick)(int interval) = nullptr; // the library's own
static void (*library_rest)(unsigned ms, void (*callback)()) = nullptr;
static pthread_t timer_thread;
static std::atomic<bool> timer_running{false};
static pthread_mutex_t timer_lock = PTHREAD_MUTEX_INITIALIZER; // the handing out of time
static pthread_cond_t timer_woken;
static unsigned timer_looks = 0;     // under timer_lock: woken to look again at its beat
static long long timer_start_ns = 0; // under timer_lock, as the two below
static long long timer_handed = 0;   // the timer units handed to the library
static long long next_due_ns = 0;    // the next handler's time, as the main thread saw it
static bool next_due_known = false;

static long long ns_as_units(long long ns)
{
    return ns / 1000000000LL * TIMER_UNITS_PER_SECOND +
           ns % 1000000000LL * TIMER_UNITS_PER_SECOND / 1000000000LL;
}

static long long units_as_ns(long long units)
{
    return units / TIMER_UNITS_PER_SECOND * 1000000000LL +
           units % TIMER_UNITS_PER_SECOND * 1000000000LL / TIMER_UNITS_PER_SECOND;
}

// The library's handlers given the time owed up to now, each called once
// for every period of its that passed; the timer units to the next one due.
// Under timer_lock.
static long hand_owed_time(long long now)
{
    const long long owed = std::max(0LL, ns_as_units(now - timer_start_ns) - timer_handed);
    timer_handed += owed;
    // After a machine's sleep, the handlers see no more than a while.
    return handle_timer_tick(static_cast<int>(std::min(owed, LONGEST_OWED)));
}

// The timer thread.  The game reads the ticks only in a round, and hands
// itself the time owed before it does (catch_up_ticks): the thread hands it
// out once a second, for the library's own handlers.  When the library
// draws the pointer, the thread keeps the library's beat instead: the next
// wake when a handler is due, but a tick at the soonest (the pointer's
// 10 ms handler runs with the ticks).
static void *run_timer(void *)
{
    block_signals();
    pthread_mutex_lock(&timer_lock);
    long long next = timer_start_ns;
    while (timer_running) {
        const timespec until = as_timespec(next);
        const unsigned looks = timer_looks;
        while (timer_running && timer_looks == looks &&
               pthread_cond_timedwait(&timer_woken, &timer_lock, &until) == 0) {
        }
        if (!timer_running)
            break;
        const long long now = now_ns();
        const long delay = hand_owed_time(now);
        next = beat_kept > 0 ? now + units_as_ns(std::max<long long>(delay, TICK_UNITS))
                             : now + RELAXED_PERIOD_NS;
    }
    pthread_mutex_unlock(&timer_lock);
    return nullptr;
}

static int start_timer()
{
    pthread_condattr_t clock;
    pthread_condattr_init(&clock);
    pthread_condattr_setclock(&clock, CLOCK_MONOTONIC);
    pthread_cond_init(&timer_woken, &clock);
    pthread_condattr_destroy(&clock);
    // Set before any rest can hand out time, on this thread or the new one.
    timer_start_ns = now_ns();
    timer_handed = 0;
    return start_library_thread(timer_thread, timer_running, run_timer);
}

// As the background thread's end: a handler may wait for the X11 driver's
// lock, which a thread ending the program for a lost server holds.
static void stop_timer()
{
    const bool was_running = timer_running.exchange(false);
    timespec until = ending_deadline();
    const bool locked = pthread_mutex_timedlock(&timer_lock, &until) == 0;
    pthread_cond_signal(&timer_woken);
    if (locked)
        pthread_mutex_unlock(&timer_lock);
    until = ending_deadline();
    if (was_running && !pthread_equal(pthread_self(), timer_thread) &&
        pthread_timedjoin_np(timer_thread, nullptr, &until) != 0)
        pthread_detach(timer_thread);
}

// The handlers get their time as the game looks; with the library's beat
// they have it already.
static bool ticks_lazy() { return timer_running && beat_kept == 0; }

void catch_up_ticks()
{
    if (!ticks_lazy())
        return;
    pthread_mutex_lock(&timer_lock);
    const long long now = now_ns();
    next_due_ns = now + units_as_ns(hand_owed_time(now));
    next_due_known = true;
    pthread_mutex_unlock(&timer_lock);
}

// A rest, on any thread: the library's waits for its emulated retrace (the
// fades' vsync) rest a millisecond at a time until the timer counts one,
// and the time owed is handed out before each.
static void rest_with_time_handed(unsigned ms, void (*callback)())
{
    if (ticks_lazy()) {
        pthread_mutex_lock(&timer_lock);
        hand_owed_time(now_ns());
        pthread_mutex_unlock(&timer_lock);
    }
    library_rest(ms, callback);
}

// When `ticks` more ticks are due, counted from the last catch_up_ticks():
// the next handler due then is the next tick at the latest, so this is
// never after the tick itself.  0: no catching up was seen.
static long long ticks_due_ns(int ticks)
{
    if (!ticks_lazy())
        return 0;
    pthread_mutex_lock(&timer_lock);
    const long long due = next_due_known ? next_due_ns + (ticks - 1) * units_as_ns(TICK_UNITS) : 0;
    pthread_mutex_unlock(&timer_lock);
    return due;
}

void keep_library_beat(bool kept)
{
    beat_kept += kept ? 1 : -1;
    pthread_mutex_lock(&timer_lock);
    timer_looks++; // a look now at which beat to keep
    pthread_cond_signal(&timer_woken);
    pthread_mutex_unlock(&timer_lock);
    flush_window();
}

// The library's manager and timer driver are tables of functions in its
// data: the X11 system driver takes them when the library starts, and finds
// ours in their place.  A table not as expected is left alone.
void pace_library_threads()
{
    auto manager = static_cast<background_manager *>(dlsym(RTLD_DEFAULT, "_bg_man_pthreads"));
    if (manager && manager->multi_threaded && manager->init) {
        manager->init = start_background;
        manager->exit = stop_background;
        manager->register_func = add_background_job;
        manager->unregister_func = remove_background_job;
        manager->enable_interrupts = background_release;
        manager->disable_interrupts = background_hold;
        manager->interrupts_disabled = background_held;
    }
    auto timer = static_cast<timer_driver_table *>(dlsym(RTLD_DEFAULT, "timerdrv_unix_pthreads"));
    handle_timer_tick = reinterpret_cast<long (*)(int)>(dlsym(RTLD_DEFAULT, "_handle_timer_tick"));
    if (timer && timer->init && timer->exit && timer->rest && handle_timer_tick) {
        library_rest = timer->rest;
        timer->init = start_timer;
        timer->exit = stop_timer;
        timer->rest = rest_with_time_handed;
        time_waits_by(ticks_due_ns);
    }
}
