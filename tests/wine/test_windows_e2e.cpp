// End-to-end tests of the Windows edition under Wine: the installer, the
// window, a round with ASCII and AltGr letters, the endings and the start-up
// failures, each with the real exe in a real Wine window on Xvfb, driven with
// xdotool and read from screenshots.  Where the Linux game shows the same
// thing, the Linux game is run on the same files and the pixels compared.
//
// Two prefixes: an English one (code page 1252) and a Polish one (1250), as
// a Polish letter must arrive on both kinds of Windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness.h"
#include "play.h"
#include "polish_keyboard.h"
#include "scenarios.h"
#include "startup_failures.h"
#include "wine.h"

using namespace e2e;
namespace fs = std::filesystem;

namespace
{

// Wine's first start of a program in a prefix takes a few seconds more on a
// busy machine.
constexpr millis WINE_START = 40s;
// A game under Wine on a busy machine stood still for seconds at a time:
// the longest wait for what a key does.
constexpr millis WINE_BUSY = 20s;
// From Escape to "...pa, pa": 1.0 to 1.5 s measured under Wine with the
// machine loaded (0.35 s on Linux).  The farewell's 400 frames each put the
// whole window through Wine's DirectDraw, about 3 ms a frame.  The limit
// leaves room for a machine ten times slower.
constexpr millis WINE_FAREWELL = 20s;
// From "...pa, pa" to the end of the process: 3.1 s measured, against
// 1.0 s on Linux; from an answered message box, 2.0 s.  After the game's
// last second of farewell, Wine hides the window it destroys and waits 2 s
// for a window manager to confirm (WINEDEBUG=+event: "wait_for_withdrawn_state
// ... wait timed out"); the tests' X server has none, a desktop answers at
// once.  The limit leaves room for a machine five times slower.
constexpr millis WINE_EXIT = 20s;

// Every Wine process of the prefixes ends with the test process.
class stop_wine_at_exit : public ::testing::Environment
{
public:
    void SetUp() override { TearDown(); }
    void TearDown() override
    {
        wine::stop_wine(wine::english());
        wine::stop_wine(wine::polish());
    }
};
[[maybe_unused]] const auto *const wine_environment =
    ::testing::AddGlobalTestEnvironment(new stop_wine_at_exit);

// Each test ends every Wine process it started, so that the next one starts
// with a fresh wineserver: a game killed at a test's end takes the prefix's
// desktop process with it (the same process group), and a game started
// after that on the same wineserver now and then never opened its window.
class WineTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        wine::stop_wine(wine::english());
        wine::stop_wine(wine::polish());
    }
};

template <typename T>
class WineTestWithParam : public WineTest, public ::testing::WithParamInterface<T>
{
};

const wine::prefix &prefix_named(const std::string &name)
{
    return name == "pl" ? wine::polish() : wine::english();
}

// F2 twice, each press waited for: the loudspeaker's sign turns and turns
// back.  Only a screen's loop draws it, after the steps before the loop, and
// the game takes its input in order: so the game is in the loop of the
// screen shown and has acted on what it was sent before.  (The pointer,
// the sign the Linux tests wait for, does not show in Wine's window.)
bool f2_there_and_back(game &g, bool muted = false)
{
    const auto sign_is = [&g](bool off) {
        return g.wait_for_screen([off](const screenshot &s) { return shows_sound_off(s) == off; },
                                 WINE_BUSY);
    };
    return sign_is(muted) && g.key("F2") && sign_is(!muted) && g.key("F2") && sign_is(muted);
}

// The intro, its setting loop running: it takes clicks and keys.
bool wine_intro(game &g, bool muted = false)
{
    return g.wait_for_intro(WINE_START) && f2_there_and_back(g, muted);
}

// The intro, a key, and the board.
bool wine_board(game &g) { return wine_intro(g) && g.key("Return") && g.wait_for_board(15s); }

// The Linux game on the same files, its board grabbed after the intro.
screenshot linux_board(const game_options &files)
{
    game_options options;
    options.words = files.words;
    options.assets = files.assets;
    game linux_game(&shared_server(), options);
    EXPECT_TRUE(linux_game.leave_intro()) << "the Linux game did not reach its board";
    return linux_game.shot();
}

// Saves a screenshot for the README when ODGADNIJ_SCREENSHOTS names a folder.
void keep_for_docs(const screenshot &s, const std::string &name)
{
    if (const char *dir = std::getenv("ODGADNIJ_SCREENSHOTS"))
        s.save(std::string(dir) + "/" + name);
}

// The list of the word of ASCII letters only (scenarios.h).
const std::string ASCII_LIST = std::string(ASCII_WORD) + "\n";

// ---------------------------------------------------------------------------
// The installer: a silent install into a folder with Polish letters, the
// game started from the Start menu, and a silent uninstall.
// ---------------------------------------------------------------------------

constexpr char INSTALL_DIR[] = "C:\\Gry\\Łamigłówki";
const char *const INSTALLED_FILES[] = {
    "odgadnij.exe",        "elementy.dat",         "wyrazy.txt",     "wyrazy-tematy.tsv",
    "wyrazy-uwagi.tsv",    "CZYTAJ.txt",           "odinstaluj.exe", "licencje/odgadnij.txt",
    "licencje/DejaVu.txt", "licencje/Allegro.txt",
};
constexpr char UNINSTALL_KEY[] =
    "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Odgadnij";

// Every file of this name on the prefix's drive C:, in order.
std::vector<std::string> files_named(const wine::prefix &p, const std::string &name)
{
    std::vector<std::string> found;
    for (const auto &entry : fs::recursive_directory_iterator(
             p.dir + "/drive_c", fs::directory_options::skip_permission_denied)) {
        if (entry.path().filename() == name)
            found.push_back(entry.path().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The game's Start-menu entry and desktop shortcut.
std::vector<std::string> shortcuts(const wine::prefix &p) { return files_named(p, "Odgadnij.lnk"); }

// The classroom's Start-menu entry, where it stands on the prefix's drive C:.
std::vector<std::string> whiteboard_shortcuts(const wine::prefix &p)
{
    return files_named(p, "Odgadnij — tablica interaktywna.lnk");
}

// Text as a shortcut file holds it: UTF-16LE, no byte-order mark.
std::string utf16le(const std::string &utf8) { return utf16(utf8, true, false); }

// The Start-menu entry that opens the player's own word list in Notepad.
std::string own_list_entry(const wine::prefix &p)
{
    const std::vector<std::string> found = files_named(p, "Moja lista słów.lnk");
    return found.empty() ? "" : found.front();
}

// The player's own word list, %APPDATA%\odgadnij\wyrazy.txt, when it is there.
std::string own_list(const wine::prefix &p)
{
    for (const auto &user : fs::directory_iterator(p.dir + "/drive_c/users")) {
        const fs::path list = user.path() / "AppData/Roaming/odgadnij/wyrazy.txt";
        if (fs::exists(list))
            return list.string();
    }
    return "";
}

struct install_case {
    const char *prefix;
    // For everyone: asked for, or an administrator's default.
    const char *for_everyone;
    // Start the game through the Start-menu entry, or from its folder.  Wine
    // 8 resolves a shortcut through its ANSI path: on a code page without
    // "Ł" (1252) that path does not exist, so there the shortcut is only read.
    bool start_from_menu;
};

void PrintTo(const install_case &c, std::ostream *os) { *os << c.prefix; }

class WindowsInstaller : public WineTestWithParam<install_case>
{
};

TEST_P(WindowsInstaller, InstallsSilentlyIntoAPolishFolderStartsFromThereAndUninstallsEveryFile)
{
    const install_case &c = GetParam();
    const wine::prefix &p = prefix_named(c.prefix);
    const std::string folder = wine::drive_c(p, INSTALL_DIR);
    ASSERT_FALSE(fs::exists(folder)) << "left from an earlier run: " << folder;
    ASSERT_TRUE(shortcuts(p).empty());
    ASSERT_TRUE(whiteboard_shortcuts(p).empty());

    // /D= comes last and unquoted, as NSIS wants it.
    std::vector<std::string> command{wine::installer(), "/S"};
    if (*c.for_everyone)
        command.push_back(c.for_everyone);
    command.push_back(std::string("/D=") + INSTALL_DIR);
    const program_run install = wine::run(p, shared_server(), command, 120s);
    ASSERT_EQ(install.result.describe(), "exit 0");
    for (const char *file : INSTALLED_FILES)
        EXPECT_TRUE(fs::is_regular_file(folder + "/" + file)) << file;
    EXPECT_EQ(read_file(folder + "/elementy.dat"), read_file(source_path("data/elementy.dat")));
    EXPECT_EQ(read_file(folder + "/wyrazy.txt"), read_file(source_path("data/wyrazy.txt")));
    // The licence page's text: the MIT licence, as Notepad reads it.
    EXPECT_EQ(read_file(folder + "/licencje/odgadnij.txt").rfind("\xEF\xBB\xBFMIT License\r\n", 0),
              0u);
    // reg prints in the console's code page: the folder's name is checked on disk.
    const program_run key = wine::run(p, shared_server(), {"reg", "query", UNINSTALL_KEY}, 60s);
    EXPECT_EQ(key.result.describe(), "exit 0") << "no entry in the list of programs";
    EXPECT_NE(key.out.find("odinstaluj.exe\" /S"), std::string::npos) << key.out;
    EXPECT_NE(key.out.find("DisplayName    REG_SZ    Odgadnij"), std::string::npos) << key.out;

    // A Start-menu entry and a desktop shortcut, both starting the game with
    // "--every-word --scale auto" in the install folder.
    const std::vector<std::string> links = shortcuts(p);
    ASSERT_EQ(links.size(), 2u) << "a Start-menu entry and a desktop shortcut";
    const auto menu_entry = std::find_if(links.begin(), links.end(), [](const std::string &l) {
        return l.find("/Start Menu/Programs/") != std::string::npos;
    });
    ASSERT_NE(menu_entry, links.end()) << "no Start-menu entry";
    for (const std::string &link : links) {
        const std::string bytes = read_file(link);
        EXPECT_NE(bytes.find(utf16le("--every-word --scale auto --user-words --remember")),
                  std::string::npos)
            << link;
        EXPECT_NE(bytes.find(utf16le(std::string(INSTALL_DIR) + "\\odgadnij.exe")),
                  std::string::npos)
            << link;
    }

    // The classroom's entry in the Start menu: the pointer alone, as large as
    // fits, and the teacher's own list as with the other entries.
    const std::vector<std::string> whiteboard = whiteboard_shortcuts(p);
    ASSERT_EQ(whiteboard.size(), 1u) << "no Start-menu entry for the interactive whiteboard";
    EXPECT_NE(whiteboard[0].find("/Start Menu/Programs/"), std::string::npos) << whiteboard[0];
    EXPECT_NE(
        read_file(whiteboard[0])
            .find(utf16le("--every-word --scale auto --user-words --remember --touch --theme ask")),
        std::string::npos);
    const std::string own_entry = own_list_entry(p);
    ASSERT_NE(own_entry, "") << "no Start-menu entry for the player's own list";
    EXPECT_NE(read_file(own_entry).find(utf16le("--edit-words")), std::string::npos);
    if (c.start_from_menu) {
        // "Moja lista słów" makes the list from the shipped one and opens it
        // in Notepad; the player then writes a list of one word.
        ASSERT_EQ(own_list(p), "") << "left from an earlier run";
        const program_run edit =
            wine::run(p, shared_server(), {"start", "/wait", "/unix", own_entry}, 60s);
        EXPECT_EQ(edit.result.describe(), "exit 0");
        ASSERT_TRUE(
            wait_until([&] { return shared_server().find_window("notepad.exe").has_value(); }, 30s))
            << "Notepad did not open";
        ASSERT_NE(own_list(p), "") << "the list was not made";
        EXPECT_EQ(read_file(own_list(p)), read_file(source_path("data/wyrazy.txt")));
        wine::stop_wine(p); // Notepad goes
        std::ofstream(own_list(p), std::ios::binary) << ASCII_LIST;
    }

    {
        // The folder start.exe or wine runs in has neither data file: the
        // game finds them only in its install folder.
        game_options options = with_files(no_file(), no_file());
        if (c.start_from_menu)
            options.command = {ODGADNIJ_WINE64, "start", "/wait", "/unix", *menu_entry};
        else
            options.command = {ODGADNIJ_WINE64, "start",
                               "/wait",         "/d",
                               INSTALL_DIR,     std::string(INSTALL_DIR) + "\\odgadnij.exe"};
        options.window_class = "odgadnij.exe";
        options.extra_env = p.env;
        game g(&shared_server(), options);
        ASSERT_TRUE(wine_intro(g)) << "the installed game did not show its intro";
        ASSERT_TRUE(g.key("Return"));
        ASSERT_TRUE(g.wait_for_board(15s));
        if (c.start_from_menu) {
            // The Start-menu entry plays the player's own list of one word.
            EXPECT_TRUE(g.wait_for_screen(
                [](const screenshot &s) {
                    return shows_text(s, WORD_COUNT_LINE, dark_grey,
                                      {{"Haseł w zbiorze: 1", WORD_COUNT}});
                },
                WINE_BUSY))
                << "the count is not that of the player's own list";
            ASSERT_TRUE(start_round(g, 15s));
            EXPECT_TRUE(shows_word(g.last_shot(), "k____a")) << "the own list's word was not drawn";
        }
        ASSERT_TRUE(g.hold_key("Escape", 300ms));
        EXPECT_EQ(g.wait_exit(WINE_EXIT).describe(), "exit 0");
    }
    wine::stop_wine(p); // nothing may hold a file of the folder open

    // The uninstaller copies itself away and returns at once: wait for the
    // folder to go.
    const program_run uninstall =
        wine::run(p, shared_server(), {std::string(INSTALL_DIR) + "\\odinstaluj.exe", "/S"}, 60s);
    EXPECT_EQ(uninstall.result.describe(), "exit 0");
    EXPECT_TRUE(wait_until([&] { return !fs::exists(folder); }, 60s, 200ms))
        << "the install folder is still there";
    for (const char *file : INSTALLED_FILES)
        EXPECT_FALSE(fs::exists(folder + "/" + file)) << file;
    EXPECT_TRUE(shortcuts(p).empty()) << "a shortcut is left";
    EXPECT_TRUE(whiteboard_shortcuts(p).empty()) << "the whiteboard's shortcut is left";
    EXPECT_EQ(own_list_entry(p), "") << "the entry of the own list is left";
    if (c.start_from_menu) {
        EXPECT_EQ(read_file(own_list(p)), ASCII_LIST) << "the player's own list must stay";
        fs::remove_all(fs::path(own_list(p)).parent_path()); // the next run starts without it
    }
    const program_run gone = wine::run(p, shared_server(), {"reg", "query", UNINSTALL_KEY}, 60s);
    EXPECT_NE(gone.result.describe(), "exit 0") << "the entry in the list of programs is left";
    EXPECT_TRUE(fs::exists(wine::drive_c(p, "C:\\Gry"))) << "removed more than its own folder";
}

const install_case INSTALL_CASES[] = {{"en", "/ALLUSERS", false}, {"pl", "", true}};

INSTANTIATE_TEST_SUITE_P(Wine, WindowsInstaller, ::testing::ValuesIn(INSTALL_CASES),
                         [](const auto &info) { return std::string(info.param.prefix); });

// ---------------------------------------------------------------------------
// For the current user alone: the user's own programs folder, the user's
// own Start menu, desktop and list of programs, and no administrator.
// ---------------------------------------------------------------------------

// The prefix's user's folder, C:\users\<name>, as a Linux path.
std::string user_folder(const wine::prefix &p)
{
    for (const auto &entry : fs::directory_iterator(p.dir + "/drive_c/users")) {
        if (entry.is_directory() && entry.path().filename() != "Public")
            return entry.path().string();
    }
    return "";
}

class WindowsInstallerForOneUser : public WineTest
{
};

TEST_F(WindowsInstallerForOneUser, InstallsIntoTheUsersOwnProgramsAndUninstallsEveryFile)
{
    const wine::prefix &p = wine::english();
    const std::string user = user_folder(p);
    ASSERT_FALSE(user.empty()) << "no user folder in the prefix";
    const std::string windows_folder =
        "C:\\users\\" + fs::path(user).filename().string() + "\\AppData\\Local\\Programs\\odgadnij";
    const std::string folder = wine::drive_c(p, windows_folder);
    const std::string user_key =
        "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Odgadnij";
    ASSERT_FALSE(fs::exists(folder)) << "left from an earlier run: " << folder;
    ASSERT_TRUE(shortcuts(p).empty());

    // Windows asks for an administrator only when the user is one (and then
    // lets them choose): a plain user installs without one.
    const std::string setup = read_file(wine::installer());
    EXPECT_NE(setup.find("level=\"highestAvailable\""), std::string::npos);
    EXPECT_EQ(setup.find("requireAdministrator"), std::string::npos);

    const program_run install =
        wine::run(p, shared_server(), {wine::installer(), "/S", "/CURRENTUSER"}, 120s);
    ASSERT_EQ(install.result.describe(), "exit 0");
    for (const char *file : INSTALLED_FILES)
        EXPECT_TRUE(fs::is_regular_file(folder + "/" + file)) << file;
    EXPECT_FALSE(fs::exists(wine::drive_c(p, "C:\\Program Files\\odgadnij")));
    const program_run key = wine::run(p, shared_server(), {"reg", "query", user_key}, 60s);
    EXPECT_EQ(key.result.describe(), "exit 0") << "no entry in the user's list of programs";
    EXPECT_NE(key.out.find(windows_folder), std::string::npos) << key.out;
    const program_run machine_key =
        wine::run(p, shared_server(), {"reg", "query", UNINSTALL_KEY}, 60s);
    EXPECT_NE(machine_key.result.describe(), "exit 0")
        << "an entry for every user: " << machine_key.out;

    // The Start-menu entry and the desktop shortcut are the user's own.
    const std::vector<std::string> links = shortcuts(p);
    EXPECT_EQ(links.size(), 2u) << "a Start-menu entry and a desktop shortcut";
    for (const std::string &link : links)
        EXPECT_EQ(link.rfind(user + "/", 0), 0u) << link;

    wine::stop_wine(p);
    const program_run uninstall =
        wine::run(p, shared_server(), {windows_folder + "\\odinstaluj.exe", "/S"}, 60s);
    EXPECT_EQ(uninstall.result.describe(), "exit 0");
    EXPECT_TRUE(wait_until([&] { return !fs::exists(folder); }, 60s, 200ms))
        << "the install folder is still there";
    EXPECT_TRUE(shortcuts(p).empty()) << "a shortcut is left";
    const program_run gone = wine::run(p, shared_server(), {"reg", "query", user_key}, 60s);
    EXPECT_NE(gone.result.describe(), "exit 0") << "the entry in the list of programs is left";
}

// ---------------------------------------------------------------------------
// The exe's manifest: the game sizes its window in real pixels on a
// high-DPI screen, so Windows must not enlarge it again.
// ---------------------------------------------------------------------------

class WindowsExe : public WineTest
{
};

TEST_F(WindowsExe, CarriesAManifestThatDeclaresItDpiAware)
{
    const std::string manifest =
        wine::exe_manifest(wine::english(), shared_server(), wine::staged_file("odgadnij.exe"));
    ASSERT_FALSE(manifest.empty()) << "the exe has no manifest";
    EXPECT_NE(manifest.find(">true</dpiAware>"), std::string::npos) << manifest;
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos) << manifest;
}

// ---------------------------------------------------------------------------
// The window and the intro.
// ---------------------------------------------------------------------------

using WindowsWindow = WineTest;
using WindowsRound = WineTest;
using WindowsWordList = WineTest;

TEST_F(WindowsWindow, ClientAreaIs800By400AndTheIntroAndBoardAreTheLinuxOnes)
{
    // The Linux game's intro and board on the same files, for comparison.
    screenshot linux_intro, linux_idle_board;
    {
        game linux_game(&shared_server());
        ASSERT_TRUE(linux_game.wait_for_intro());
        ASSERT_TRUE(linux_game.wait_for_shown_pointer(POINTER_START, STEP_LIMIT)) << "no pointer";
        linux_intro = linux_game.shot();
        ASSERT_TRUE(linux_game.key("Return") && linux_game.wait_for_board());
        linux_idle_board = linux_game.shot();
    }

    game g(&shared_server(), wine::windows_game(wine::english()));
    ASSERT_TRUE(wine_intro(g)) << "no intro";
    EXPECT_EQ(g.geometry().width, 800);
    EXPECT_EQ(g.geometry().height, 400);
    const auto client = wine::client_area(wine::english(), shared_server(), "odgadnij");
    ASSERT_TRUE(client) << "Windows knows no visible window \"odgadnij\"";
    EXPECT_EQ(client->width, 800);
    EXPECT_EQ(client->height, 400);
    EXPECT_EQ(client->x, g.geometry().x) << "the X window is not the client area";
    EXPECT_EQ(client->y, g.geometry().y) << "the X window is not the client area";

    const screenshot intro = g.shot();
    keep_for_docs(intro, "windows-intro");
    EXPECT_TRUE(shows_intro(intro));
    EXPECT_EQ(arrow_mismatches(intro, LEFT_ARROW_AROUND, on_left_arrow), 0) << "left arrow";
    EXPECT_EQ(arrow_mismatches(intro, RIGHT_ARROW_AROUND, on_right_arrow), 0) << "right arrow";
    EXPECT_TRUE(intro.any(SETTING, green)) << "no number";
    EXPECT_EQ(differing_pixels(intro, linux_intro, WINDOW), 0)
        << "the intro differs from the Linux one";

    ASSERT_TRUE(g.key("k"));
    ASSERT_TRUE(g.wait_for_board(15s)) << "a key did not leave the intro";
    const screenshot board = g.shot();
    EXPECT_TRUE(board.any(WORD_COUNT_LINE, dark_grey)) << "no \"Haseł w zbiorze: N\"";
    EXPECT_EQ(differing_pixels(board, linux_idle_board, WINDOW), 0)
        << "the board (with its word count) differs from the Linux one";
}

// A click's hold, timed inside one xdotool run: a hold stretched by a busy
// machine (two runs of xdotool) would let the arrow step again, to 32.
constexpr millis CLICK_HOLD = 60ms;

TEST_F(WindowsWindow, ClickingTheRightArrowRaisesTheNumberAsOnLinux)
{
    // Thirty-one as the Linux game draws it after the same click.
    screenshot linux_after;
    {
        game linux_game(&shared_server());
        ASSERT_TRUE(linux_game.wait_for_intro());
        ASSERT_TRUE(linux_game.wait_for_shown_pointer(POINTER_START, STEP_LIMIT)) << "no pointer";
        const screenshot before = linux_game.shot();
        ASSERT_TRUE(linux_game.mouse_move(ON_RIGHT_ARROW.x, ON_RIGHT_ARROW.y) &&
                    linux_game.click_for(CLICK_HOLD));
        ASSERT_TRUE(linux_game.wait_for_screen(
            [&](const screenshot &s) { return differing_pixels(s, before, SETTING) > 0; },
            STEP_LIMIT));
        // Past the pass where a step would repeat while the button is held.
        ASSERT_TRUE(f2_there_and_back(linux_game));
        linux_after = linux_game.shot();
    }

    game g(&shared_server(), wine::windows_game(wine::english()));
    ASSERT_TRUE(wine_intro(g));
    const screenshot before = g.shot();
    ASSERT_TRUE(g.mouse_move(ON_RIGHT_ARROW.x, ON_RIGHT_ARROW.y) && g.click_for(CLICK_HOLD));
    ASSERT_TRUE(g.wait_for_screen(
        [&](const screenshot &s) { return differing_pixels(s, before, SETTING) > 0; }, WINE_BUSY))
        << "the click on the right arrow changed nothing";
    // Past the pass where a step would repeat while the button is held.
    ASSERT_TRUE(f2_there_and_back(g));
    const screenshot after = g.shot();
    EXPECT_EQ(differing_pixels(after, linux_after, SETTING), 0) << "not the Linux game's 31";
    EXPECT_GT(differing_pixels(before, linux_after, SETTING), 0) << "30 and 31 look alike";
}

// ---------------------------------------------------------------------------
// A round: space, a hit and a miss with ASCII letters.
// ---------------------------------------------------------------------------

TEST_F(WindowsRound, SpaceStartsARoundAHitLightsTheGreenLampAndAMissBuildsTheGallows)
{
    game g(&shared_server(), wine::windows_game(wine::english(), with_files(text(ASCII_LIST))));
    ASSERT_TRUE(wine_board(g));
    ASSERT_TRUE(start_round(g)) << "space did not start a round";
    const int hidden_ink = g.last_shot().count(WORD_AREA, dark_green);

    ASSERT_TRUE(g.type("z"));
    ASSERT_TRUE(g.wait_for_screen(
        [&](const screenshot &s) {
            return s.count(WORD_AREA, dark_green) > hidden_ink &&
                   s.pixel(GREEN_LAMP.x, GREEN_LAMP.y) == green;
        },
        WINE_BUSY))
        << "z was not revealed with the green lamp";
    EXPECT_TRUE(g.last_shot().all(GALLOWS_AREA, black)) << "a hit was counted as a miss";

    ASSERT_TRUE(g.type("b"));
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) {
            return s.pixel(RED_LAMP.x, RED_LAMP.y) == red &&
                   s.count_other(GALLOWS_BASE, {black}) > 0;
        },
        WINE_BUSY))
        << "b did not light the red lamp and draw the gallows' base";
    const screenshot s = g.last_shot();
    keep_for_docs(s, "windows-round");
    EXPECT_EQ(s.pixel(GREEN_LAMP.x, GREEN_LAMP.y), dark_green);
    EXPECT_TRUE(s.all(GALLOWS_STAGE_ABOVE_BASE, black)) << "more than the base for one miss";
    EXPECT_TRUE(s.all(MESSAGE_BOX, black)) << "the round ended early";
}

// ---------------------------------------------------------------------------
// The options and F2, as on Linux.
// ---------------------------------------------------------------------------

TEST_F(WindowsRound, OptionsShapeTheIntroAsOnLinuxAndF2TurnsTheSoundsBackOn)
{
    const std::vector<std::string> args = {"--mute", "--time", "45"};
    screenshot linux_intro;
    {
        game_options options;
        options.args = args;
        game linux_game(&shared_server(), options);
        ASSERT_TRUE(linux_game.wait_for_intro());
        ASSERT_TRUE(linux_game.wait_for_screen(shows_sound_off, STEP_LIMIT));
        linux_intro = linux_game.shot();
    }
    game_options options = wine::windows_game(wine::english());
    options.args = args;
    game g(&shared_server(), options);
    ASSERT_TRUE(wine_intro(g, true)) << "no intro with the loudspeaker's sign of --mute";
    EXPECT_EQ(differing_pixels(g.shot(), linux_intro, WINDOW), 0)
        << "the intro with --time 45 and --mute differs from the Linux one";

    ASSERT_TRUE(g.key("Return") && g.wait_for_board(15s));
    ASSERT_TRUE(g.key("F2"));
    EXPECT_TRUE(g.wait_for_screen([](const screenshot &s) { return s.all(SOUND_SIGN, dark_green); },
                                  WINE_BUSY))
        << "F2 left the loudspeaker";
    ASSERT_TRUE(start_round(g)) << "F2 disturbed the game";
}

// The game's own keys on Windows too: twice pressed, each leaves the intro as
// it was, and after a miss the red lamp lit, as the Linux tests see them.
// (F11 is left out: under Wine its doubled window comes on the intro, but in
// a round the press is not taken, which is still to be looked into.)
class WindowsOwnKeys : public WineTestWithParam<own_key>
{
};

TEST_P(WindowsOwnKeys, PressedTwiceLeaveTheIntroAndTheRedLampAsTheyWere)
{
    const own_key &k = GetParam();
    game g(&k.server(), wine::windows_game(wine::english(), with_files(text(ASCII_LIST))));
    ASSERT_TRUE(wine_intro(g)) << "no intro";
    EXPECT_TRUE(own_key_keeps_intro(g, k, WINE_BUSY)) << "on the intro";
    ASSERT_TRUE(g.key("Return") && g.wait_for_board(15s));
    EXPECT_TRUE(own_key_keeps_miss(g, k, WINE_BUSY)) << "in a round";
}

INSTANTIATE_TEST_SUITE_P(Wine, WindowsOwnKeys, ::testing::Values(F2_KEY, F3_KEY), own_key_name);

// A letter held down, on a server of the test's own that repeats held keys:
// counted once, as on Linux (the cases of scenarios.h).
class WindowsHeldKey : public WineTestWithParam<held_key_case>
{
};

TEST_P(WindowsHeldKey, CountsOnce)
{
    const held_key_case &c = GetParam();
    x_server server;
    ASSERT_TRUE(repeat_held_keys(server));
    game g(&server,
           wine::windows_game(wine::english(), with_files(text(std::string(c.word) + "\n"))));
    ASSERT_TRUE(wine_board(g));
    EXPECT_TRUE(held_letter_is_one_miss(g, c, WINE_BUSY));
}

INSTANTIATE_TEST_SUITE_P(Wine, WindowsHeldKey, ::testing::ValuesIn(held_key_cases()),
                         case_name<::testing::TestParamInfo<held_key_case>>);

// ---------------------------------------------------------------------------
// Polish letters typed with AltGr on a Polish keyboard, in both prefixes.
// ---------------------------------------------------------------------------

using altgr_param = std::tuple<std::string, altgr_case>;

// The Polish layout on a server of the suite's own (its -noreset keeps the
// layout between games), set before any Wine process reads the keymap.
class WindowsPolishKeyboard : public WineTestWithParam<altgr_param>
{
protected:
    static x_server &server()
    {
        static x_server polish;
        return polish;
    }
    static void SetUpTestSuite()
    {
        wine::stop_wine(wine::english());
        wine::stop_wine(wine::polish());
        run_program({"setxkbmap", "-layout", "pl"}, {"DISPLAY=" + server().display_name()}, 10s);
    }
};

TEST_P(WindowsPolishKeyboard, ALetterTypedWithAltGrCompletesTheWord)
{
    const auto &[prefix_name, c] = GetParam();
    const program_run query =
        run_program({"setxkbmap", "-query"}, {"DISPLAY=" + server().display_name()}, 10s);
    ASSERT_NE(query.out.find("layout:     pl"), std::string::npos) << query.out;

    game g(&server(), wine::windows_game(prefix_named(prefix_name),
                                         with_files(text(std::string(c.word) + "\n"))));
    ASSERT_TRUE(wine_board(g));
    EXPECT_TRUE(altgr_round_won(g, server(), c, WINE_BUSY));
}

INSTANTIATE_TEST_SUITE_P(Wine, WindowsPolishKeyboard,
                         ::testing::Combine(::testing::Values("en", "pl"),
                                            ::testing::ValuesIn(ALTGR_CASES)),
                         [](const auto &info) {
                             return std::get<0>(info.param) + "_" + std::get<1>(info.param).name;
                         });

// Letters typed quickly and an AltGr letter straight after the last of them,
// round after round: each letter must count as typed, not as its AltGr
// letter (the game once read "z" and "e" of "pączek" as "ż" and "ę").
class WindowsQuickTyping : public WindowsPolishKeyboard
{
};

TEST_P(WindowsQuickTyping, LettersTypedRightBeforeAltGrStayPlain)
{
    const auto &[prefix_name, c] = GetParam();
    game g(&server(), wine::windows_game(prefix_named(prefix_name),
                                         with_files(text(std::string(c.word) + "\n"))));
    ASSERT_TRUE(wine_board(g));
    for (int round = 1; round <= QUICK_ROUNDS; round++)
        ASSERT_TRUE(quick_round_won(g, server(), c, WINE_BUSY)) << "round " << round;
}

INSTANTIATE_TEST_SUITE_P(Wine, WindowsQuickTyping,
                         ::testing::Combine(::testing::Values("en", "pl"),
                                            ::testing::ValuesIn(quick_typing_cases())),
                         [](const auto &info) {
                             return std::get<0>(info.param) + "_" + std::get<1>(info.param).name;
                         });

// Outside the bare game (--every-word, as the shortcuts start it): a word
// with ę and ż before its last letter, won with capitals typed with Shift
// and Shift+AltGr, each its small letter (B a miss), in both prefixes.
class WindowsCapitals : public WindowsPolishKeyboard
{
};

TEST_P(WindowsCapitals, ACapitalTypedWithShiftOrShiftAltGrIsItsSmallLetter)
{
    const auto &[prefix_name, capital] = GetParam(); // the Polish capital's letter
    game_options files = with_files(text("księżniczka\n"));
    files.args = {"--every-word"};
    game g(&server(), wine::windows_game(prefix_named(prefix_name), files));
    ASSERT_TRUE(wine_board(g));
    ASSERT_TRUE(start_round(g)) << "space did not start a round";
    const auto key_of = [](const char *letter) {
        for (const altgr_case &c : ALTGR_CASES)
            if (std::string(c.letter) == letter)
                return c;
        throw std::logic_error(letter);
    };
    const auto keycode = [](int code) {
        return std::vector<std::string>{"key", std::to_string(code)};
    };
    ASSERT_TRUE(server().xdotool(with_shift(keycode(56)))); // B
    EXPECT_TRUE(g.wait_for_screen([](const screenshot &s) { return !s.all(GALLOWS_BASE, black); },
                                  WINE_BUSY))
        << "Shift+B was no miss";
    ASSERT_TRUE(server().xdotool(shift_altgr_letter(capital)));
    ASSERT_TRUE(server().xdotool(altgr_letter(key_of("ż"))));
    EXPECT_TRUE(g.wait_for_screen([](const screenshot &s) { return shows_word(s, "k__ęż_____a"); },
                                  WINE_BUSY))
        << "Shift+AltGr+E and AltGr+Z were not ę and ż";
    ASSERT_TRUE(server().xdotool(with_shift(keycode(39)))); // S
    ASSERT_TRUE(server().xdotool(with_shift(keycode(31)))); // I
    EXPECT_TRUE(g.wait_for_screen([](const screenshot &s) { return shows_word(s, "księż_i___a"); },
                                  WINE_BUSY))
        << "Shift+S and Shift+I were not s and i";
    ASSERT_TRUE(g.type("nczk"));
    EXPECT_TRUE(g.wait_for_screen(shows_win, WINE_BUSY)) << "the whole word did not win";
    EXPECT_TRUE(g.last_shot().all(GALLOWS_STAGE_ABOVE_BASE, black)) << "a letter was a miss";
}

INSTANTIATE_TEST_SUITE_P(Wine, WindowsCapitals,
                         ::testing::Combine(::testing::Values("en", "pl"),
                                            ::testing::Values(ALTGR_CASES[2])), // ę
                         [](const auto &info) {
                             return std::get<0>(info.param) + "_" + std::get<1>(info.param).name;
                         });

// ---------------------------------------------------------------------------
// Quitting, idle, in a round, or after a won or a lost one, by Escape or
// the close button (the cases of scenarios.h).
// ---------------------------------------------------------------------------

class WindowsQuitting : public WineTestWithParam<quit_case>
{
};

TEST_P(WindowsQuitting, TheRoundEndsAsOnLinuxAndQuittingEndsWithStatusZero)
{
    const quit_case &c = GetParam();
    game g(&shared_server(), wine::windows_game(wine::english(), with_files(text(ASCII_LIST))));
    ASSERT_TRUE(wine_board(g));
    ASSERT_TRUE(quit_moment_reached(g, c.from, WINE_BUSY));

    if (c.escape)
        ASSERT_TRUE(g.hold_key("Escape", 300ms));
    else
        ASSERT_TRUE(g.close_button());
    EXPECT_TRUE(g.wait_for_screen(shows_farewell_text, WINE_FAREWELL)) << "no \"...pa, pa\"";
    EXPECT_EQ(g.wait_exit(WINE_EXIT).describe(), "exit 0");
}

INSTANTIATE_TEST_SUITE_P(Wine, WindowsQuitting, ::testing::ValuesIn(quit_cases()),
                         case_name<::testing::TestParamInfo<quit_case>>);

// A game told to quit while another window has the focus still ends, as on
// Linux, with status 0.  (Under Wine the close button brings the window to
// the front; the focus goes elsewhere again during the farewell.)  Its
// farewell is held to the screen in front, by WindowsQuitting: without the
// focus Wine puts the frames on the screen late, and twice in ten runs
// "...pa, pa" was not seen within 20 s, though the game then ended with
// status 0.  A frozen game never ends, so the end is the sign here.
TEST_F(WineTest, AGameQuitBehindAnotherWindowStillEnds)
{
    game g(&shared_server(), wine::windows_game(wine::english(), with_files(text(ASCII_LIST))));
    ASSERT_TRUE(wine_board(g));
    ASSERT_TRUE(start_round(g));
    ASSERT_TRUE(g.close_button());
    focus_taker other(shared_server());
    EXPECT_EQ(g.wait_exit(WINE_FAREWELL + WINE_EXIT).describe(), "exit 0");
}

// ---------------------------------------------------------------------------
// Two games started in the same second: the cases every edition plays
// (scenarios.h), where Wine can play them.
// ---------------------------------------------------------------------------

class WindowsGamesStartedTogether : public WineTestWithParam<same_second_case>
{
};

TEST_P(WindowsGamesStartedTogether, DrawDifferentWords)
{
    const same_second_case &c = GetParam();
    if (c.not_under_wine)
        GTEST_SKIP() << c.not_under_wine;
    FAIL() << "a case for Wine with no Wine test to play it";
}

INSTANTIATE_TEST_SUITE_P(Wine, WindowsGamesStartedTogether,
                         ::testing::ValuesIn(same_second_cases()),
                         case_name<::testing::TestParamInfo<same_second_case>>);

// ---------------------------------------------------------------------------
// The on-screen alphabet: a round won by clicks or taps alone, a Polish
// letter included, whatever the keyboard.
// ---------------------------------------------------------------------------

class WindowsTouch : public WineTest
{
};

// The cases are every edition's (scenarios.h).
class WindowsTapRound : public WineTestWithParam<tap_round_case>
{
};

TEST_P(WindowsTapRound, IsWonByThePointerAloneWithAPolishLetter)
{
    const tap_round_case &c = GetParam();
    const int n = c.scale;
    game_options options = wine::windows_game(wine::english());
    options.args = {"--touch", "--scale", std::to_string(n)};
    game g(n == 1 ? &shared_server() : &big_server(), options);
    // The picture at scale 1, whatever the window's.
    const auto seen = [n](const std::function<bool(const screenshot &)> &what) {
        return [n, what](const screenshot &s) { return what(n == 1 ? s : picture_of(s, n)); };
    };
    const auto point_at = [&](point p) {
        const point at{n * p.x + n / 2, n * p.y + n / 2};
        return g.mouse_move(at.x, at.y) && g.wait_for_pointer(at, WINE_BUSY) &&
               (c.tap ? g.tap() : g.click());
    };
    ASSERT_TRUE(g.wait_for_window(WINE_START));
    ASSERT_EQ(g.geometry().width, 800 * n);
    ASSERT_TRUE(g.wait_for_screen(
        seen([](const screenshot &s) { return shows_intro(s) && shows_tiles(s); }), WINE_START))
        << "no tiles on the intro";
    ASSERT_TRUE(point_at(OFF_THE_ARROWS));
    ASSERT_TRUE(g.wait_for_screen(seen(shows_board), WINE_BUSY)) << "a tap did not leave the intro";
    ASSERT_TRUE(point_at(ON_TOP_BAND));
    ASSERT_TRUE(g.wait_for_screen(seen(shows_round_in_play), WINE_BUSY))
        << "a tap started no round";
    // The last tile wins the round, and the message takes the lamp's place.
    std::string tried;
    for (const std::string &letter : tap_round_tiles()) {
        tried += letter;
        const bool last = letter == tap_round_tiles().back();
        ASSERT_TRUE(point_at(middle(tile_box(letter))));
        ASSERT_TRUE(g.wait_for_screen(seen([&](const screenshot &s) {
                                          return (last ||
                                                  (shows_typed_letter(s, letter) &&
                                                   s.pixel(GREEN_LAMP.x, GREEN_LAMP.y) == green)) &&
                                                 shows_tiles(s, tried);
                                      }),
                                      WINE_BUSY))
            << "the tile " << letter << " typed nothing";
    }
    EXPECT_TRUE(g.wait_for_screen(seen(shows_win), WINE_BUSY)) << "no \"GRATULACJE\"";
    EXPECT_TRUE(has_star(n == 1 ? g.last_shot() : picture_of(g.last_shot(), n), 0)) << "no star";
    // The keyboard still ends a game played by taps.
    ASSERT_TRUE(g.wait_for_screen(seen(shows_space_to_start), WINE_BUSY));
    ASSERT_TRUE(g.hold_key("Escape", 300ms));
    EXPECT_TRUE(g.wait_for_screen(seen(shows_farewell_text), WINE_FAREWELL)) << "no \"...pa, pa\"";
    EXPECT_EQ(g.wait_exit(WINE_EXIT).describe(), "exit 0");
}

INSTANTIATE_TEST_SUITE_P(Wine, WindowsTapRound, ::testing::ValuesIn(tap_round_cases()),
                         case_name<::testing::TestParamInfo<tap_round_case>>);

// A tap on a whiteboard is a press and its release together, and the
// library's mouse driver once handed both over at once: the game saw
// neither.  A hundred taps, none repeated, each must do what it is for.
TEST_F(WindowsTouch, AHundredTapsWithNoHoldEachLandTheFirstTime)
{
    game_options options = wine::windows_game(wine::english());
    options.args = {"--touch"};
    game g(&shared_server(), options);
    ASSERT_TRUE(wine_intro(g));
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) { return shows_intro(s) && shows_tiles(s); }, 10s))
        << "no tiles on the intro";
    EXPECT_EQ(taps_that_land(g, 100, WINE_BUSY), 100);
    ASSERT_TRUE(g.hold_key("Escape", 300ms));
    EXPECT_EQ(g.wait_exit(WINE_EXIT).describe(), "exit 0");
}

// ---------------------------------------------------------------------------
// The system timer: the game runs on 1 ms periods and gives them back.
// ---------------------------------------------------------------------------

// A Windows that was not asked for 1 ms wakes a sleeping program every
// 15.6 ms, and a round would last longer than its bar says.  Wine sleeps as
// asked whatever the period, so the round's length cannot show the request:
// Wine's relay trace of the two winmm calls does (the prefixes list them in
// RelayInclude, so only they are traced).
TEST_F(WineTest, TheGameAsksForTheOneMillisecondTimerAndGivesItBackAtExit)
{
    const std::string begin_call = "winmm.timeBeginPeriod(00000001)";
    const std::string end_call = "winmm.timeEndPeriod(00000001)";
    game_options options = with_files(text(ASCII_LIST));
    options.extra_env = {"WINEDEBUG=+relay"};
    game g(&shared_server(), wine::windows_game(wine::english(), options));
    ASSERT_TRUE(wine_board(g));
    EXPECT_NE(g.stderr_text().find("Call " + begin_call), std::string::npos)
        << "no 1 ms timer asked for before the board";
    EXPECT_EQ(g.stderr_text().find("Call " + end_call), std::string::npos)
        << "the 1 ms timer given back while the game runs";

    ASSERT_TRUE(g.hold_key("Escape", 300ms));
    EXPECT_EQ(g.wait_exit(WINE_EXIT).describe(), "exit 0");
    EXPECT_NE(g.stderr_text().find("Call " + end_call), std::string::npos)
        << "the 1 ms timer not given back at exit";
}

// ---------------------------------------------------------------------------
// Start-up failures: a message box with the Linux text, then status 1.
// ---------------------------------------------------------------------------

class WindowsFailure : public WineTestWithParam<startup_failure>
{
};

TEST_P(WindowsFailure, AMessageBoxTellsWhyAndTheGameEndsWithStatusOne)
{
    const startup_failure &c = GetParam();
    game g(&shared_server(), wine::windows_game(wine::english(), with_files(c.words, c.assets)));
    // A missing pack (an exe copied alone to the desktop) is told on Windows
    // with its name and folder, before the window; a damaged one from the
    // window, as on Linux.
    std::string folder = "Z:" + g.folder();
    std::replace(folder.begin(), folder.end(), '/', '\\');
    const std::string message =
        c.name == "NoAssetPack" ? messages::no_asset_file(folder) : c.message;
    const wine::message_box box =
        wine::answer_message_box(wine::english(), shared_server(), WINE_START);
    ASSERT_TRUE(box.shown) << "no message box";
    EXPECT_EQ(box.text, message);
    EXPECT_EQ(box.caption, "odgadnij");
    EXPECT_EQ(g.wait_exit(WINE_EXIT).describe(), "exit 1");
}

INSTANTIATE_TEST_SUITE_P(Wine, WindowsFailure, ::testing::ValuesIn(startup_failures()),
                         startup_failure_name);

// ---------------------------------------------------------------------------
// The teacher's own list as Notepad saves it, in %APPDATA%\odgadnij.
// ---------------------------------------------------------------------------

// The cases are every edition's (scenarios.h), in the Polish prefix.
class WindowsOwnList : public WineTestWithParam<saved_list_case>
{
};

TEST_P(WindowsOwnList, IsPlayedInItsEncodingOrSetAsideWithAMessageBox)
{
    const saved_list_case &c = GetParam();
    const wine::prefix &p = wine::polish();
    const std::string folder = user_folder(p) + "/AppData/Roaming/odgadnij";
    ASSERT_FALSE(user_folder(p).empty());
    if (c.a_folder) {
        fs::create_directories(folder + "/wyrazy.txt");
    } else {
        fs::create_directories(folder);
        std::ofstream(folder + "/wyrazy.txt", std::ios::binary) << c.bytes();
    }
    game_options files = with_files(text(std::string(SHIPPED_WORD) + "\n"));
    files.args = {"--user-words"};
    game g(&shared_server(), wine::windows_game(p, files));
    if (!c.told_before.empty()) {
        const wine::message_box box = wine::answer_message_box(p, shared_server(), WINE_START);
        EXPECT_TRUE(box.shown) << "no message box";
        // The list's path between the two, as Windows names it, and again
        // where the ending says "{OWN}".
        EXPECT_EQ(box.text.substr(0, c.told_before.size()), c.told_before) << box.text;
        const std::size_t own = c.told_after.find("{OWN}");
        const std::string middle = c.told_after.substr(0, own);
        const std::string ending = own == std::string::npos ? "" : c.told_after.substr(own + 5);
        EXPECT_NE(box.text.find(middle), std::string::npos) << box.text;
        EXPECT_TRUE(box.text.size() >= ending.size() &&
                    box.text.compare(box.text.size() - ending.size(), ending.size(), ending) == 0)
            << box.text;
    }
    const bool board = wine_board(g);
    if (board) {
        EXPECT_TRUE(start_round(g));
        EXPECT_TRUE(shows_word(g.last_shot(), shown_at_start(c.plays))) << "not " << c.plays;
        g.hold_key("Escape", 300ms);
        EXPECT_EQ(g.wait_exit(WINE_EXIT).describe(), "exit 0");
    }
    fs::remove_all(folder); // the next run starts without it
    ASSERT_TRUE(board) << "no board";
}

INSTANTIATE_TEST_SUITE_P(Wine, WindowsOwnList, ::testing::ValuesIn(saved_list_cases()),
                         case_name<::testing::TestParamInfo<saved_list_case>>);

// ---------------------------------------------------------------------------
// A word list in CR LF plays the same words as on Linux.
// ---------------------------------------------------------------------------

TEST_F(WindowsWordList, ACrLfListGivesTheLinuxCountAndWord)
{
    // CR LF ends, and a Ctrl-Z as old DOS editors left at a file's end: it
    // ends a file read in text mode, but is only an unplayable entry for the
    // game, which must read on to "kaczka".
    const game_options files = with_files(text("kot\r\n\x1A\r\nkaczka\r\nżółw\r\n"));
    const screenshot linux_idle_board = linux_board(files);

    game g(&shared_server(), wine::windows_game(wine::english(), files));
    ASSERT_TRUE(wine_board(g)) << "no board: the list was not read as on Linux";
    EXPECT_EQ(differing_pixels(g.shot(), linux_idle_board, WORD_COUNT_LINE), 0)
        << "another word count than on Linux";
    ASSERT_TRUE(start_round(g));
    ASSERT_TRUE(g.type(ASCII_HIDDEN));
    EXPECT_TRUE(g.wait_for_screen(shows_win, WINE_BUSY)) << "the round's word is not \"kaczka\"";
}

} // namespace

namespace
{

// ---------------------------------------------------------------------------
// A path with Polish letters, on both kinds of Windows: the game takes its
// command line in wide characters, so that an English Windows, whose ANSI
// code page has no "ż", plays and checks the list there as a Polish one does.
// ---------------------------------------------------------------------------

constexpr char POLISH_FOLDER[] = "C:\\Listy\\Zażółć gęślą";
constexpr char POLISH_LIST[] = "C:\\Listy\\Zażółć gęślą\\lista.txt";
// Wine sets %APPDATA% from its own profile: cmd sets it again, in wide
// characters, for the game it starts.
constexpr char POLISH_APPDATA[] = "C:\\Konta\\Michał\\Dane";

// Where the list is named: on the command line, or by %APPDATA% (a
// Windows account called "Michał"), whose list --user-words plays.
enum list_naming { PLAY_NAMED, CHECK_NAMED, PLAY_OWN };

struct polish_path_case {
    const char *name;
    const char *prefix; // "en" or "pl"
    list_naming naming;
};
void PrintTo(const polish_path_case &c, std::ostream *os) { *os << c.name; }

class WindowsPolishPath : public WineTestWithParam<polish_path_case>
{
};

TEST_P(WindowsPolishPath, ReachesTheListOnEitherCodePage)
{
    const polish_path_case &c = GetParam();
    const wine::prefix &p = prefix_named(c.prefix);
    const std::string folder = wine::drive_c(p, POLISH_FOLDER);
    fs::create_directories(folder);
    std::ofstream(folder + "/lista.txt", std::ios::binary) << ASCII_WORD;
    const std::string own_folder = wine::drive_c(p, POLISH_APPDATA);
    if (c.naming == CHECK_NAMED) {
        // The staged folder holds elementy.dat, by which the check measures
        // the words.  A check reads one small list: 60 s is Wine's start on
        // a loaded machine, many times over.
        const std::string exe = wine::staged_file("odgadnij.exe");
        const program_run check = wine::run(p, shared_server(), {exe, "--check", POLISH_LIST}, 60s,
                                            fs::path(exe).parent_path().string());
        EXPECT_EQ(check.result.describe(), "exit 0") << check.out;
        EXPECT_NE(check.out.find(std::string("Sprawdzam listę słów: ") + POLISH_LIST),
                  std::string::npos)
            << check.out;
        EXPECT_NE(check.out.find("do gry trafi 1 słowo"), std::string::npos) << check.out;
    } else {
        // The shipped list's word is another than the own list's "kaczka".
        game_options files;
        files.args = {"-w", POLISH_LIST};
        if (c.naming == PLAY_OWN) {
            fs::create_directories(own_folder + "/odgadnij");
            std::ofstream(own_folder + "/odgadnij/wyrazy.txt", std::ios::binary) << ASCII_WORD;
            files.args = {"--user-words"};
        }
        game_options windows = wine::windows_game(p, files);
        if (c.naming == PLAY_OWN)
            windows.command = {ODGADNIJ_WINE64, "cmd", "/c", "set",
                               std::string("APPDATA=") + POLISH_APPDATA + "&&odgadnij.exe"};
        game g(&shared_server(), windows);
        // The round's end and the quitting are WindowsEnding's.
        const bool board = wine_board(g);
        EXPECT_TRUE(board) << "no board: " << g.stderr_text();
        EXPECT_TRUE(board && start_round(g) && g.type(ASCII_HIDDEN) &&
                    g.wait_for_screen(shows_win, WINE_BUSY))
            << "not \"kaczka\" won";
    }
    // The next run starts without them.
    fs::remove_all(folder);
    fs::remove_all(own_folder);
}

const polish_path_case POLISH_PATH_CASES[] = {
    {"EnglishPlays", "en", PLAY_NAMED},  {"EnglishChecks", "en", CHECK_NAMED},
    {"EnglishOwnList", "en", PLAY_OWN},  {"PolishPlays", "pl", PLAY_NAMED},
    {"PolishChecks", "pl", CHECK_NAMED}, {"PolishOwnList", "pl", PLAY_OWN},
};

INSTANTIATE_TEST_SUITE_P(Wine, WindowsPolishPath, ::testing::ValuesIn(POLISH_PATH_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
