// The operating system of a web page, beside the POSIX files of
// posix/files.cpp.
#include "platform.h"

// A web page starts no process: the pack beside it is the one built with it,
// and the real load decides alone.
child_outcome run_self(const char *const *) { return CHILD_NOT_STARTED; }

// A web page has no editor to open.
bool open_in_editor(const std::string &) { return false; }

// The page shows the message in its own text, every letter as it is.
std::string message_box_text(const char *utf8) { return utf8; }

// The page's drivers (web/allegro/) keep the timers, and wait in one task
// of the browser.
extern "C" void browser_wake();
extern "C" void browser_wait_for_wake(int ticks);

void wake_main_thread() { browser_wake(); }
void wait_until_woken(int ticks) { browser_wait_for_wake(ticks); }

// The page's sound button says what the game's switch says.
extern "C" void browser_sounds_on(int on);
void tell_page_sounds_on(bool on) { browser_sounds_on(on ? 1 : 0); }

// The library's message box is the only one here.
bool has_system_message_box() { return false; }
void show_system_message_box(const char *) {}
