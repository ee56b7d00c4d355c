// End-to-end harness: Xvfb, the game process, input, screenshots and waiting.
#include "harness.h"

// gtest before Xlib, whose macros (None, Bool) would break gtest's headers.
#include <gtest/gtest.h>

#include "text_ink.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char **environ;

namespace e2e
{

// xdotool turns the letters it types into key symbols through the locale, and
// in the plain C locale it cannot type "ł": every process the tests start
// runs in a UTF-8 locale, whatever the machine's.
static const bool utf8_locale = setenv("LC_ALL", "C.UTF-8", 1) == 0;

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------
// Small helpers: files, folders, environments.
// ---------------------------------------------------------------------------

// Writes bytes to a file; true on success.
static bool write_file(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

// A fresh folder under the system's temporary directory.
static std::string make_temp_dir(const std::string &prefix)
{
    const std::string path = make_scratch_dir(prefix);
    if (path.empty())
        throw std::runtime_error("mkdtemp failed: " + std::string(std::strerror(errno)));
    return path;
}

// Directory where screenshots of failed tests are kept.
std::string shot_dir()
{
#ifdef ODGADNIJ_SHOT_DIR
    return ODGADNIJ_SHOT_DIR;
#else
    return "e2e-shots";
#endif
}

// Our own environment with name set to value (or removed when value is null).
static std::vector<std::string> environment_with(std::vector<std::string> env,
                                                 const std::string &name, const char *value)
{
    const std::string prefix = name + "=";
    std::vector<std::string> result;
    for (const std::string &entry : env) {
        if (entry.compare(0, prefix.size(), prefix) != 0)
            result.push_back(entry);
    }
    if (value)
        result.push_back(prefix + value);
    return result;
}

// The environment of the test process, as strings.
static std::vector<std::string> own_environment()
{
    std::vector<std::string> env;
    for (char **e = environ; *e; e++)
        env.emplace_back(*e);
    return env;
}

// ---------------------------------------------------------------------------
// Processes.
// ---------------------------------------------------------------------------

// What to start and how.
struct spawn_request {
    std::vector<std::string> argv;
    std::vector<std::string> env;
    std::string cwd;                    // empty: ours
    std::string out_path = "/dev/null"; // where stdout goes
    std::string err_path = "/dev/null"; // where stderr goes
    int keep_fd = -1;                   // a descriptor the child keeps open
};

// Pointers to the strings, ending with a null, as exec wants them.
static std::vector<char *> c_strings(const std::vector<std::string> &strings)
{
    std::vector<char *> result;
    for (const std::string &s : strings)
        result.push_back(const_cast<char *>(s.c_str()));
    result.push_back(nullptr);
    return result;
}

// Points a standard descriptor at a file (or /dev/null); only system calls.
static void redirect(int target, const char *path, int flags)
{
    const int fd = open(path, flags, 0644);
    if (fd >= 0 && fd != target) {
        dup2(fd, target);
        close(fd);
    }
}

// The child's side of spawn: its group, folder and descriptors, then exec.
// Only async-signal-safe calls: the test process may have other threads.
[[noreturn]] static void exec_child(const spawn_request &r, char **argv, char **envp, pid_t parent)
{
    // The child dies with the test process, so a killed test leaves nothing.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(125);
    signal(SIGPIPE, SIG_DFL);
    if (!r.cwd.empty() && chdir(r.cwd.c_str()) != 0)
        _exit(126);
    redirect(STDIN_FILENO, "/dev/null", O_RDONLY);
    redirect(STDOUT_FILENO, r.out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
    redirect(STDERR_FILENO, r.err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
    if (r.keep_fd >= 0)
        fcntl(r.keep_fd, F_SETFD, 0);
    execvpe(argv[0], argv, envp);
    _exit(127);
}

// Starts a program in a process group of its own; -1 on failure.
static pid_t spawn(const spawn_request &r)
{
    std::vector<char *> argv = c_strings(r.argv);
    std::vector<char *> envp = c_strings(r.env);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0)
        exec_child(r, argv.data(), envp.data(), parent);
    return pid;
}

// A request to run argv with our own environment, output thrown away.
static spawn_request command(std::vector<std::string> argv)
{
    spawn_request r;
    r.argv = std::move(argv);
    r.env = own_environment();
    return r;
}

// Sleeps a little; all waiting in the harness goes through here.
static void nap(millis how_long) { std::this_thread::sleep_for(how_long); }

// Turns a wait status into an exit_result.
static exit_result result_of(int status)
{
    exit_result r;
    if (WIFEXITED(status)) {
        r.exited = true;
        r.code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        r.signal = WTERMSIG(status);
    }
    return r;
}

// Waits for a child until the deadline; nullopt while it still runs.
static std::optional<exit_result> reap_by(pid_t pid, steady::time_point deadline)
{
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return result_of(status);
        if (done < 0)
            return exit_result{};
        if (steady::now() >= deadline)
            return std::nullopt;
        nap(5ms);
    }
}

// Kills a whole process group and reaps its leader.
static exit_result kill_and_reap(pid_t pid)
{
    kill(-pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    exit_result r = result_of(status);
    r.timed_out = true;
    return r;
}

// Runs a command to its end (killed after timeout); its exit result.
static exit_result run(const spawn_request &r, millis timeout)
{
    const pid_t pid = spawn(r);
    if (pid < 0)
        return exit_result{};
    const auto done = reap_by(pid, steady::now() + timeout);
    return done ? *done : kill_and_reap(pid);
}

// "exit 0", "signal 11", "timed out (killed)".
std::string exit_result::describe() const
{
    if (timed_out)
        return "timed out (killed)";
    if (exited)
        return "exit " + std::to_string(code);
    if (signal)
        return "signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
    return "not started";
}

// With ODGADNIJ_WAIT_LOG set to a file, each wait adds a line to it: its
// limit and how long it took in milliseconds, "-" where it gave up, and the
// test; what the limits' comments were measured with (a whole suite on a
// loaded machine, then the longest wait for each limit).
static void log_wait(millis timeout, steady::time_point since, bool held)
{
    static const char *const path = std::getenv("ODGADNIJ_WAIT_LOG");
    if (!path || !*path)
        return;
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::ofstream log(path, std::ios::app);
    log << timeout.count() << ' ' << (held ? std::to_string(millis_since(since)) : "-") << ' '
        << (test ? std::string(test->test_suite_name()) + "." + test->name() : "-") << '\n';
}

// Calls predicate every poll until it holds or timeout passes.
bool wait_until(const std::function<bool()> &predicate, millis timeout, millis poll)
{
    const auto since = steady::now();
    const auto deadline = since + timeout;
    for (;;) {
        if (predicate()) {
            log_wait(timeout, since, true);
            return true;
        }
        if (steady::now() >= deadline) {
            log_wait(timeout, since, false);
            return false;
        }
        nap(poll);
    }
}

// Milliseconds since a moment.
long long millis_since(steady::time_point since)
{
    return std::chrono::duration_cast<millis>(steady::now() - since).count();
}

// utime + stime of a process in seconds, from /proc; -1 when it is gone.
double process_cpu_seconds(pid_t pid)
{
    const std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t paren = stat.rfind(')');
    if (paren == std::string::npos)
        return -1;
    std::istringstream fields(stat.substr(paren + 2));
    std::string field;
    unsigned long long ticks = 0;
    // Fields 3 to 13 come first; utime and stime are fields 14 and 15.
    for (int n = 3; n <= 15 && fields >> field; n++) {
        if (n >= 14)
            ticks += std::stoull(field);
    }
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// ---------------------------------------------------------------------------
// Screenshots.
// ---------------------------------------------------------------------------

// Takes over the pixels of one grab.
screenshot::screenshot(int width, int height, std::vector<std::uint32_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels))
{
}

// One pixel as 0xRRGGBB; 0xFFFFFFFF outside the grab.
std::uint32_t screenshot::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0xFFFFFFFFu;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

// The part of r inside the grab.
static rect clip(const rect &r, int width, int height)
{
    return {std::max(r.x1, 0), std::max(r.y1, 0), std::min(r.x2, width - 1),
            std::min(r.y2, height - 1)};
}

// Pixels of one colour in a rectangle.
int screenshot::count(const rect &r, std::uint32_t color) const
{
    const rect c = clip(r, width_, height_);
    int n = 0;
    for (int y = c.y1; y <= c.y2; y++) {
        for (int x = c.x1; x <= c.x2; x++)
            n += pixel(x, y) == color;
    }
    return n;
}

// Pixels in a rectangle whose colour is none of the given ones.
int screenshot::count_other(const rect &r, const std::vector<std::uint32_t> &colors) const
{
    const rect c = clip(r, width_, height_);
    int n = 0;
    for (int y = c.y1; y <= c.y2; y++) {
        for (int x = c.x1; x <= c.x2; x++) {
            const std::uint32_t p = pixel(x, y);
            n += std::find(colors.begin(), colors.end(), p) == colors.end();
        }
    }
    return n;
}

// The smallest rectangle holding every pixel of this colour inside r.
std::optional<rect> screenshot::bounds(const rect &r, std::uint32_t color) const
{
    return bounds_where(r, [color](std::uint32_t c) { return c == color; });
}

std::optional<rect> screenshot::bounds_where(const rect &r,
                                             const std::function<bool(std::uint32_t)> &wanted) const
{
    const rect c = clip(r, width_, height_);
    std::optional<rect> box;
    for (int y = c.y1; y <= c.y2; y++) {
        for (int x = c.x1; x <= c.x2; x++) {
            if (!wanted(pixel(x, y)))
                continue;
            if (!box)
                box = rect{x, y, x, y};
            box = rect{std::min(box->x1, x), std::min(box->y1, y), std::max(box->x2, x),
                       std::max(box->y2, y)};
        }
    }
    return box;
}

// Is at least one pixel of the rectangle of this colour?
bool screenshot::any(const rect &r, std::uint32_t color) const { return count(r, color) > 0; }

// Is every pixel of the rectangle (and at least one) of this colour?
bool screenshot::all(const rect &r, std::uint32_t color) const
{
    const rect c = clip(r, width_, height_);
    const int area = (c.x2 - c.x1 + 1) * (c.y2 - c.y1 + 1);
    return c.x2 >= c.x1 && c.y2 >= c.y1 && count(r, color) == area;
}

// The fraction of the rectangle's pixels that have this colour.
double screenshot::share(const rect &r, std::uint32_t color) const
{
    const rect c = clip(r, width_, height_);
    if (c.x2 < c.x1 || c.y2 < c.y1)
        return 0;
    const double area = double(c.x2 - c.x1 + 1) * double(c.y2 - c.y1 + 1);
    return count(r, color) / area;
}

bool same_pixels(const screenshot &a, const screenshot &b, const rect &r)
{
    return differing_pixels(a, b, r) == 0;
}

int differing_pixels(const screenshot &a, const screenshot &b, const rect &r)
{
    int n = 0;
    for (int y = r.y1; y <= r.y2; y++) {
        for (int x = r.x1; x <= r.x2; x++)
            n += a.pixel(x, y) != b.pixel(x, y);
    }
    return n;
}

bool write_ppm(const std::string &path, const screenshot &s)
{
    std::string bytes =
        "P6\n" + std::to_string(s.width()) + " " + std::to_string(s.height()) + "\n255\n";
    for (int y = 0; y < s.height(); y++) {
        for (int x = 0; x < s.width(); x++) {
            const std::uint32_t p = s.pixel(x, y);
            bytes += static_cast<char>(p >> 16);
            bytes += static_cast<char>(p >> 8);
            bytes += static_cast<char>(p);
        }
    }
    return write_file(path, bytes);
}

// Writes a PNG through ImageMagick, or keeps the PPM when that fails.
std::string screenshot::save(const std::string &path_without_extension) const
{
    std::error_code ignored;
    fs::create_directories(fs::path(path_without_extension).parent_path(), ignored);
    const std::string ppm = path_without_extension + ".ppm";
    const std::string png = path_without_extension + ".png";
    if (empty() || !write_ppm(ppm, *this))
        return "";
    const exit_result r = run(command({"convert", ppm, png}), 20s);
    if (!r.exited || r.code != 0)
        return ppm;
    fs::remove(ppm, ignored);
    return png;
}

// ---------------------------------------------------------------------------
// The X server.
// ---------------------------------------------------------------------------

// X errors (a window gone while it is looked at) are expected and ignored.
static int ignore_x_error(Display *, XErrorEvent *) { return 0; }

// Reads the display number that Xvfb writes when it is ready; "" on failure.
static std::string read_display_number(int fd, millis timeout)
{
    std::string number;
    const auto deadline = steady::now() + timeout;
    while (steady::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0)
            continue;
        char c = 0;
        if (read(fd, &c, 1) != 1)
            return "";
        if (c == '\n')
            return number;
        number += c;
    }
    return "";
}

// Gives the Polish letters keys of their own (the small letter, with Shift the
// capital) on keycodes the keymap leaves empty.  Without them xdotool maps a
// spare key for each such letter and takes the mapping back at once; a game
// slow to read its input (a sanitizer build) then finds no letter on the key.
static void map_polish_letters(Display *d)
{
    static const char *const letters[][2] = {
        {"aogonek", "Aogonek"}, {"cacute", "Cacute"}, {"eogonek", "Eogonek"},
        {"lstroke", "Lstroke"}, {"nacute", "Nacute"}, {"oacute", "Oacute"},
        {"sacute", "Sacute"},   {"zacute", "Zacute"}, {"zabovedot", "Zabovedot"}};
    int first = 0, last = 0, per_code = 0;
    XDisplayKeycodes(d, &first, &last);
    KeySym *map = XGetKeyboardMapping(d, static_cast<KeyCode>(first), last - first + 1, &per_code);
    if (!map)
        return;
    std::size_t next = 0;
    for (int code = last; code >= first && next < std::size(letters); code--) {
        const KeySym *syms = map + static_cast<std::ptrdiff_t>(code - first) * per_code;
        if (std::any_of(syms, syms + per_code, [](KeySym k) { return k != NoSymbol; }))
            continue;
        KeySym pair[2] = {XStringToKeysym(letters[next][0]), XStringToKeysym(letters[next][1])};
        XChangeKeyboardMapping(d, code, 2, pair, 1);
        next++;
    }
    XFree(map);
    XSync(d, False);
}

// Starts Xvfb on a free display and connects to it.
x_server::x_server(const std::string &screen)
{
    XSetErrorHandler(ignore_x_error);
    log_dir_ = make_temp_dir("odgadnij-xvfb");
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    spawn_request r = command({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                               "-noreset", "-nolisten", "tcp"});
    r.err_path = log_dir_ + "/xvfb.log";
    r.keep_fd = fds[1];
    pid_ = spawn(r);
    close(fds[1]);
    const std::string number = pid_ > 0 ? read_display_number(fds[0], 15s) : "";
    close(fds[0]);
    name_ = ":" + number;
    display_ = number.empty() ? nullptr : XOpenDisplay(name_.c_str());
    int fixes_event = 0, fixes_error = 0, fixes_major = 4, fixes_minor = 0;
    if (display_ && (!XFixesQueryExtension(display_, &fixes_event, &fixes_error) ||
                     !XFixesQueryVersion(display_, &fixes_major, &fixes_minor))) {
        stop();
        throw std::runtime_error("Xvfb has no XFIXES extension");
    }
    if (display_) {
        fcntl(ConnectionNumber(display_), F_SETFD, FD_CLOEXEC);
        map_polish_letters(display_);
        return;
    }
    const std::string log = read_file(log_dir_ + "/xvfb.log");
    stop();
    throw std::runtime_error("Xvfb did not come up: " + log);
}

// Stops the server.
x_server::~x_server() { stop(); }

// Closes the connection and stops the server's whole process group.
void x_server::stop()
{
    if (display_)
        XCloseDisplay(display_);
    display_ = nullptr;
    if (pid_ > 0) {
        kill(-pid_, SIGTERM);
        if (!reap_by(pid_, steady::now() + 3s))
            kill_and_reap(pid_);
    }
    pid_ = -1;
    std::error_code ignored;
    fs::remove_all(log_dir_, ignored);
}

// One server for every test of the process that can share it.
x_server &shared_server()
{
    static x_server server;
    return server;
}

// Root window pixels of an area, as 0xRRGGBB.
screenshot x_server::grab(const rect &area) const
{
    if (!display_)
        return {}; // a stopped server shows nothing
    const int sw = DisplayWidth(display_, DefaultScreen(display_));
    const int sh = DisplayHeight(display_, DefaultScreen(display_));
    const rect c = clip(area, sw, sh);
    const int w = c.x2 - c.x1 + 1, h = c.y2 - c.y1 + 1;
    if (w <= 0 || h <= 0)
        return {};
    XImage *image =
        XGetImage(display_, DefaultRootWindow(display_), c.x1, c.y1, w, h, AllPlanes, ZPixmap);
    if (!image)
        return {};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++)
            pixels[static_cast<std::size_t>(y) * w + x] = XGetPixel(image, x, y) & 0xFFFFFF;
    }
    XDestroyImage(image);
    return screenshot(w, h, std::move(pixels));
}

// The whole screen.
screenshot x_server::grab() const { return grab({0, 0, 1 << 15, 1 << 15}); }

// Does the window carry this WM_CLASS name or class?
static bool has_class(Display *d, Window w, const std::string &wm_class)
{
    XClassHint hint{};
    if (!XGetClassHint(d, w, &hint))
        return false;
    const bool match = (hint.res_name && wm_class == hint.res_name) ||
                       (hint.res_class && wm_class == hint.res_class);
    XFree(hint.res_name);
    XFree(hint.res_class);
    return match;
}

// Is the window mapped and all its ancestors too?
static bool is_viewable(Display *d, Window w)
{
    XWindowAttributes a{};
    return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

// Depth-first search below parent for a viewable window of this class.
static std::optional<Window> search_tree(Display *d, Window parent, const std::string &wm_class)
{
    Window root = 0, up = 0, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, parent, &root, &up, &children, &n))
        return std::nullopt;
    std::optional<Window> found;
    for (unsigned int i = 0; i < n && !found; i++) {
        if (has_class(d, children[i], wm_class) && is_viewable(d, children[i]))
            found = children[i];
        else
            found = search_tree(d, children[i], wm_class);
    }
    if (children)
        XFree(children);
    return found;
}

// The first viewable window of this class.
std::optional<Window> x_server::find_window(const std::string &wm_class) const
{
    XSync(display_, False);
    return search_tree(display_, DefaultRootWindow(display_), wm_class);
}

// Where the window stands on the screen, and its size.
std::optional<window_geometry> x_server::geometry(Window w) const
{
    XWindowAttributes a{};
    if (!display_ || !XGetWindowAttributes(display_, w, &a)) // no window on a stopped server
        return std::nullopt;
    window_geometry g;
    Window child = 0;
    XTranslateCoordinates(display_, w, DefaultRootWindow(display_), 0, 0, &g.x, &g.y, &child);
    g.width = a.width;
    g.height = a.height;
    return g;
}

// Where the pointer is on the screen.
std::optional<point> x_server::pointer() const
{
    Window root = 0, child = 0;
    int x = 0, y = 0, in_x = 0, in_y = 0;
    unsigned int buttons = 0;
    if (!XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &x, &y, &in_x, &in_y,
                       &buttons))
        return std::nullopt;
    return point{x, y};
}

// Does the pointer show as a visible cursor?  Allegro's window has a blank
// cursor until the game shows its pointer.
bool x_server::cursor_visible() const
{
    XFixesCursorImage *cursor = XFixesGetCursorImage(display_);
    if (!cursor)
        return false;
    const int n = cursor->width * cursor->height;
    const bool visible = std::any_of(cursor->pixels, cursor->pixels + n,
                                     [](unsigned long argb) { return argb >> 24; });
    XFree(cursor);
    return visible;
}

// The WM_DELETE_WINDOW client message, as a window manager's close button sends.
bool x_server::send_close(Window w) const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display_, w, False, NoEventMask, &event);
    XSync(display_, False);
    return sent != 0;
}

// Runs xdotool against this server.
bool x_server::xdotool(const std::vector<std::string> &args) const
{
    spawn_request r = command({"xdotool"});
    r.argv.insert(r.argv.end(), args.begin(), args.end());
    r.env = environment_with(r.env, "DISPLAY", name_.c_str());
    const exit_result result = run(r, 10s);
    return result.exited && result.code == 0;
}

focus_taker::focus_taker(const x_server &server) : server_(server)
{
    Display *d = server_.connection();
    window_ = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 16, 16, 0, 0, 0);
    XMapWindow(d, window_);
    XSync(d, False);
    // A window can take the focus only once it is viewable.
    wait_until([&] { return is_viewable(d, window_); }, 5s);
    XSetInputFocus(d, window_, RevertToPointerRoot, CurrentTime);
    XSync(d, False);
}

focus_taker::~focus_taker()
{
    XDestroyWindow(server_.connection(), window_);
    XSync(server_.connection(), False);
}

// ---------------------------------------------------------------------------
// The game.
// ---------------------------------------------------------------------------

// The file is missing.
file_spec no_file() { return {file_spec::absent, ""}; }

// A file with these bytes.
file_spec text(std::string content) { return {file_spec::bytes, std::move(content)}; }

// A copy of an existing file.
file_spec copy_of(std::string path) { return {file_spec::copy, std::move(path)}; }

// A directory of that name instead of a file.
file_spec a_directory() { return {file_spec::directory, ""}; }

// The repository's asset pack.
file_spec real_assets() { return copy_of(source_path("data/elementy.dat")); }

// Options with these data files and everything else as by default.
game_options with_files(file_spec words, file_spec assets)
{
    game_options options;
    options.words = std::move(words);
    options.assets = std::move(assets);
    return options;
}

// Puts one data file into the folder as asked.
static void place_file(const std::string &path, const file_spec &file)
{
    bool ok = true;
    if (file.kind == file_spec::bytes)
        ok = write_file(path, file.data);
    else if (file.kind == file_spec::copy)
        ok = fs::copy_file(file.data, path);
    else if (file.kind == file_spec::directory)
        ok = fs::create_directory(path);
    if (!ok)
        throw std::runtime_error("cannot prepare " + path);
}

// The fake xmessage: records its arguments (count, then each, NUL-ended).
static std::string fake_xmessage(const std::string &log, int status)
{
    return "#!/bin/sh\n"
           "# Stands in for xmessage in the tests: records the call, shows nothing.\n"
           "{ printf '%d\\0' \"$#\"; [ $# -gt 0 ] && printf '%s\\0' \"$@\"; } >> '" +
           log + "'\nexit " + std::to_string(status) + "\n";
}

// The working folder with the data files, and the fake xmessage beside it.
void game::prepare_folder(const game_options &options)
{
    root_ = make_temp_dir("odgadnij-e2e");
    folder_ = root_ + "/game";
    fs::create_directory(folder_);
    fs::create_directory(root_ + "/bin");
    place_file(folder_ + "/wyrazy.txt", options.words);
    place_file(folder_ + "/elementy.dat", options.assets);
    for (const auto &[name, file] : options.more_files)
        place_file(folder_ + "/" + name, file);
    const std::string xmessage = root_ + "/bin/xmessage";
    write_file(xmessage, fake_xmessage(root_ + "/xmessage.log", options.xmessage_status));
    fs::permissions(xmessage, fs::perms::owner_all);
}

// An environment with extra variables: "NAME=value" sets, "NAME" unsets.
static std::vector<std::string> with_variables(std::vector<std::string> env,
                                               const std::vector<std::string> &extra)
{
    for (const std::string &variable : extra) {
        const std::size_t eq = variable.find('=');
        const char *value = eq == std::string::npos ? nullptr : variable.c_str() + eq + 1;
        env = environment_with(env, variable.substr(0, eq), value);
    }
    return env;
}

// Runs a program to its end with extra variables; its result and stdout.
program_run run_program(const std::vector<std::string> &argv,
                        const std::vector<std::string> &extra_env, millis timeout,
                        const std::string &cwd)
{
    const std::string out_dir = make_temp_dir("odgadnij-run");
    spawn_request r = command(argv);
    r.env = with_variables(r.env, extra_env);
    r.cwd = cwd;
    r.out_path = out_dir + "/stdout.txt";
    program_run done;
    done.result = run(r, timeout);
    done.out = read_file(r.out_path);
    std::error_code ignored;
    fs::remove_all(out_dir, ignored);
    return done;
}

// The game's environment: ours with its DISPLAY, the fake xmessage first on
// PATH, and the extra variables.
static std::vector<std::string> game_environment(const game_options &options,
                                                 const x_server *server, const std::string &bin)
{
    const char *display = options.display == "-"     ? nullptr
                          : !options.display.empty() ? options.display.c_str()
                          : server                   ? server->display_name().c_str()
                                                     : nullptr;
    std::vector<std::string> env = environment_with(own_environment(), "DISPLAY", display);
    const char *path = std::getenv("PATH");
    const std::string new_path = bin + ":" + (path ? path : "/usr/bin:/bin");
    env = environment_with(env, "PATH", new_path.c_str());
    return with_variables(env, options.extra_env);
}

// Starts the binary in the game folder, its output going to files.
void game::start(const game_options &options)
{
    std::vector<std::string> argv = options.command;
    if (argv.empty())
        argv = {ODGADNIJ_BINARY};
    argv.insert(argv.end(), options.args.begin(), options.args.end());
    spawn_request r = command(argv);
    r.env = game_environment(options, server_, root_ + "/bin");
    r.cwd = folder_;
    r.out_path = root_ + "/stdout.txt";
    r.err_path = root_ + "/stderr.txt";
    pid_ = spawn(r);
    if (pid_ < 0)
        throw std::runtime_error("cannot start " + std::string(ODGADNIJ_BINARY));
}

// Prepares the folder and starts the game.
game::game(const x_server *server, game_options options)
    : server_(server), window_class_(options.window_class), hang_report_(options.hang_report)
{
    // A game ended before it was seen to open its window may still have one
    // on the way: this game must never be taken for it.
    if (server_ && !wait_until([this] { return !server_->find_window(window_class_); }, 10s))
        throw std::runtime_error("a window of an earlier game is still open");
    try {
        prepare_folder(options);
        start(options);
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
        throw;
    }
}

// The name of the running test, fit for a file name.
static std::string test_file_name()
{
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "run";
    for (char &c : name) {
        if (c == '/')
            c = '_';
    }
    return name;
}

// Kills what still runs; a sanitizer report fails the test; a failed test
// keeps a screenshot and the game's output.
game::~game()
{
    // A sanitizer build reports its findings on stderr: each fails the test.
    const std::string err = stderr_text();
    for (const char *report :
         {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"}) {
        if (err.find(report) != std::string::npos) {
            ADD_FAILURE() << "the game's sanitizer reported \"" << report << "\"";
            break;
        }
    }
    if (::testing::Test::HasFailure()) {
        if (last_shot_.empty() && server_ && running())
            shot();
        const std::string saved = save_shot(test_file_name());
        std::fprintf(stderr, "[e2e] screenshot: %s\n[e2e] game stderr:\n%s\n[e2e] stdout:\n%s\n",
                     saved.c_str(), stderr_text().c_str(), stdout_text().c_str());
    }
    for (const std::string &k : held_keys_) {
        if (server_)
            server_->xdotool({"keyup", k});
    }
    for (const int b : held_buttons_) {
        if (server_)
            server_->xdotool({"mouseup", std::to_string(b)});
    }
    kill_group();
    // The server closes the window once it has seen the game's connection
    // go; the next game on this server must not find it.
    if (server_ && window_)
        wait_until([this] { return !server_->geometry(window_); }, 10s);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

// Ends the game's process group and reaps the game.
void game::kill_group()
{
    if (pid_ <= 0)
        return;
    kill(-pid_, SIGKILL);
    if (!reaped_) {
        result_ = kill_and_reap(pid_);
        reaped_ = true;
    }
}

// Is the game still running?  Reaps it when it has ended.
bool game::running()
{
    if (reaped_)
        return false;
    if (const auto done = reap_by(pid_, steady::now())) {
        result_ = *done;
        reaped_ = true;
        kill(-pid_, SIGKILL); // whatever it left behind in its group
    }
    return !reaped_;
}

// Waits for the game's end; kills it at the deadline.
exit_result game::wait_exit(millis timeout)
{
    wait_until([this] { return !running(); }, timeout, 10ms);
    if (!reaped_ && hang_report_)
        std::fprintf(stderr, "[e2e] the game did not end; where it is:\n%s\n",
                     hang_report_().c_str());
    if (!reaped_)
        kill_group();
    return result_;
}

// CPU time the game has used so far.
double game::cpu_seconds() const { return process_cpu_seconds(pid_); }

// What the game wrote to stdout.
std::string game::stdout_text() const { return read_file(root_ + "/stdout.txt"); }

// What the game wrote to stderr.
std::string game::stderr_text() const { return read_file(root_ + "/stderr.txt"); }

// Each call of the fake xmessage with its arguments.
std::vector<std::vector<std::string>> game::xmessage_calls() const
{
    const std::string log = read_file(root_ + "/xmessage.log");
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (std::size_t end; (end = log.find('\0', at)) != std::string::npos; at = end + 1)
        fields.push_back(log.substr(at, end - at));
    std::vector<std::vector<std::string>> calls;
    for (std::size_t i = 0; i < fields.size();) {
        const std::size_t n = std::stoul(fields[i++]);
        calls.emplace_back(fields.begin() + i, fields.begin() + std::min(i + n, fields.size()));
        i += n;
    }
    return calls;
}

// Finds the game's window and gives it the keyboard focus.
bool game::wait_for_window(millis timeout)
{
    const bool found = wait_until(
        [this] {
            const auto w = server_->find_window(window_class_);
            window_ = w.value_or(0);
            return w.has_value();
        },
        timeout);
    if (!found)
        return false;
    geometry_ = server_->geometry(window_).value_or(window_geometry{});
    XSetInputFocus(server_->connection(), window_, RevertToPointerRoot, CurrentTime);
    XSync(server_->connection(), False);
    return true;
}

// Polls screenshots until one shows what is looked for.
bool game::wait_for_screen(const std::function<bool(const screenshot &)> &seen, millis timeout)
{
    return wait_until([&] { return seen(shot()); }, timeout, 20ms);
}

// The window is up and shows the intro.
bool game::wait_for_intro(millis timeout)
{
    const auto deadline = steady::now() + timeout;
    if (!window_ && !wait_for_window(timeout))
        return false;
    const auto left = std::chrono::duration_cast<millis>(deadline - steady::now());
    return wait_for_screen(shows_intro, std::max(left, millis(0)));
}

// The board after the intro.
bool game::wait_for_board(millis timeout) { return wait_for_screen(shows_board, timeout); }

// Waits for the intro, presses a key, and waits for the board.
bool game::leave_intro(millis timeout)
{
    return wait_for_intro() && key("Return") && wait_for_board(timeout);
}

// A key pressed and released at once.
bool game::key(const std::string &keysym) { return server_->xdotool({"key", keysym}); }

// A key pressed and held until key_up.
bool game::key_down(const std::string &keysym)
{
    held_keys_.push_back(keysym);
    return server_->xdotool({"keydown", keysym});
}

// A held key released.
bool game::key_up(const std::string &keysym)
{
    held_keys_.erase(std::remove(held_keys_.begin(), held_keys_.end(), keysym), held_keys_.end());
    return server_->xdotool({"keyup", keysym});
}

// A key held down for a while: the game sees keys it polls in its key array.
bool game::hold_key(const std::string &keysym, millis how_long)
{
    const bool down = key_down(keysym);
    nap(how_long);
    return key_up(keysym) && down;
}

exit_result game::quit_with_escape(millis timeout)
{
    const bool down = key_down("Escape");
    const exit_result r = wait_exit(timeout);
    key_up("Escape");
    if (!down)
        ADD_FAILURE() << "Escape could not be pressed";
    return r;
}

// Text typed key by key, Polish letters included.
bool game::type(const std::string &utf8, int delay_ms)
{
    return server_->xdotool({"type", "--delay", std::to_string(delay_ms), utf8});
}

// The pointer to a point of the window.
bool game::mouse_move(int x, int y)
{
    return server_->xdotool(
        {"mousemove", std::to_string(geometry_.x + x), std::to_string(geometry_.y + y)});
}

// A click the game's polling loop can see: the button held for 60 ms.
bool game::click(int button)
{
    const std::string b = std::to_string(button);
    const bool down = server_->xdotool({"mousedown", b});
    nap(60ms);
    return server_->xdotool({"mouseup", b}) && down;
}

bool game::tap(int button) { return server_->xdotool({"click", std::to_string(button)}); }

// A click with the button held for a set time, all in one xdotool run.
bool game::click_for(millis hold, int button)
{
    const std::string b = std::to_string(button);
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", hold.count() / 1000.0);
    return server_->xdotool({"mousedown", b, "sleep", seconds, "mouseup", b});
}

// A button pressed and held until mouse_up.
bool game::mouse_down(int button)
{
    held_buttons_.push_back(button);
    return server_->xdotool({"mousedown", std::to_string(button)});
}

// A held button released.
bool game::mouse_up(int button)
{
    held_buttons_.erase(std::remove(held_buttons_.begin(), held_buttons_.end(), button),
                        held_buttons_.end());
    return server_->xdotool({"mouseup", std::to_string(button)});
}

// The window's close button.
bool game::close_button() { return window_ && server_->send_close(window_); }

// Where the pointer is, in the window's coordinates.
std::optional<point> game::pointer() const
{
    const auto p = server_->pointer();
    if (!p)
        return std::nullopt;
    return point{p->x - geometry_.x, p->y - geometry_.y};
}

// Waits until the pointer is at a point of the window.
bool game::wait_for_pointer(point where, millis timeout)
{
    return wait_until(
        [&] {
            const auto p = pointer();
            return p && p->x == where.x && p->y == where.y;
        },
        timeout, 5ms);
}

// Waits until the pointer is at a point of the window and shows there.
bool game::wait_for_shown_pointer(point where, millis timeout)
{
    const auto deadline = steady::now() + timeout;
    return wait_for_pointer(where, timeout) &&
           wait_until([&] { return server_->cursor_visible(); },
                      std::chrono::duration_cast<millis>(deadline - steady::now()), 5ms);
}

// The window's pixels (the 800 by 400 top left of the screen before it is found).
// Reads the window's place and size again, after it changed.
bool game::refresh_geometry()
{
    const auto g = window_ ? server_->geometry(window_) : std::nullopt;
    if (g)
        geometry_ = *g;
    return g.has_value();
}

screenshot game::shot()
{
    const window_geometry g = window_ ? geometry_ : window_geometry{0, 0, 800, 400};
    last_shot_ = server_->grab({g.x, g.y, g.x + g.width - 1, g.y + g.height - 1});
    return last_shot_;
}

// Keeps the last screenshot in the e2e-shots folder; the path written.
std::string game::save_shot(const std::string &name)
{
    return last_shot_.save(shot_dir() + "/" + name);
}

// The share of one core the game uses over a stretch of time.
std::optional<double> cpu_share_over(game &g, millis stretch)
{
    const double before = g.running() ? g.cpu_seconds() : -1;
    std::this_thread::sleep_for(stretch);
    const double after = g.running() ? g.cpu_seconds() : -1;
    if (before < 0 || after < 0)
        return std::nullopt;
    return (after - before) / std::chrono::duration<double>(stretch).count();
}

// What a Polish letter outside Latin-1 becomes in the message box: the
// plain letter, or 0 for any other character.
static char plain_letter(int code)
{
    static const std::pair<int, char> folds[] = {
        {0x105, 'a'}, {0x107, 'c'}, {0x119, 'e'}, {0x142, 'l'}, {0x144, 'n'}, {0x15B, 's'},
        {0x17A, 'z'}, {0x17C, 'z'}, {0x104, 'A'}, {0x106, 'C'}, {0x118, 'E'}, {0x141, 'L'},
        {0x143, 'N'}, {0x15A, 'S'}, {0x179, 'Z'}, {0x17B, 'Z'},
    };
    for (const auto &f : folds)
        if (f.first == code)
            return f.second;
    return 0;
}

// The text as the message box gets it: one byte a character, Latin-1 where
// the character has a Latin-1 code, Polish letters without their marks, and
// "^" (the library's stand-in) for anything else.
static std::string as_xmessage_shows(const std::string &utf8)
{
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size(); i++) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c >= 0xC0 && i + 1 < utf8.size()) {
            const int code = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
            const char plain = plain_letter(code);
            bytes += code < 0x100 ? static_cast<char>(code) : plain ? plain : '^';
        }
    }
    return bytes;
}

// The game ended with status 1 and told the player why, on stderr and in one
// message box.
void expect_failure_reported(game &g, const std::string &message, millis timeout)
{
    EXPECT_EQ(g.wait_exit(timeout).describe(), "exit 1");
    expect_player_told(g, message);
}

void expect_player_told(const game &g, const std::string &message)
{
    const std::string err = g.stderr_text();
    EXPECT_NE(err.find("odgadnij: " + message + "\n"), std::string::npos) << err;
    const auto calls = g.xmessage_calls();
    ASSERT_EQ(calls.size(), 1u) << "xmessage should be called once";
    ASSERT_FALSE(calls[0].empty());
    // The game passes the text as it is; Allegro ends it with a line break
    // for xmessage, so that a text starting with "-" is no option.
    EXPECT_EQ(calls[0].back(), as_xmessage_shows(message + "\n"));
}

// ---------------------------------------------------------------------------
// What the window shows.
// ---------------------------------------------------------------------------

// The intro: black background, the dark green lines of the rules.
bool shows_intro(const screenshot &s)
{
    using namespace layout;
    return s.width() >= 800 && s.pixel(OFF_BOARD_TOP_LEFT.x, OFF_BOARD_TOP_LEFT.y) == black &&
           s.any(INTRO_RULES_AREA, dark_green);
}

// The board: dark green round the board picture, and two corners of the
// gallows area black (nothing the game draws there ever reaches them).
bool shows_board(const screenshot &s)
{
    using namespace layout;
    const auto at = [&s](point p) { return s.pixel(p.x, p.y); };
    return s.width() >= 800 && at(OFF_BOARD_TOP_LEFT) == dark_green &&
           at(OFF_BOARD_BOTTOM_RIGHT) == dark_green && at(GALLOWS_TOP_LEFT) == black &&
           at(GALLOWS_BOTTOM_RIGHT) == black;
}

// "...pa, pa" in dark grey on its dark green cell, and nothing else of
// another colour round it.
bool shows_farewell_text(const screenshot &s)
{
    const rect around = layout::AROUND_FAREWELL;
    return shows_text(s, around, dark_grey, {{"...pa, pa", layout::FAREWELL}}) &&
           s.count_other(around, {dark_grey, dark_green}) == 0;
}

// The share of the whole window in dark green.
double dark_green_share(const screenshot &s)
{
    return s.share({0, 0, s.width() - 1, s.height() - 1}, dark_green);
}

} // namespace e2e
