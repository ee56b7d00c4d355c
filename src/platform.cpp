// The operating system: the draw's random seed, files, the game's own child
// process, crashes, the message box's character set, the timer's period, the
// main thread's sleep, the window's class and the sound library's noise, for
// Linux, for Windows and for a web page.

// rand_s, Windows' own random source, is declared only when asked for.
#define _CRT_RAND_S
#include "platform.h"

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
#include <pthread.h>
#include <semaphore.h>
#include <spawn.h>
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

// The library's Windows threads wait for their events.
void pace_library_thread() {}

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

void wait_until_woken(int ticks)
{
    if (!wake_signal) { // never seen: then the game looks again every tick
        usleep(1000 * TICK_MS);
        return;
    }
    if (ticks == WAIT_NO_LIMIT) {
        while (sem_wait(wake_signal) != 0 && errno == EINTR) {
        }
    } else {
        timespec until;
        clock_gettime(CLOCK_MONOTONIC, &until);
        const long long ns = until.tv_nsec + 1000000LL * longest_wait_ms(ticks);
        until.tv_sec += static_cast<time_t>(ns / 1000000000LL);
        until.tv_nsec = static_cast<long>(ns % 1000000000LL);
        while (sem_clockwait(wake_signal, CLOCK_MONOTONIC, &until) != 0 && errno == EINTR) {
        }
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
void pace_library_thread() {}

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

// The library's background manager on Unix, as its internal header lays it
// out (struct bg_manager): the X11 driver runs its input handler, and the
// ALSA driver its mixing, as jobs called every 10 ms on one thread.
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
static const long BACKGROUND_PERIOD_NS = 10 * 1000 * 1000;
static background_job background_jobs[MAX_BACKGROUND_JOBS];
static pthread_t background_thread;
static std::atomic<bool> background_running{false};
// Held while the jobs run; holds (the library's "disabled interrupts") keep
// them from running, as the library's manager does.
static pthread_mutex_t background_lock = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t background_released = PTHREAD_COND_INITIALIZER;
static std::atomic<int> background_holds{0};

static void background_hold()
{
    pthread_mutex_lock(&background_lock);
    background_holds++;
    pthread_mutex_unlock(&background_lock);
}

static void background_release()
{
    pthread_mutex_lock(&background_lock);
    if (--background_holds == 0)
        pthread_cond_signal(&background_released);
    pthread_mutex_unlock(&background_lock);
}

static int background_held() { return background_holds; }

// The jobs every 10 ms, on a fixed beat; after a stall the beat starts anew
// rather than running the jobs in a burst.
static void *run_background_jobs(void *)
{
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr); // the library's signals go to its other threads
    timespec beat;
    clock_gettime(CLOCK_MONOTONIC, &beat);
    while (background_running) {
        beat.tv_nsec += BACKGROUND_PERIOD_NS;
        if (beat.tv_nsec >= 1000000000L) {
            beat.tv_nsec -= 1000000000L;
            beat.tv_sec++;
        }
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &beat, nullptr) == EINTR) {
        }
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (now.tv_sec > beat.tv_sec + 1)
            beat = now;
        pthread_mutex_lock(&background_lock);
        while (background_holds > 0)
            pthread_cond_wait(&background_released, &background_lock);
        for (background_job job : background_jobs)
            if (job)
                job(1);
        pthread_mutex_unlock(&background_lock);
    }
    return nullptr;
}

static int start_background()
{
    background_running = true;
    if (pthread_create(&background_thread, nullptr, run_background_jobs, nullptr) != 0) {
        background_running = false;
        return -1;
    }
    return 0;
}

static void stop_background()
{
    if (!background_running.exchange(false))
        return;
    if (!pthread_equal(pthread_self(), background_thread))
        pthread_join(background_thread, nullptr);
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
    background_release();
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
    if (!on_background)
        background_release();
    return result;
}

// The library's manager is a table of functions in its data: the X11 system
// driver takes it when the library starts, and finds ours in its place.
void pace_library_thread()
{
    auto manager = static_cast<background_manager *>(dlsym(RTLD_DEFAULT, "_bg_man_pthreads"));
    if (!manager || !manager->multi_threaded || !manager->init)
        return;
    manager->init = start_background;
    manager->exit = stop_background;
    manager->register_func = add_background_job;
    manager->unregister_func = remove_background_job;
    manager->enable_interrupts = background_release;
    manager->disable_interrupts = background_hold;
    manager->interrupts_disabled = background_held;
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
