// End-to-end tests of the game shell: the window and the board after the
// intro, the farewell after Escape or the close button, and the start-up
// failures (asset pack, word list, display), each with the real binary.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <thread>

#include "harness.h"

using namespace e2e;
using steady = std::chrono::steady_clock;

namespace
{

constexpr char ASSET_MESSAGE[] = "Nie mogê za³adowaæ bazy z elementy!";
constexpr char NO_WORD_FILE[] = "Nie mogę otworzyć pliku wyrazy.txt";
constexpr char NO_PLAYABLE_WORD[] = "W pliku wyrazy.txt nie ma żadnego hasła do odgadnięcia";

// Milliseconds since a moment.
long long millis_since(steady::time_point since)
{
    return std::chrono::duration_cast<millis>(steady::now() - since).count();
}

// What a Polish letter outside Latin-1 becomes in the message box: the
// plain letter, or 0 for any other character.
char plain_letter(int code)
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
std::string as_xmessage_shows(const std::string &utf8)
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

// The game ended with status 1 and told the player why, on stderr and in a
// message box.
void expect_failure_reported(game &g, const std::string &message)
{
    const exit_result r = g.wait_exit(8s);
    EXPECT_TRUE(r.exited && r.code == 1) << r.describe();
    const std::string err = g.stderr_text();
    EXPECT_NE(err.find("odgadnij: " + message + "\n"), std::string::npos) << err;
    const auto calls = g.xmessage_calls();
    ASSERT_EQ(calls.size(), 1u) << "xmessage should be called once";
    ASSERT_FALSE(calls[0].empty());
    EXPECT_EQ(calls[0].back(), as_xmessage_shows(message + "\n"));
}

// ---------------------------------------------------------------------------
// The window, the intro and the board.
// ---------------------------------------------------------------------------

// The board picture's place; outside it the board is plain dark green.
constexpr rect BOARD_PICTURE{80, 25, 719, 372};

// Strips of the window round the board picture.
const rect AROUND_BOARD[] = {
    {0, 0, 799, BOARD_PICTURE.y1 - 1},
    {0, BOARD_PICTURE.y2 + 1, 799, 399},
    {0, 0, BOARD_PICTURE.x1 - 1, 399},
    {BOARD_PICTURE.x2 + 1, 0, 799, 399},
};

TEST(ShellWindow, OpensAt800By400OnTheTopLeftAndAKeyLeavesTheIntroForTheBoard)
{
    game g(&shared_server());
    ASSERT_TRUE(g.wait_for_intro()) << "the intro never showed";
    EXPECT_EQ(g.geometry().x, 0);
    EXPECT_EQ(g.geometry().y, 0);
    EXPECT_EQ(g.geometry().width, 800);
    EXPECT_EQ(g.geometry().height, 400);
    EXPECT_FALSE(shows_board(g.shot())) << "the board is shown before a key";

    ASSERT_TRUE(g.key("Return"));
    ASSERT_TRUE(g.wait_for_board()) << "a key did not leave the intro";
    const screenshot s = g.shot();
    for (const rect &strip : AROUND_BOARD)
        EXPECT_TRUE(s.all(strip, dark_green)) << "strip at " << strip.x1 << "," << strip.y1;
    EXPECT_TRUE(s.all({114, 175, 285, 335}, black)) << "gallows area";
    const rect top_band{100, 33, 700, 65};
    EXPECT_GT(s.share(top_band, grey), 0.7) << "top band";
    EXPECT_TRUE(s.any({300, 40, 500, 65}, dark_green)) << "no SPACJA TO START";
    EXPECT_TRUE(s.any({250, 100, 550, 124}, dark_grey)) << "no word count";
}

// ---------------------------------------------------------------------------
// Quitting: Escape or the close button, while idle or during a round.
// ---------------------------------------------------------------------------

// The full time bar of a round that has just started (column 688 never red).
bool shows_full_time_bar(const screenshot &s)
{
    return s.all({441, 185, 680, 188}, red) && !s.any({688, 185, 688, 188}, red);
}

// What was seen of the farewell while polling the window.
struct farewell_seen {
    bool board = false;         // the board showed meanwhile
    double first_share = -1;    // dark green share when the quit was asked
    bool partial_wipe = false;  // a frame between the board and the full wipe
    bool full_wipe = false;     // nearly all the window dark green
    std::optional<rect> text;   // where "...pa, pa" stood
    steady::time_point text_at; // when it was first seen
};

// Watches the window until the farewell text shows or the game ends.
farewell_seen watch_farewell(game &g, millis timeout)
{
    farewell_seen seen;
    wait_until(
        [&] {
            const screenshot s = g.shot();
            const double share = dark_green_share(s);
            seen.board |= shows_board(s) && share < 0.9;
            if (seen.first_share < 0)
                seen.first_share = share;
            seen.partial_wipe |= share > seen.first_share + 0.05 && share < 0.9;
            seen.full_wipe |= share > 0.95;
            if (shows_farewell_text(s)) {
                seen.text = s.bounds({300, 184, 500, 220}, dark_grey);
                seen.text_at = steady::now();
            }
            return seen.text.has_value() || !g.running();
        },
        timeout, 15ms);
    return seen;
}

// How the player quits, and when.
struct quit_case {
    const char *name;
    bool escape;       // the Escape key, else the close button
    bool during_round; // after space started a round, else idle on the board
};

// The case's name in gtest's messages.
void PrintTo(const quit_case &c, std::ostream *os) { *os << c.name; }

class Quitting : public ::testing::TestWithParam<quit_case>
{
};

// The wipe, then "...pa, pa" centred at (400,190) for about a second, then
// status 0 within 4 s of quitting.
void expect_farewell(game &g, const farewell_seen &seen, steady::time_point asked)
{
    EXPECT_TRUE(seen.partial_wipe) << "no wipe in progress was seen";
    EXPECT_TRUE(seen.full_wipe) << "the rays never covered the window";
    ASSERT_TRUE(seen.text) << "no \"...pa, pa\" on dark green";
    EXPECT_NEAR((seen.text->x1 + seen.text->x2) / 2.0, 400, 3) << "text not centred";
    EXPECT_GE(seen.text->y1, 190);
    EXPECT_LE(seen.text->y2, 216);
    const exit_result r = g.wait_exit(millis(std::max(0LL, 4000 - millis_since(asked))));
    EXPECT_EQ(r.describe(), "exit 0") << "within 4 s of quitting";
    EXPECT_GE(millis_since(seen.text_at), 800) << "the farewell text should stay a second";
}

TEST_P(Quitting, PlaysTheFarewellAndEndsWithStatusZero)
{
    const quit_case &c = GetParam();
    game g(&shared_server());
    ASSERT_TRUE(g.leave_intro());
    if (c.during_round) {
        ASSERT_TRUE(g.key_down("space"));
        ASSERT_TRUE(g.wait_for_screen(shows_full_time_bar, 3s)) << "no round started";
        ASSERT_TRUE(g.key_up("space"));
    }
    const auto asked = steady::now();
    ASSERT_TRUE(c.escape ? g.key_down("Escape") : g.close_button());
    const farewell_seen seen = watch_farewell(g, 4s);
    if (c.escape)
        g.key_up("Escape");
    expect_farewell(g, seen, asked);
}

const quit_case QUIT_CASES[] = {
    {"EscapeWhileIdle", true, false},
    {"EscapeDuringARound", true, true},
    {"CloseButtonWhileIdle", false, false},
    {"CloseButtonDuringARound", false, true},
};

// The case's name as the test's name.
std::string quit_name(const ::testing::TestParamInfo<quit_case> &info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Shell, Quitting, ::testing::ValuesIn(QUIT_CASES), quit_name);

TEST(QuittingFromTheIntro, TheCloseButtonWaitsForAKeyThenTheBoardShowsAndTheFarewellFollows)
{
    game g(&shared_server());
    ASSERT_TRUE(g.wait_for_intro());
    ASSERT_TRUE(g.close_button());
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(g.running()) << g.wait_exit(0ms).describe();
    EXPECT_TRUE(shows_intro(g.shot())) << "the intro should stay until a key";
    const auto asked = steady::now();
    ASSERT_TRUE(g.key("Return"));
    const farewell_seen seen = watch_farewell(g, 4s);
    EXPECT_TRUE(seen.board) << "the first pass should show the board";
    expect_farewell(g, seen, asked);
}

TEST(QuittingFromTheIntro, EscapeHeldThroughTheIntroWipesTheIntroWithoutShowingTheBoard)
{
    game g(&shared_server());
    ASSERT_TRUE(g.wait_for_intro());
    const auto asked = steady::now();
    ASSERT_TRUE(g.key_down("Escape"));
    const farewell_seen seen = watch_farewell(g, 4s);
    g.key_up("Escape");
    EXPECT_FALSE(seen.board);
    expect_farewell(g, seen, asked);
}

// ---------------------------------------------------------------------------
// An asset pack that cannot be used.
// ---------------------------------------------------------------------------

// A big-endian 32-bit number, as datafiles store them.
std::string be32(std::uint32_t n)
{
    return {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
            static_cast<char>(n)};
}

// An uncompressed Allegro datafile of n DATA objects ("slh." pack, "ALL."
// datafile, the object count, then type, sizes and bytes of each object).
std::string datafile_of_data_objects(int n)
{
    std::string bytes = "slh.ALL." + be32(static_cast<std::uint32_t>(n));
    for (int i = 0; i < n; i++)
        bytes += "DATA" + be32(5) + be32(5) + "hello";
    return bytes;
}

// The first half of the real pack.
file_spec truncated_pack()
{
    const std::string whole = read_file(source_path("data/elementy.dat"));
    return text(whole.substr(0, whole.size() / 2));
}

struct asset_case {
    const char *name;
    file_spec (*make)();
};

// The case's name in gtest's messages.
void PrintTo(const asset_case &c, std::ostream *os) { *os << c.name; }

class BadAssetPack : public ::testing::TestWithParam<asset_case>
{
};

TEST_P(BadAssetPack, EndsWithStatusOneAndTheMessage)
{
    game g(&shared_server(), with_files(text("pszczoła\n"), GetParam().make()));
    bool intro_seen = false;
    wait_until(
        [&] {
            intro_seen |= shows_intro(g.shot());
            return !g.running();
        },
        8s);
    EXPECT_FALSE(intro_seen);
    expect_failure_reported(g, ASSET_MESSAGE);
}

const asset_case ASSET_CASES[] = {
    {"Missing", no_file},
    {"Empty", [] { return text(""); }},
    {"TruncatedToHalf", truncated_pack},
    {"TextFile", [] { return copy_of(source_path("data/wyrazy.txt")); }},
    {"OneDataObject", [] { return text(datafile_of_data_objects(1)); }},
    {"TenObjectsOfTheWrongType", [] { return text(datafile_of_data_objects(10)); }},
    {"ADirectory", a_directory},
};

// The case's name as the test's name.
std::string asset_name(const ::testing::TestParamInfo<asset_case> &info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Shell, BadAssetPack, ::testing::ValuesIn(ASSET_CASES), asset_name);

// ---------------------------------------------------------------------------
// A word list that can never give a round.
// ---------------------------------------------------------------------------

struct word_list_case {
    const char *name;
    file_spec (*make)();
    const char *message;
};

// The case's name in gtest's messages.
void PrintTo(const word_list_case &c, std::ostream *os) { *os << c.name; }

class BadWordList : public ::testing::TestWithParam<word_list_case>
{
};

TEST_P(BadWordList, EndsWithStatusOneAndTheMessage)
{
    game g(&shared_server(), with_files(GetParam().make()));
    expect_failure_reported(g, GetParam().message);
}

const word_list_case WORD_LIST_CASES[] = {
    {"Missing", no_file, NO_WORD_FILE},
    {"ADirectory", a_directory, NO_WORD_FILE},
    {"Empty", [] { return text(""); }, NO_PLAYABLE_WORD},
    {"OnlyWhitespace", [] { return text(" \t\r\n\v\f\n"); }, NO_PLAYABLE_WORD},
    {"WordsTooShortToWin", [] { return text("kot\npies\n"); }, NO_PLAYABLE_WORD},
    {"TwoPolishLettersInside", [] { return text("źdźbło\nkot\n"); }, NO_PLAYABLE_WORD},
};

// The case's name as the test's name.
std::string word_list_name(const ::testing::TestParamInfo<word_list_case> &info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Shell, BadWordList, ::testing::ValuesIn(WORD_LIST_CASES), word_list_name);

// ---------------------------------------------------------------------------
// No display to open a window on.
// ---------------------------------------------------------------------------

// A display name with no server behind it.
std::string dead_display()
{
    for (int n = 900;; n++) {
        if (access(("/tmp/.X11-unix/X" + std::to_string(n)).c_str(), F_OK) != 0)
            return ":" + std::to_string(n);
    }
}

struct display_case {
    const char *name;
    std::string (*display)(); // DISPLAY for the game; "-" leaves it unset
};

// The case's name in gtest's messages.
void PrintTo(const display_case &c, std::ostream *os) { *os << c.name; }

class NoDisplay : public ::testing::TestWithParam<display_case>
{
};

TEST_P(NoDisplay, EndsQuicklyWithAnErrorAndAMessage)
{
    game_options options;
    options.display = GetParam().display();
    game g(nullptr, options);
    const auto started = steady::now();
    const exit_result r = g.wait_exit(5s);
    EXPECT_TRUE(r.exited) << r.describe();
    EXPECT_NE(r.code, 0) << r.describe();
    EXPECT_LT(millis_since(started), 5000);
    const std::string err = g.stderr_text();
    EXPECT_NE(err.find("odgadnij: "), std::string::npos) << err;
    EXPECT_NE(err.find("DISPLAY"), std::string::npos) << err;
}

const display_case DISPLAY_CASES[] = {
    {"DisplayUnset", [] { return std::string("-"); }},
    {"DisplayWithNoServer", dead_display},
};

// The case's name as the test's name.
std::string display_name(const ::testing::TestParamInfo<display_case> &info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Shell, NoDisplay, ::testing::ValuesIn(DISPLAY_CASES), display_name);

} // namespace
