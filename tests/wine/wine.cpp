// The Windows edition under Wine: see wine.h.
#include "wine.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace wine
{

namespace fs = std::filesystem;

// The variables every Wine process of the tests runs with: quiet, the 64-bit
// loader (there is no 32-bit Wine here), no Mono or Gecko prompts, and no
// menu entries written to the host's desktop.
static std::vector<std::string> wine_variables(const std::string &dir)
{
    return {"WINEPREFIX=" + dir, "WINEDEBUG=-all", "WINELOADER=" ODGADNIJ_WINE64,
            "WINEDLLOVERRIDES=mscoree,mshtml=;winemenubuilder.exe=d"};
}

// The tests may run side by side (ctest -j): make_prefixes.sh makes
// ODGADNIJ_WINE_SETS sets of the two prefixes, and each test process takes
// one set for itself, locked until the process ends however it ends.  With
// every set taken it waits for one.
static std::string own_set()
{
    static const std::string set = [] {
        const auto lock_of = [](int n) {
            const std::string lock = ODGADNIJ_WINE_PREFIXES "/set" + std::to_string(n) + ".lock";
            const int fd = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0)
                throw std::runtime_error("cannot open " + lock);
            return fd;
        };
        fs::create_directories(ODGADNIJ_WINE_PREFIXES);
        for (int n = 1; n <= ODGADNIJ_WINE_SETS; n++) {
            const int fd = lock_of(n);
            if (flock(fd, LOCK_EX | LOCK_NB) == 0)
                return ODGADNIJ_WINE_PREFIXES "/" + std::to_string(n);
            close(fd);
        }
        const int n = 1 + getpid() % ODGADNIJ_WINE_SETS;
        if (flock(lock_of(n), LOCK_EX) != 0)
            throw std::runtime_error("cannot lock Wine prefix set " + std::to_string(n));
        return ODGADNIJ_WINE_PREFIXES "/" + std::to_string(n);
    }();
    return set;
}

// Makes the prefixes when they are missing (a test run by hand).
static void ensure_prefixes()
{
    static const bool made = [] {
        const std::string dir = own_set();
        if (fs::exists(dir + "/en/system.reg") && fs::exists(dir + "/pl/system.reg"))
            return true;
        const e2e::program_run r = e2e::run_program(
            {"bash", e2e::source_path("tests/wine/make_prefixes.sh"), ODGADNIJ_WINE_PREFIXES,
             ODGADNIJ_WINE64, ODGADNIJ_WINESERVER, std::to_string(ODGADNIJ_WINE_SETS)},
            {}, 180s);
        if (!r.result.exited || r.result.code != 0)
            throw std::runtime_error("make_prefixes.sh failed: " + r.result.describe());
        return true;
    }();
    (void)made;
}

const prefix &english()
{
    static const prefix p = [] {
        ensure_prefixes();
        prefix e{"en", own_set() + "/en", {}};
        e.env = wine_variables(e.dir);
        e.env.insert(e.env.end(), {"LC_ALL=C.UTF-8", "LANG=C.UTF-8", "LOCPATH"});
        return e;
    }();
    return p;
}

const prefix &polish()
{
    static const prefix p = [] {
        ensure_prefixes();
        prefix e{"pl", own_set() + "/pl", {}};
        e.env = wine_variables(e.dir);
        e.env.insert(e.env.end(), {"LC_ALL=pl_PL.UTF-8", "LANG=pl_PL.UTF-8",
                                   "LOCPATH=" ODGADNIJ_WINE_PREFIXES "/locale"});
        return e;
    }();
    return p;
}

std::string windows_file(const std::string &relative)
{
    return std::string(ODGADNIJ_WINDOWS_DIR) + "/" + relative;
}

std::string staged_file(const std::string &name)
{
    return windows_file("game/stage/odgadnij-" ODGADNIJ_VERSION "/" + name);
}

std::string installer() { return windows_file("odgadnij-" ODGADNIJ_VERSION "-setup.exe"); }

// Where each thread of the running game is: winedbg's backtraces, named by
// the symbols of the exe before it was stripped.
static std::string threads_of_game(const prefix &p)
{
    const e2e::program_run r =
        e2e::run_program({"bash", e2e::source_path("tests/wine/threads_of_game.sh"),
                          ODGADNIJ_WINE64, windows_file("game/odgadnij.exe")},
                         p.env, 60s);
    return r.out.empty() ? "no backtrace: " + r.result.describe() : r.out;
}

e2e::game_options windows_game(const prefix &p, e2e::game_options options)
{
    options.command = {ODGADNIJ_WINE64, "odgadnij.exe"};
    options.window_class = "odgadnij.exe";
    options.more_files.emplace_back("odgadnij.exe", e2e::copy_of(staged_file("odgadnij.exe")));
    options.extra_env.insert(options.extra_env.begin(), p.env.begin(), p.env.end());
    options.hang_report = [&p] { return threads_of_game(p); };
    return options;
}

e2e::program_run run(const prefix &p, const e2e::x_server &server,
                     const std::vector<std::string> &argv, e2e::millis timeout,
                     const std::string &cwd)
{
    std::vector<std::string> env = p.env;
    env.push_back("DISPLAY=" + server.display_name());
    std::vector<std::string> command{ODGADNIJ_WINE64};
    command.insert(command.end(), argv.begin(), argv.end());
    return e2e::run_program(command, env, timeout, cwd);
}

std::string drive_c(const prefix &p, const std::string &windows_path)
{
    std::string path = windows_path.substr(2); // without "C:"
    for (char &c : path) {
        if (c == '\\')
            c = '/';
    }
    return p.dir + "/drive_c" + path;
}

// A Linux path as a Windows program names it: Wine's drive Z: is the root.
static std::string on_drive_z(const std::string &path)
{
    std::string windows = "Z:" + path;
    for (char &c : windows) {
        if (c == '/')
            c = '\\';
    }
    return windows;
}

message_box answer_message_box(const prefix &p, const e2e::x_server &server, e2e::millis timeout)
{
    const scratch_dir dir("odgadnij-message");
    const std::string out = dir.path() + "/box.txt";
    const e2e::program_run r = run(p, server,
                                   {windows_file("game/wine_probe.exe"), "message", on_drive_z(out),
                                    std::to_string(timeout.count())},
                                   timeout + 30s);
    message_box box;
    box.shown = r.result.exited && r.result.code == 0;
    // The caption on the first line, then the text exactly, line breaks
    // included, before the probe's own last line break.
    const std::string report = e2e::read_file(out);
    const std::size_t caption_end = report.find('\n');
    if (caption_end != std::string::npos && report.back() == '\n') {
        box.caption = report.substr(0, caption_end);
        box.text = report.substr(caption_end + 1, report.size() - caption_end - 2);
    }
    return box;
}

std::optional<e2e::window_geometry> client_area(const prefix &p, const e2e::x_server &server,
                                                const std::string &title)
{
    const scratch_dir dir("odgadnij-client");
    const std::string out = dir.path() + "/client.txt";
    const e2e::program_run r = run(
        p, server, {windows_file("game/wine_probe.exe"), "client", on_drive_z(out), title}, 30s);
    std::istringstream fields(e2e::read_file(out));
    e2e::window_geometry g;
    if (!r.result.exited || r.result.code != 0 || !(fields >> g.x >> g.y >> g.width >> g.height))
        return std::nullopt;
    return g;
}

std::string exe_manifest(const prefix &p, const e2e::x_server &server, const std::string &exe)
{
    const scratch_dir dir("odgadnij-manifest");
    const std::string out = dir.path() + "/manifest.xml";
    const e2e::program_run r = run(
        p, server,
        {windows_file("game/wine_probe.exe"), "manifest", on_drive_z(out), on_drive_z(exe)}, 30s);
    const std::string manifest =
        r.result.exited && r.result.code == 0 ? e2e::read_file(out) : std::string();
    return manifest;
}

void stop_wine(const prefix &p)
{
    // -k fails when no server runs, which is no fault; -w returns once none
    // runs.  A server ends about a second after its programs are killed:
    // each limit leaves room for a loaded machine.
    e2e::run_program({ODGADNIJ_WINESERVER, "-k"}, p.env, 20s);
    const e2e::program_run waited = e2e::run_program({ODGADNIJ_WINESERVER, "-w"}, p.env, 20s);
    if (!waited.result.exited || waited.result.code != 0)
        ADD_FAILURE() << "the wineserver of " << p.dir
                      << " did not stop: " << waited.result.describe();
}

} // namespace wine
