// The Windows edition under Wine: its files, the Wine prefixes the tests run
// it in, and the game started there through the end-to-end harness.
//
//   e2e::game g(&e2e::shared_server(), wine::windows_game(wine::english()));
//   ASSERT_TRUE(g.leave_intro(20s));
//
// The prefixes are made fresh by each test run (make_prefixes.sh, the setup
// of the ctest fixture; a test made by hand makes any that is missing).
// Every Wine process of a test ends with the test's process: the game with
// its process group, the prefix's wineserver through stop_wine().
#pragma once

#include <string>
#include <vector>

#include "harness.h"

namespace wine
{

using namespace std::chrono_literals;

// A Wine prefix and the locale Wine runs in there.
struct prefix {
    std::string name;             // "en" or "pl"
    std::string dir;              // the WINEPREFIX
    std::vector<std::string> env; // WINEPREFIX, WINEDEBUG, the locale, ...
};

const prefix &english(); // made in C.UTF-8: an English Windows, code page 1252
const prefix &polish();  // made in pl_PL.UTF-8: a Polish Windows, code page 1250

// A file of the Windows build, e.g. windows_file("game/wine_probe.exe").
std::string windows_file(const std::string &relative);
std::string staged_file(const std::string &name); // the zip's folder: odgadnij.exe, ...
std::string installer();                          // odgadnij-<version>-setup.exe

// The Windows game, as the zip has it, in the harness's game folder.
e2e::game_options windows_game(const prefix &p, e2e::game_options options = {});

// Runs a Windows program in the prefix on server's display, to its end.
e2e::program_run run(const prefix &p, const e2e::x_server &server,
                     const std::vector<std::string> &argv, e2e::millis timeout,
                     const std::string &cwd = "");

// The Linux path of a path on the prefix's drive C:, e.g. "C:\\Gry\\x".
std::string drive_c(const prefix &p, const std::string &windows_path);

// The game's message box: its caption and text, answered with OK.
struct message_box {
    bool shown = false;
    std::string caption, text;
};
message_box answer_message_box(const prefix &p, const e2e::x_server &server, e2e::millis timeout);

// The client area of the visible window of this title, from inside Wine.
std::optional<e2e::window_geometry> client_area(const prefix &p, const e2e::x_server &server,
                                                const std::string &title);

// The application manifest built into a Windows program (a Linux path), as
// Windows' loader finds it; empty when it has none.
std::string exe_manifest(const prefix &p, const e2e::x_server &server, const std::string &exe);

// Ends every Wine process of the prefix (its wineserver and all it serves);
// a server that does not end is a test failure.
void stop_wine(const prefix &p);

} // namespace wine
