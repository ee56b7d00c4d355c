// What the game asks of the operating system, the same on Linux, Windows and
// the web page: the draw's seed, files, the player's own paths, the console,
// a child process, a crash, the message box's letters, the timer's period and
// the main thread's sleep.  The hooks into the library are library_hooks.h.
// Only src/platform includes a system header or tests the platform: one
// folder an edition, picked by platform.cmake.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The seed of the word draw: the time mixed with what the system's random
// source gives this run (the browser's crypto source in a web page), so that
// games started in the same second, on one computer or on a classroom's
// many, draw different words.
unsigned random_seed();

// The program's arguments (its own name first) in UTF-8, as every path the
// game opens, names or shows is: on Windows read again from the command
// line's wide characters, which the ANSI code page may not hold (no "ł" on
// an English Windows).
std::vector<std::string> program_arguments(int argc, char **argv);

// Files, read as raw bytes (no line-end translation) and never inherited by
// a process the game starts.
int open_for_reading(const char *path);                            // -1: cannot open
long long read_bytes(int fd, unsigned char *to, std::size_t size); // 0: the end; -1: error
bool seek_to(int fd, long long offset);
void close_file(int fd);

// The player's own word list, which needs no administrator to write:
// $XDG_DATA_HOME/odgadnij/wyrazy.txt (by default ~/.local/share/...) on
// Linux, %APPDATA%\odgadnij\wyrazy.txt on Windows; "" when the system
// names no such place.
std::string user_word_list();
const char *user_word_list_shown(); // the same as the player would write it
bool file_readable(const char *path);
// A file of the game's own in the same per-user folder (the record of the
// words that come back, the teacher's results); "" when there is none.
std::string user_data_file(const char *name);
// The whole file written anew: into a file beside it, then put in its place,
// so that a run that stops halfway leaves the old file whole.  The folders
// are made first.  False when it could not be written.
bool replace_file(const std::string &path, const std::string &bytes);
bool append_to_file(const std::string &path, const std::string &bytes); // made when missing
bool rename_file(const std::string &from, const std::string &to);       // over nothing
bool remove_file(const std::string &path);                              // true: gone
bool file_exists(const char *path); // of any kind, readable or not
// A copy of a file, its folders made first; false when it could not be made.
bool copy_to_new_file(const char *from, const std::string &to);
// Opens a text file in the system's editor (Notepad on Windows) without
// waiting for it; false when no editor could be started.
bool open_in_editor(const std::string &path);

// Text printed by a command run from a console reaches that console, also
// from a Windows program that has none of its own; nothing to do on Linux.
void print_to_console();

// What a check run in a child process of the game's own came to.
enum child_outcome {
    CHILD_PASSED,     // it ended with status 0
    CHILD_FAILED,     // it ended with another status, or was killed
    CHILD_NOT_STARTED // no child could be started: nothing is known
};

// Runs this program again with the arguments given (after its own name)
// and waits for it.  Its standard error stays the game's.
child_outcome run_self(const char *const *arguments);

// From now on a crash (a bad memory access, a bad instruction, a fault of
// arithmetic) ends the process at once with this status.
void exit_on_crash(int status);

// A message as the system's message box can show it.
std::string message_box_text(const char *utf8);
// Has the system a message box of its own, shown before the library has a
// window (Windows: in wide characters, with the game's name as its
// caption)?  Linux and the page have only the library's.
bool has_system_message_box();
void show_system_message_box(const char *utf8); // waits for the answer; where there is one

// The working directory, as the player would write it; "" when unknown.
std::string working_folder();

// The sounds were switched on or off (at the start, and by F2): a web page
// shows it on its own sound button.  Nothing to do on Linux or Windows.
void tell_page_sounds_on(bool on);

// The system timer at 1 ms for the rest of the run, given back at exit: a
// Windows that was not asked runs the library's 4 ms timer thread and wakes
// a program's short rests only every 15.6 ms.  Linux and the web page need
// nothing.
void use_fine_timer();

// The main thread's sleep until something may have changed the picture.
// wake_main_thread() may be called from any thread (the library's timer and
// input threads), or from the page's event handlers; a call made while the
// main thread is not waiting is kept, and ends its next wait at once.
void wake_main_thread();
// Waits until woken, or until `ticks` more ticks of the 4 ms timer are due
// (WAIT_NO_LIMIT: only until woken).  On Linux the wait ends when the tick
// is due, counted from the last catch_up_ticks(); on Windows the library's
// timer thread wakes it at the tick; in a page, where timers run only while
// the program waits, the wait ends at the due tick and hands the timers the
// time owed up to it.
constexpr int WAIT_NO_LIMIT = -1;
void wait_until_woken(int ticks);
