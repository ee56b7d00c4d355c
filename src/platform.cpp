// The operating system: the draw's random seed, files, the game's own child
// process, crashes, the message box's character set, the timer's period, the
// main thread's sleep, the window's class and the sound library's noise, for
// Linux, for Windows and for a web page.

// rand_s, Windows' own random source, is declared only when asked for.
#define _CRT_RAND_S
#include "platform.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "polish_letters.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <mmsystem.h>
#else
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#if !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#include <poll.h>
#include <pthread.h>
#include <semaphore.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/wait.h>

#include <vector>

extern char **environ;
#endif
#endif

// The bits of x spread over every bit of the result (splitmix64's finish):
// seeds that differ in one bit differ in about half of theirs.
static std::uint64_t mixed(std::uint64_t x)
{
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

static std::uint64_t random_bits(); // the system's random source, per platform below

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

#if !defined(__EMSCRIPTEN__)
// The longest desktop wait for `ticks` due ticks: the timer thread wakes the
// main thread at the due tick, and one tick more only guards against a timer
// that never runs (the time bar then stands still, as it would anyway).
static const int TICK_MS = 4;
static int longest_wait_ms(int ticks) { return (ticks + 1) * TICK_MS; }

// Only a web page has a sound button of its own.
void tell_page_sounds_on(bool) {}
#endif

#if defined(_WIN32)

// rand_s draws from the system's random source.  Should it fail, the
// process's number and the performance counter still differ between runs.
static std::uint64_t random_bits()
{
    unsigned high = 0, low = 0;
    if (rand_s(&high) == 0 && rand_s(&low) == 0)
        return (static_cast<std::uint64_t>(high) << 32) | low;
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return mixed(static_cast<std::uint64_t>(counter.QuadPart)) ^ GetCurrentProcessId();
}

// Open a file as raw bytes: without O_BINARY, CR LF would reach the reader as LF.
int open_for_reading(const char *path) { return _open(path, _O_RDONLY | _O_BINARY | _O_NOINHERIT); }

long long read_bytes(int fd, unsigned char *to, std::size_t size)
{
    const unsigned chunk = size > 0x40000000u ? 0x40000000u : static_cast<unsigned>(size);
    return _read(fd, to, chunk);
}

bool seek_to(int fd, long long offset) { return _lseeki64(fd, offset, SEEK_SET) >= 0; }

void close_file(int fd) { _close(fd); }

// UTF-8 text as Windows' own wide characters.
static std::wstring wide(const std::string &utf8)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring text(n > 0 ? static_cast<std::size_t>(n) : 1, L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, &text[0], n);
    text.resize(text.size() - 1);
    return text;
}

// One argument quoted for CreateProcess, as the C runtime splits it again.
static std::wstring quoted(const std::wstring &arg)
{
    std::wstring q = L"\"";
    std::size_t slashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            slashes++;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        q.append(c == L'"' ? 2 * slashes + 1 : slashes, L'\\');
        slashes = 0;
        q += c;
    }
    q.append(2 * slashes, L'\\');
    return q + L"\"";
}

child_outcome run_self(const char *const *arguments)
{
    wchar_t self[MAX_PATH * 4];
    const DWORD n = GetModuleFileNameW(nullptr, self, sizeof self / sizeof self[0]);
    if (n == 0 || n >= sizeof self / sizeof self[0])
        return CHILD_NOT_STARTED;
    std::wstring command = quoted(self);
    for (const char *const *a = arguments; *a; a++)
        command += L" " + quoted(wide(*a));
    STARTUPINFOW startup;
    std::memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child;
    if (!CreateProcessW(self, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &child))
        return CHILD_NOT_STARTED;
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(child.hProcess, &status);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return status == 0 ? CHILD_PASSED : CHILD_FAILED;
}

// Windows' message box shows every letter: the text stays as it is.
std::string message_box_text(const char *utf8) { return utf8; }

// Windows names its windows by their program.
void name_window_class(const char *) {}

// DirectSound says nothing when there is no sound card.
void quiet_sound_library() {}

// Windows ends a session through the window, which the game answers itself.
void end_plainly_from_outside(void (*)()) {}

// The library's Windows threads wait for their events, and the window
// shows what is drawn into it.
void pace_library_threads() {}
void catch_up_ticks() {}
void keep_library_beat(bool) {}
void flush_window() {}

// The timer period the game asks for, in milliseconds.
static const UINT FINE_TIMER_MS = 1;

// Give the timer's period back (at exit).
static void release_fine_timer() { timeEndPeriod(FINE_TIMER_MS); }

// Ask for the 1 ms timer, and give it back at exit.
void use_fine_timer()
{
    if (timeBeginPeriod(FINE_TIMER_MS) == TIMERR_NOERROR)
        std::atexit(release_fine_timer);
}

// An auto-reset event: set by a wake, taken by the wait it ends.
static const HANDLE wake_event = CreateEventW(nullptr, FALSE, FALSE, nullptr);

void wake_main_thread() { SetEvent(wake_event); }

void wait_until_woken(int ticks)
{
    WaitForSingleObject(
        wake_event, ticks == WAIT_NO_LIMIT ? INFINITE : static_cast<DWORD>(longest_wait_ms(ticks)));
}

// A program for the windowed subsystem has no console: it borrows the one
// it was started from, unless its output already goes somewhere.
void print_to_console()
{
    if (GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) != FILE_TYPE_UNKNOWN)
        return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    SetConsoleOutputCP(CP_UTF8);
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}

// The paths here are in the system's ANSI code page, as the command line's
// are, and go to the ANSI functions.
std::string user_word_list()
{
    const char *roaming = std::getenv("APPDATA");
    return roaming && *roaming ? std::string(roaming) + "\\odgadnij\\wyrazy.txt" : "";
}

const char *user_word_list_shown() { return "%APPDATA%\\odgadnij\\wyrazy.txt"; }

bool file_readable(const char *path)
{
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool file_exists(const char *path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

bool copy_to_new_file(const char *from, const std::string &to)
{
    const std::size_t slash = to.find_last_of("\\/");
    if (slash != std::string::npos)
        CreateDirectoryA(to.substr(0, slash).c_str(), nullptr);
    return CopyFileA(from, to.c_str(), TRUE) != 0;
}

// Notepad, found where Windows keeps it.
bool open_in_editor(const std::string &path)
{
    std::string command = "notepad.exe \"" + path + "\"";
    STARTUPINFOA startup;
    std::memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child;
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &child))
        return false;
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return true;
}

#else

// getentropy reads the kernel's random source, and in a web page the
// browser's crypto.getRandomValues.  Should it fail, the process's number
// and the clock's nanoseconds still differ between runs.
static std::uint64_t random_bits()
{
    std::uint64_t bits = 0;
    if (getentropy(&bits, sizeof bits) == 0)
        return bits;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return mixed(static_cast<std::uint64_t>(now.tv_nsec) ^
                 (static_cast<std::uint64_t>(now.tv_sec) << 32)) ^
           static_cast<std::uint64_t>(getpid());
}

// Open a file as raw bytes, read front to back, closed for programs we start.
int open_for_reading(const char *path)
{
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd >= 0)
        posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return fd;
}

long long read_bytes(int fd, unsigned char *to, std::size_t size)
{
    ssize_t got;
    do
        got = read(fd, to, size);
    while (got < 0 && errno == EINTR);
    return got;
}

bool seek_to(int fd, long long offset) { return lseek(fd, offset, SEEK_SET) >= 0; }

void close_file(int fd) { close(fd); }

// Linux sleeps as long as asked; a page waits as its browser lets it.
void use_fine_timer() {}

#if defined(__EMSCRIPTEN__)

// The page's drivers (packaging/web/browser-platform.c) keep the timers, and
// wait in one task of the browser.
extern "C" void browser_wake();
extern "C" void browser_wait_for_wake(int ticks);

void wake_main_thread() { browser_wake(); }
void wait_until_woken(int ticks) { browser_wait_for_wake(ticks); }

// The page's sound button says what the game's switch says.
extern "C" void browser_sounds_on(int on);
void tell_page_sounds_on(bool on) { browser_sounds_on(on ? 1 : 0); }

#else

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

static long long now_ns()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

static timespec as_timespec(long long ns)
{
    return {static_cast<time_t>(ns / 1000000000LL), static_cast<long>(ns % 1000000000LL)};
}

static long long ticks_due_ns(int ticks); // with the library's timer, below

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
    long long due = ticks_due_ns(ticks);
    if (due == 0) // the library's thread wakes the game at the tick
        due = now_ns() + 1000000LL * longest_wait_ms(ticks);
    const timespec until = as_timespec(due);
    while (sem_clockwait(wake_signal, CLOCK_MONOTONIC, &until) != 0 && errno == EINTR) {
    }
}

#endif

void print_to_console() {}

// $XDG_DATA_HOME only when it is an absolute path, as the XDG rules say.
std::string user_word_list()
{
    const char *data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/')
        return std::string(data) + "/odgadnij/wyrazy.txt";
    const char *home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.local/share/odgadnij/wyrazy.txt" : "";
}

const char *user_word_list_shown() { return "~/.local/share/odgadnij/wyrazy.txt"; }

bool file_readable(const char *path)
{
    struct stat info;
    return stat(path, &info) == 0 && S_ISREG(info.st_mode) && access(path, R_OK) == 0;
}

bool file_exists(const char *path)
{
    struct stat info;
    return stat(path, &info) == 0;
}

// Every folder above the path, made when missing.
static void make_folders_above(const std::string &path)
{
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
}

bool copy_to_new_file(const char *from, const std::string &to)
{
    make_folders_above(to);
    const int in = open_for_reading(from);
    if (in < 0)
        return false;
    const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    bool copied = out >= 0;
    unsigned char chunk[64 * 1024];
    long long got = 0;
    while (copied && (got = read_bytes(in, chunk, sizeof chunk)) > 0)
        copied = write(out, chunk, static_cast<std::size_t>(got)) == got;
    copied = copied && got == 0;
    close(in);
    if (out >= 0 && close(out) != 0)
        copied = false;
    if (out >= 0 && !copied)
        unlink(to.c_str());
    return copied;
}

#if defined(__EMSCRIPTEN__)

// A web page starts no process: the pack beside it is the one built with it,
// and the real load decides alone.
child_outcome run_self(const char *const *) { return CHILD_NOT_STARTED; }

// A web page has no editor to open.
bool open_in_editor(const std::string &) { return false; }

// The page shows the message in its own text, every letter as it is.
std::string message_box_text(const char *utf8) { return utf8; }

// A page has no window class, its sound says nothing on stderr, and the
// library has no thread there.
void name_window_class(const char *) {}
void quiet_sound_library() {}
void end_plainly_from_outside(void (*)()) {}
void pace_library_threads() {}
void catch_up_ticks() {}
void keep_library_beat(bool) {}
void flush_window() {}

#else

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

// Allegro's X11 driver gives every window the class "Allegro" unless told
// otherwise.  Its setter is looked up in the running program, which keeps
// this layer free of Allegro at build time.
void name_window_class(const char *name)
{
    using setter = void (*)(const char *name, const char *group);
    if (auto set = reinterpret_cast<setter>(dlsym(RTLD_DEFAULT, "xwin_set_window_name")))
        set(name, name);
}

static void (*display_lost)() = nullptr; // the game's way out, never returning

// Xlib's handler of a lost connection, which must not return.
static int on_lost_connection(void *)
{
    display_lost();
    return 0;
}

// The library's X11 driver shuts the library down from inside its signal
// handler (a window closed, a sound card let go), which may interrupt the
// main thread anywhere, even inside malloc; when the X server has gone too,
// that shutdown meets the lost connection, and Xlib then runs the program's
// exit from whichever thread met it while the others go on: the ending
// either hung, aborted, or crashed.  The default action ends the process at
// once, and the X server and the kernel take back the window and the sound
// card.  Xlib's handler is looked up in the running program, as the
// library's own calls are.
void end_plainly_from_outside(void (*lost_display)())
{
    for (int signal : {SIGTERM, SIGINT, SIGQUIT})
        std::signal(signal, SIG_DFL);
    using io_error_handler = int (*)(void *);
    using handler_setter = io_error_handler (*)(io_error_handler);
    display_lost = lost_display;
    if (auto set = reinterpret_cast<handler_setter>(dlsym(RTLD_DEFAULT, "XSetIOErrorHandler")))
        set(on_lost_connection);
}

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
    }
}

// ALSA's error lines go nowhere.
static void alsa_says_nothing(const char *, int, const char *, int, const char *, ...) {}

// ALSA reports a missing sound card line by line on stderr, through a handler
// that the program may replace.  The library is the one Allegro's sound
// driver loads later (one copy a process), so the handler set here is the
// one it uses.  Without ALSA there is nothing to quiet.
void quiet_sound_library()
{
    using error_handler = void (*)(const char *, int, const char *, int, const char *, ...);
    void *alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa)
        return;
    using handler_setter = int (*)(error_handler);
    if (auto set = reinterpret_cast<handler_setter>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(alsa_says_nothing);
}

#endif

#endif
