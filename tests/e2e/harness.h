// End-to-end harness: the real game binary in a real window on a private Xvfb.
//
//   e2e::game g(&e2e::shared_server(), e2e::with_files(e2e::text("pszczoła\n")));
//   ASSERT_TRUE(g.leave_intro());                   // intro, a key, the board
//   EXPECT_EQ(g.shot().pixel(10, 10), e2e::dark_green);
//   EXPECT_EQ(g.quit_with_escape().describe(), "exit 0");
//
// Keys the game reads from its key buffer (letters, the key that ends the
// intro) can be tapped with key() or type(); keys it polls in its key array
// (space, Escape, T, N) must be held until the game shows that it saw them:
// key_down() and key_up() round a wait_for_screen(), or quit_with_escape().
//
// Every process the harness starts runs in its own process group, dies with
// the test process, and is killed with its group when its owner goes out of
// scope.  A failed test keeps the game's last screenshot in e2e-shots/ and
// prints the game's stdout and stderr.  A sanitizer report on the game's
// stderr (a sanitizer build) fails the test.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "screen_places.h"
#include "test_files.h"

// Xlib's display handle, without Xlib's macros (they clash with gtest's names).
typedef struct _XDisplay Display;

namespace e2e
{

using x_window = unsigned long; // Xlib's Window

using namespace std::chrono_literals;
using millis = std::chrono::milliseconds;
using steady = std::chrono::steady_clock;

// How long a game may take to end once told to quit, where a test checks how
// it ends and not how soon (the tests with the label timing check that): the
// farewell's 400 frames took 4 s at scale 2 under the sanitizers on an idle
// machine, and over 8 s with the other tests running beside it.
constexpr millis QUIT_LIMIT = 30s;

// A rectangle of pixels, both corners included (as the game's rectfill), and
// a point, in the window's coordinates: see screen_places.h.
using layout::point;
using layout::rect;

// Where a window stands on the screen and how big it is.
struct window_geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

// Colours of the game's palette, 0xRRGGBB.
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t grey = 0xAAAAAA;
constexpr std::uint32_t dark_grey = 0x777777;
constexpr std::uint32_t green = 0x02C833;
constexpr std::uint32_t dark_green = 0x005500;
constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t dark_red = 0x660000;

using ::read_file;
using ::source_path;

// Calls predicate every poll until it holds or timeout passes; true if it held.
bool wait_until(const std::function<bool()> &predicate, millis timeout, millis poll = 20ms);

// Milliseconds since a moment.
long long millis_since(steady::time_point since);

// The pixels of one grab of the screen, with queries in the grab's coordinates.
class screenshot
{
public:
    screenshot() = default;
    screenshot(int width, int height, std::vector<std::uint32_t> pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }

    std::uint32_t pixel(int x, int y) const;                // 0xRRGGBB
    int count(const rect &r, std::uint32_t color) const;    // pixels of that colour
    bool any(const rect &r, std::uint32_t color) const;     // at least one
    bool all(const rect &r, std::uint32_t color) const;     // every one
    double share(const rect &r, std::uint32_t color) const; // fraction, 0 to 1
    int count_other(const rect &r, const std::vector<std::uint32_t> &colors) const;
    std::optional<rect> bounds(const rect &r, std::uint32_t color) const; // of that colour
    std::optional<rect> bounds_where(const rect &r,
                                     const std::function<bool(std::uint32_t)> &wanted) const;

    // Writes a PNG (through ImageMagick) or, failing that, a PPM; returns the
    // path written, or "" when nothing could be written.
    std::string save(const std::string &path_without_extension) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// Writes the grab as a binary PPM; true on success.
bool write_ppm(const std::string &path, const screenshot &s);

// Do two grabs show the same pixels in r?  How many pixels of r differ?
bool same_pixels(const screenshot &a, const screenshot &b, const rect &r);
int differing_pixels(const screenshot &a, const screenshot &b, const rect &r);

// How a process ended.
struct exit_result {
    bool exited = false;    // ended by itself with a status
    int code = -1;          // its exit status, when exited
    int signal = 0;         // the signal that killed it, when not exited
    bool timed_out = false; // still running at the deadline: the harness killed it

    std::string describe() const; // "exit 0", "signal 11", "timed out (killed)"
};

// Xvfb on a free display (1024x768x24, -noreset, no TCP), with an Xlib
// connection of the test's own for screenshots, windows and client messages.
class x_server
{
public:
    // screen: Xvfb's "WIDTHxHEIGHTxDEPTH"; throws std::runtime_error when the
    // server does not come up.
    explicit x_server(const std::string &screen = "1024x768x24");
    ~x_server();
    x_server(const x_server &) = delete;
    x_server &operator=(const x_server &) = delete;

    const std::string &display_name() const { return name_; } // e.g. ":3"
    Display *connection() const { return display_; }
    pid_t pid() const { return pid_; }

    screenshot grab(const rect &area) const; // root window pixels of the area
    screenshot grab() const;                 // the whole screen

    // The first viewable window whose WM_CLASS name or class is wm_class.
    std::optional<x_window> find_window(const std::string &wm_class) const;
    std::optional<window_geometry> geometry(x_window w) const;

    // Where the pointer is on the screen, and whether it shows there as a
    // visible cursor (the cursor of the window under it).
    std::optional<point> pointer() const;
    bool cursor_visible() const;

    // Sends w the WM_DELETE_WINDOW client message, as a window manager's close
    // button does.
    bool send_close(x_window w) const;

    // Runs xdotool against this server; true when it succeeded.
    bool xdotool(const std::vector<std::string> &args) const;

    // Closes the connection and stops the server, as when a session ends.
    void stop();

private:
    std::string name_;
    std::string log_dir_;
    pid_t pid_ = -1;
    Display *display_ = nullptr;
};

// One server shared by the tests of a process, started on first use and
// stopped at exit.  Each game closes its window when it ends, so tests can
// follow one another on it; a test that needs a pristine server makes its own.
x_server &shared_server();

// How a data file appears in the game's folder.
struct file_spec {
    enum kind_t { absent, bytes, copy, directory } kind = absent;
    std::string data; // the bytes, or the path to copy
};
file_spec no_file();                 // the file is missing
file_spec text(std::string content); // a file with these bytes
file_spec copy_of(std::string path); // a copy of an existing file
file_spec a_directory();             // a directory stands in its place
file_spec real_assets();             // the repository's data/elementy.dat

// What the game starts with.
struct game_options {
    file_spec words = text("pszczoła\n");
    file_spec assets = real_assets();
    // DISPLAY for the game: the server's when empty; "-" leaves it unset.
    std::string display;
    std::vector<std::string> extra_env; // "NAME=value", or "NAME" to unset it
    int xmessage_status = 101;          // what the fake xmessage returns (101: OK)
    std::vector<std::string> args;      // the game's command-line arguments
    // The program and its first arguments, run in the game's folder: the
    // Linux game when empty; e.g. {"wine64", "odgadnij.exe"} for the Windows one.
    std::vector<std::string> command;
    std::string window_class = "odgadnij"; // the WM_CLASS of the game's window
    // More files in the game's folder, by name (e.g. the Windows exe).
    std::vector<std::pair<std::string, file_spec>> more_files;
    // Where the game is, for a game that did not end when waited for (e.g.
    // its threads' backtraces); nothing is asked when empty.
    std::function<std::string()> hang_report;
};

// Options with these data files and everything else as by default.
game_options with_files(file_spec words, file_spec assets = real_assets());

// What a program run to its end by run_program did.
struct program_run {
    exit_result result;
    std::string out; // its standard output
};

// Runs a program to its end (killed after timeout) with our environment and
// these extra variables ("NAME=value", or "NAME" to unset it), in cwd (ours
// when empty), standard input and error from and to /dev/null.
program_run run_program(const std::vector<std::string> &argv,
                        const std::vector<std::string> &extra_env, millis timeout,
                        const std::string &cwd = "");

// A small window of the test's own in the screen's top-left corner, away
// from the game's, that holds the keyboard focus while it lives: the game's
// window is in the background, as when the player turns to another program.
class focus_taker
{
public:
    explicit focus_taker(const x_server &server);
    ~focus_taker();
    focus_taker(const focus_taker &) = delete;
    focus_taker &operator=(const focus_taker &) = delete;

private:
    const x_server &server_;
    x_window window_ = 0;
};

// The game binary running in a fresh temporary folder, in its own process group.
class game
{
public:
    // server may be null for runs that need no display.
    explicit game(const x_server *server, game_options options = {});
    ~game(); // kills what still runs, keeps a screenshot of a failed test
    game(const game &) = delete;
    game &operator=(const game &) = delete;

    pid_t pid() const { return pid_; }
    const std::string &folder() const { return folder_; } // the working directory

    // Waiting for the window and its screens.
    bool wait_for_window(millis timeout = 5s);
    x_window window() const { return window_; }
    window_geometry geometry() const { return geometry_; }
    bool refresh_geometry();                  // reads the window's place and size again
    bool wait_for_intro(millis timeout = 8s); // window found, intro drawn
    bool wait_for_board(millis timeout = 5s); // the board after the intro
    bool leave_intro(millis timeout = 5s);    // intro, a key, then the board
    bool wait_for_screen(const std::function<bool(const screenshot &)> &seen, millis timeout);

    // Input through xdotool (keysym names as xdotool knows them).
    bool key(const std::string &keysym);
    bool key_down(const std::string &keysym);
    bool key_up(const std::string &keysym);
    bool hold_key(const std::string &keysym, millis how_long);
    // Escape held down until the game has ended, then let go: how it ended
    // (killed at the deadline, as wait_exit).
    exit_result quit_with_escape(millis timeout = QUIT_LIMIT);
    bool type(const std::string &utf8, int delay_ms = 60);
    bool mouse_move(int x, int y);
    bool click(int button = 1);
    // A press and its release sent together, with no hold at all: a quick
    // tap on a touch screen.
    bool tap(int button = 1);
    // A click with the button held for exactly hold, timed inside one xdotool
    // run so that the hold does not stretch with the time xdotool takes to
    // start (a step that repeats while a button is held needs that).
    bool click_for(millis hold, int button = 1);
    // A button pressed and held until mouse_up (released at the latest when
    // the game goes out of scope).
    bool mouse_down(int button = 1);
    bool mouse_up(int button = 1);
    bool close_button(); // the WM_DELETE_WINDOW client message

    // Where the pointer is, in the window's coordinates; waiting for it to
    // be at a point, and for it to be at a point and shown there (the game
    // puts the pointer in its place and then shows it).
    std::optional<point> pointer() const;
    bool wait_for_pointer(point where, millis timeout);
    bool wait_for_shown_pointer(point where, millis timeout);

    // Looking at the window: coordinates are the window's own.
    screenshot shot();
    const screenshot &last_shot() const { return last_shot_; }
    std::string save_shot(const std::string &name); // into the e2e-shots folder

    // The process.
    bool running();
    exit_result wait_exit(millis timeout); // kills the game at the deadline
    double cpu_seconds() const;            // utime + stime so far, -1 if gone

    std::string stdout_text() const;
    std::string stderr_text() const;
    // Each call of the fake xmessage: its arguments, in order.
    std::vector<std::vector<std::string>> xmessage_calls() const;

private:
    void prepare_folder(const game_options &options);
    void start(const game_options &options);
    void kill_group();
    bool reaped_ = false;
    exit_result result_;
    const x_server *server_;
    std::string root_;   // temporary tree of this run
    std::string folder_; // root_/game, the working directory
    pid_t pid_ = -1;
    x_window window_ = 0;
    window_geometry geometry_;
    screenshot last_shot_;
    std::vector<std::string> held_keys_;
    std::vector<int> held_buttons_;
    std::string window_class_;
    std::function<std::string()> hang_report_;
};

// Predicates on what the window shows.
bool shows_intro(const screenshot &s);         // the intro's texts on black
bool shows_board(const screenshot &s);         // the board, in any state of play
bool shows_farewell_text(const screenshot &s); // "...pa, pa" on its band
double dark_green_share(const screenshot &s);  // of the whole window

// The utime + stime of a process in seconds, from /proc; -1 when it is gone.
double process_cpu_seconds(pid_t pid);

// The share of one core the game uses over a stretch of time; nothing when
// the game is not running at either end of it.
std::optional<double> cpu_share_over(game &g, millis stretch);

// The game ended with status 1 within the timeout and told the player why:
// the message on stderr, and once in a message box (as the box shows it).
void expect_failure_reported(game &g, const std::string &message, millis timeout = 10s);
// The game told the player this and went on: the message on stderr, and
// once in a message box (as the box shows it).
void expect_player_told(const game &g, const std::string &message);

// Directory where screenshots of failed tests are kept.
std::string shot_dir();

} // namespace e2e
