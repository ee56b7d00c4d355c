// End-to-end robustness tests: word lists that are missing, empty, of random
// bytes, of ten megabytes in one line, with NUL bytes or nothing playable;
// asset packs that are missing, cut short, of the wrong objects or a picture;
// no sound device; the close button at the replay prompt; keys hammered
// during a round.  Each run must end in its designed state (the message and
// status 1, or the game going on) and never in a crash, a hang or a spinning
// core.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "play.h"
#include "startup_failures.h"

using namespace e2e;

namespace
{

using messages::NO_ASSETS;
using messages::NO_PLAYABLE_WORD;
using messages::NO_WORD_FILE;

// The game does not spin a core over a stretch of time; it must be running
// all along.
void expect_idle(game &g, millis stretch, double most, const char *what)
{
    const std::optional<double> share = cpu_share_over(g, stretch);
    ASSERT_TRUE(share) << "the game is not running: " << g.wait_exit(0ms).describe();
    EXPECT_LT(*share, most) << what;
}

// Holds Escape until the game has ended; it must end with status 0.
void expect_escape_ends_it(game &g)
{
    ASSERT_TRUE(g.key_down("Escape"));
    const exit_result r = g.wait_exit(QUIT_LIMIT);
    g.key_up("Escape");
    EXPECT_EQ(r.describe(), "exit 0");
}

// The game plays: the board after the intro, a round that starts, no core
// spent on a round that waits for a key, a typed letter shown, and Escape
// still ending it.
void expect_plays(game &g, const std::string &letter)
{
    ASSERT_TRUE(g.leave_intro()) << "no board after the intro: " << g.wait_exit(0ms).describe();
    ASSERT_TRUE(start_round(g)) << "no round started";
    expect_idle(g, 2s, 0.5, "a round waiting for a key spins a core");
    ASSERT_TRUE(g.type(letter));
    EXPECT_TRUE(g.wait_for_screen(
        [&](const screenshot &s) { return shows_typed_letter(s, letter); }, STEP_LIMIT))
        << "the typed letter never showed";
    expect_escape_ends_it(g);
}

// ---------------------------------------------------------------------------
// Word lists.
// ---------------------------------------------------------------------------

// The two-byte Polish letters in UTF-8, small ones first.
const char *const POLISH_LETTERS[] = {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż",
                                      "Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź", "Ż"};

// Bytes of the letter at run[i] (1 or 2), 0 when no letter starts there;
// `small` tells whether it is a small letter (one a key types).
int letter_at(const std::string &run, std::size_t i, bool &small)
{
    const unsigned char c = static_cast<unsigned char>(run[i]);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        small = c >= 'a';
        return 1;
    }
    const std::size_t count = std::size(POLISH_LETTERS);
    for (std::size_t k = 0; k < count && c >= 0x80; k++) {
        if (run.compare(i, 2, POLISH_LETTERS[k]) == 0) {
            small = k < count / 2;
            return 2;
        }
    }
    return 0;
}

// Is the word playable by the game's rules?  Letters only, five to twenty,
// small letters between the first and the last (a key must type every hidden
// one), and at most one Polish letter before the last.
bool playable_by_the_rules(const std::string &run)
{
    int letters = 0, polish_before_last = 0;
    bool inside_small = true, small = true;
    for (std::size_t i = 0; i < run.size();) {
        const int bytes = letter_at(run, i, small);
        if (bytes == 0)
            return false;
        i += static_cast<std::size_t>(bytes);
        const bool last = i == run.size();
        inside_small = inside_small && (letters == 0 || last || small);
        polish_before_last += bytes == 2 && !last;
        letters++;
    }
    return letters >= 5 && letters <= 20 && inside_small && polish_before_last <= 1;
}

// Is a word of the list playable?  Words: runs of bytes other than 0x09-0x0D
// and 0x20.
bool holds_a_playable_word(const std::string &bytes)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i <= bytes.size(); i++) {
        const unsigned char b = i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : ' ';
        if (b == 0x20 || (b >= 0x09 && b <= 0x0D)) {
            if (i > start && playable_by_the_rules(bytes.substr(start, i - start)))
                return true;
            start = i + 1;
        }
    }
    return false;
}

// Random bytes, the same every run.
std::string random_bytes(std::size_t size)
{
    std::mt19937 rng(20240611);
    std::string bytes(size, '\0');
    for (char &c : bytes)
        c = static_cast<char>(rng() & 0xFF);
    return bytes;
}

// Enough for about 1500 words.
constexpr std::size_t SOME_RANDOM_BYTES = 64 << 10;

// Ten megabytes without whitespace: one line, one word.
std::string ten_megabytes_in_one_line(bool letters_only)
{
    std::string line = letters_only ? std::string(10 << 20, 'a') : random_bytes(10 << 20);
    for (char &c : line) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b == 0x20 || (b >= 0x09 && b <= 0x0D))
            c = '#';
    }
    return line + "\n";
}

// Words that can never give a round, over and over: too short, capitals or
// two Polish letters inside, digits, punctuation, another encoding, NUL
// bytes, a lone lead byte.
std::string only_unplayable_words()
{
    const char some[] = "kot\npies\r\nŻABA\nźdźbło\nżÓłw\nKoTeK\nmAłpa\nabc1de\n12345\n"
                        "bied-ronka\npszczo\xb3"
                        "a\nzaj\xb1"
                        "c\npszcz\0ła\n\xc5\n...\n\"cudzysłów\"\n";
    std::string bytes;
    while (bytes.size() < (2 << 20))
        bytes.append(some, sizeof some - 1);
    return bytes;
}

// Words with NUL bytes inside and between them (not whitespace: each NUL
// stays in its word).
std::string words_with_nul_bytes()
{
    const char bytes[] = "pszczo\0ła\n\0\0\0\nbied\0ronka\n\0motyl\n\0\0zając\0\n";
    return std::string(bytes, sizeof bytes - 1);
}

// Bytes with a word on a line of its own in their middle.
std::string with_word_inside(const std::string &bytes, const std::string &word)
{
    const std::size_t middle = bytes.size() / 2;
    return bytes.substr(0, middle) + "\n" + word + "\n" + bytes.substr(middle);
}

// What a list must give.
enum class outcome {
    no_word_file, // its message and status 1: the list cannot be read
    no_word,      // its message and status 1: no word of the list can be played
    plays,        // rounds
};

struct word_list_case {
    const char *name;
    file_spec (*make)();
    outcome expected;
    const char *letter; // typed in a round
};

// The case's name in gtest's messages.
void PrintTo(const word_list_case &c, std::ostream *os) { *os << c.name; }

class WordList : public ::testing::TestWithParam<word_list_case>
{
};

TEST_P(WordList, GivesItsMessageOrPlays)
{
    const word_list_case &c = GetParam();
    const file_spec words = c.make();
    if (words.kind == file_spec::bytes) {
        ASSERT_EQ(holds_a_playable_word(words.data), c.expected == outcome::plays)
            << "the list is not what the case means";
    }
    game g(&shared_server(), with_files(words));
    if (c.expected == outcome::plays)
        expect_plays(g, c.letter);
    else
        expect_failure_reported(g,
                                c.expected == outcome::no_word ? NO_PLAYABLE_WORD : NO_WORD_FILE);
}

// A list of these bytes.
template <std::string (*bytes)()> file_spec list_of() { return text(bytes()); }

std::string some_random_bytes() { return random_bytes(SOME_RANDOM_BYTES); }
std::string some_random_bytes_and_one_word()
{
    return with_word_inside(random_bytes(SOME_RANDOM_BYTES), "pszczoła");
}
std::string ten_megabytes_of_random_bytes() { return random_bytes(10 << 20); }
std::string ten_megabytes_of_random_bytes_in_one_line() { return ten_megabytes_in_one_line(false); }
std::string ten_megabytes_of_one_letter_in_one_line() { return ten_megabytes_in_one_line(true); }
std::string nul_bytes_and_one_word()
{
    return with_word_inside(words_with_nul_bytes(), "pszczoła");
}

const word_list_case WORD_LIST_CASES[] = {
    {"Missing", no_file, outcome::no_word_file, nullptr},
    {"ADirectory", a_directory, outcome::no_word_file, nullptr},
    {"Empty", [] { return text(""); }, outcome::no_word, nullptr},
    {"OnlyWhitespace", [] { return text(" \t\r\n\v\f\n"); }, outcome::no_word, nullptr},
    {"WordsTooShortToWin", [] { return text("kot\npies\n"); }, outcome::no_word, nullptr},
    {"TwoPolishLettersInside", [] { return text("źdźbło\nkot\n"); }, outcome::no_word, nullptr},
    // This one holds one playable word by chance, "vlqgt".
    {"RandomBytes", list_of<some_random_bytes>, outcome::plays, "s"},
    {"RandomBytesAndOneWord", list_of<some_random_bytes_and_one_word>, outcome::plays, "s"},
    // A quarter of a million words, one of them playable: the same "vlqgt"
    // (the bytes begin as the 64 KiB above).
    {"TenMegabytesOfRandomBytes", list_of<ten_megabytes_of_random_bytes>, outcome::plays, "s"},
    {"TenMegabytesOfRandomBytesInOneLine", list_of<ten_megabytes_of_random_bytes_in_one_line>,
     outcome::no_word, nullptr},
    // Ten million small letters: one word, far over twenty letters.
    {"TenMegabytesOfOneLetterInOneLine", list_of<ten_megabytes_of_one_letter_in_one_line>,
     outcome::no_word, nullptr},
    {"NulBytesInEveryWord", list_of<words_with_nul_bytes>, outcome::no_word, nullptr},
    {"NulBytesAndOneWord", list_of<nul_bytes_and_one_word>, outcome::plays, "s"},
    {"TwoMegabytesOfUnplayableWords", list_of<only_unplayable_words>, outcome::no_word, nullptr},
};

// The case's name as the test's name.
std::string word_list_name(const ::testing::TestParamInfo<word_list_case> &info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(StartUp, WordList, ::testing::ValuesIn(WORD_LIST_CASES), word_list_name);

// ---------------------------------------------------------------------------
// Asset packs.
// ---------------------------------------------------------------------------

// A 1 by 1 PNG picture.
const unsigned char TINY_PNG[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
    0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01, 0x0D, 0x0A, 0x2D, 0xB4, 0x00,
    0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// The first half of the real pack.
file_spec pack_cut_in_half()
{
    const std::size_t size = read_file(source_path("data/elementy.dat")).size();
    return pack_cut_at(size - size / 2);
}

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

struct asset_case {
    const char *name;
    file_spec (*make)();
};

// The case's name in gtest's messages.
void PrintTo(const asset_case &c, std::ostream *os) { *os << c.name; }

class AssetPack : public ::testing::TestWithParam<asset_case>
{
};

TEST_P(AssetPack, EndsWithStatusOneAndTheMessageBeforeTheIntro)
{
    game g(&shared_server(), with_files(text("pszczoła\n"), GetParam().make()));
    bool intro_seen = false;
    wait_until(
        [&] {
            intro_seen |= shows_intro(g.shot());
            return intro_seen || !g.running();
        },
        10s);
    ASSERT_FALSE(intro_seen) << "the game took the pack";
    expect_failure_reported(g, NO_ASSETS);
}

const asset_case ASSET_CASES[] = {
    {"Missing", no_file},
    {"ADirectory", a_directory},
    {"Empty", [] { return text(""); }},
    {"TextFile", [] { return copy_of(source_path("data/wyrazy.txt")); }},
    {"APngPicture",
     [] { return text(std::string(reinterpret_cast<const char *>(TINY_PNG), sizeof TINY_PNG)); }},
    {"OneDataObject", [] { return text(datafile_of_data_objects(1)); }},
    {"TenObjectsOfTheWrongType", [] { return text(datafile_of_data_objects(10)); }},
    {"CutAfter16Bytes", [] { return pack_cut_at(16); }},
    {"CutAfter1000Bytes", [] { return pack_cut_at(1000); }},
    {"CutAfter50000Bytes", [] { return pack_cut_at(50000); }},
    {"CutAfter300000Bytes", [] { return pack_cut_at(300000); }},
    {"CutInHalf", pack_cut_in_half},
};

// The case's name as the test's name.
std::string asset_name(const ::testing::TestParamInfo<asset_case> &info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(StartUp, AssetPack, ::testing::ValuesIn(ASSET_CASES), asset_name);

// The start-up failures the Windows edition's tests try too.
class StartUpFailure : public ::testing::TestWithParam<startup_failure>
{
};

TEST_P(StartUpFailure, TellsWhyAndEndsWithStatusOne)
{
    const startup_failure &c = GetParam();
    game g(&shared_server(), with_files(c.words, c.assets));
    expect_failure_reported(g, c.message);
}

INSTANTIATE_TEST_SUITE_P(EveryEdition, StartUpFailure, ::testing::ValuesIn(startup_failures()),
                         startup_failure_name);

// Outside the bare game a missing pack is told with the file's name and
// the folder (before any window opens: the Windows tests see that).
struct pack_file_case {
    const char *name;
    std::vector<std::string> args;
    file_spec (*make)();
};
void PrintTo(const pack_file_case &c, std::ostream *os) { *os << c.name; }

class AssetFileOutsideTheBareGame : public ::testing::TestWithParam<pack_file_case>
{
};

TEST_P(AssetFileOutsideTheBareGame, IsNamedWithItsFolderBeforeAnyWindow)
{
    const pack_file_case &c = GetParam();
    game_options o = with_files(text("pszczoła\n"), c.make());
    o.args = c.args;
    game g(&shared_server(), o);
    expect_failure_reported(g, messages::no_asset_file(g.folder()));
}

const pack_file_case PACK_FILE_CASES[] = {
    {"MissingWithMute", {"--mute"}, no_file},
    {"ADirectoryWithAnOwnList", {"-w", "wyrazy.txt"}, a_directory},
};

INSTANTIATE_TEST_SUITE_P(StartUp, AssetFileOutsideTheBareGame, ::testing::ValuesIn(PACK_FILE_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// No sound device.
// ---------------------------------------------------------------------------

struct sound_case {
    const char *name;
    // The whole ALSA configuration the game finds, or null for the system's
    // own, with ALSA_CARD naming a card that no machine has.
    const char *alsa_config;
};

// The case's name in gtest's messages.
void PrintTo(const sound_case &c, std::ostream *os) { *os << c.name; }

class NoSoundDevice : public ::testing::TestWithParam<sound_case>
{
};

// ... and quietly: ALSA's complaints stay off the terminal it was started from.
TEST_P(NoSoundDevice, TheGamePlaysSilently)
{
    const char *alsa_config = GetParam().alsa_config;
    const scratch_dir dir("odgadnij-alsa");
    const std::string config = dir.path() + "/asound.conf";
    ASSERT_TRUE(std::ofstream(config) << (alsa_config ? alsa_config : ""));
    game_options options = with_files(text("pszczoła\n"));
    options.extra_env = {alsa_config ? "ALSA_CONFIG_PATH=" + config : "ALSA_CARD=9",
                         "AUDIODEV=/nonexistent/dsp"};
    game g(&shared_server(), options);
    expect_plays(g, "s");
    EXPECT_EQ(g.stderr_text(), "");
}

const sound_case SOUND_CASES[] = {
    {"TheSystemsConfigurationAndNoCard", nullptr},
    {"NoDevicesConfigured", ""},
    {"DefaultOnAMissingCard", "pcm.!default { type hw card 7 }\nctl.!default { type hw card 7 }\n"},
    {"UnreadableConfiguration", "pcm.!default { type ??? \n}}} @@@\n"},
};

// The case's name as the test's name.
std::string sound_name(const ::testing::TestParamInfo<sound_case> &info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Robustness, NoSoundDevice, ::testing::ValuesIn(SOUND_CASES), sound_name);

// ---------------------------------------------------------------------------
// The close button at the replay prompt.
// ---------------------------------------------------------------------------

struct replay_case {
    const char *name;
    const char *answer; // the key held at the prompt
};

// The case's name in gtest's messages.
void PrintTo(const replay_case &c, std::ostream *os) { *os << c.name; }

class ReplayPrompt : public ::testing::TestWithParam<replay_case>
{
};

// The close button is not looked at while the prompt waits; once the player
// has answered, it ends the game with the farewell whatever the answer.
TEST_P(ReplayPrompt, TheCloseButtonWaitsForTheAnswer)
{
    game g(&shared_server(), with_files(text("motyl\n")));
    ASSERT_TRUE(g.leave_intro());
    for (int round = 1; round <= 10; round++)
        ASSERT_TRUE(win_round(g, "oty")) << "round " << round << " not won";
    // The game's two seconds on the tenth win, then the prompt drawn at once;
    // 10 s covers a loaded machine.
    ASSERT_TRUE(g.wait_for_screen(shows_replay_prompt, 10s)) << "no replay prompt";

    ASSERT_TRUE(g.close_button());
    // The close button's message wakes the prompt's wait at once: a prompt
    // that took it would be leaving for the farewell long before the two
    // seconds over which the game must spend almost no processor time.
    expect_idle(g, 2s, 0.3, "the prompt spins a core");
    EXPECT_TRUE(shows_replay_prompt(g.shot())) << "the prompt should wait for T or N";

    ASSERT_TRUE(g.key_down(GetParam().answer));
    const exit_result r = g.wait_exit(QUIT_LIMIT);
    g.key_up(GetParam().answer);
    EXPECT_EQ(r.describe(), "exit 0");
}

const replay_case REPLAY_CASES[] = {
    {"NEndsTheGame", "n"},
    {"TStillHonoursTheCloseButton", "t"},
};

// The case's name as the test's name.
std::string replay_name(const ::testing::TestParamInfo<replay_case> &info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Robustness, ReplayPrompt, ::testing::ValuesIn(REPLAY_CASES), replay_name);

// ---------------------------------------------------------------------------
// Keys hammered during a round.
// ---------------------------------------------------------------------------

// What a burst types: letters of both alphabets, digits and punctuation, but
// no n or t (a lucky burst could reach the replay prompt, where they answer).
// The keymap lacks é, ü and ß: xdotool maps a key for each, and the game sees
// the keyboard mapping change, as when the player switches layouts.
const std::vector<std::string> TYPED = {
    "a", "b", "c",  "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "o", "p", "q", "r", "s", "u",
    "v", "w", "x",  "y", "z", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "O",
    "P", "Q", "R",  "S", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8",
    "9", "!", "@",  "#", "$", "%", "^", "&", "*", "(", ")", "_", "+", "=", "[", "]", "{", "}", ";",
    ":", "'", "\"", ",", ".", "<", ">", "/", "?", "|", "`", "~", " ", "ą", "ć", "ę", "ł", "ń", "ó",
    "ś", "ź", "ż",  "Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź", "Ż", "é", "ü", "ß"};

// And the keys it presses that type nothing.  No Escape, and no lock keys:
// the X server keeps their state for the tests that follow.
const std::vector<std::string> PRESSED = {
    "Tab",       "BackSpace", "Return",  "Delete", "Insert", "Home",     "End",
    "Prior",     "Next",      "Left",    "Right",  "Up",     "Down",     "F1",
    "F5",        "F10",       "F12",     "KP_1",   "KP_Add", "KP_Enter", "Shift_L",
    "Control_L", "Alt_L",     "Super_L", "Menu",   "Pause",  "Print",    "ISO_Level3_Shift"};

TEST(HammeredKeys, FiveHundredRandomKeysDuringARoundLeaveTheGameRunning)
{
    game g(&shared_server());
    ASSERT_TRUE(g.leave_intro());
    ASSERT_TRUE(start_round(g));
    std::mt19937 rng(5);
    // Five bursts of 80 typed characters and 20 pressed keys, 1 ms apart.
    for (int burst = 0; burst < 5; burst++) {
        std::string text;
        for (int c = 0; c < 80; c++)
            text += TYPED[rng() % TYPED.size()];
        ASSERT_TRUE(g.type(text, 1)) << text;
        std::vector<std::string> keys = {"key", "--delay", "1"};
        for (int k = 0; k < 20; k++)
            keys.push_back(PRESSED[rng() % PRESSED.size()]);
        ASSERT_TRUE(shared_server().xdotool(keys));
        ASSERT_TRUE(g.running()) << g.wait_exit(0ms).describe();
    }
    ASSERT_TRUE(g.running()) << g.wait_exit(0ms).describe();
    EXPECT_TRUE(shows_board(g.shot()));
    // Escape comes after every key of the bursts: the game takes it once it
    // has handled them all, and then says goodbye and ends as always.
    ASSERT_TRUE(g.key_down("Escape"));
    EXPECT_TRUE(g.wait_for_screen(shows_farewell_text, QUIT_LIMIT))
        << "no farewell after the bursts";
    const exit_result r = g.wait_exit(QUIT_LIMIT);
    g.key_up("Escape");
    EXPECT_EQ(r.describe(), "exit 0");
}

// ---------------------------------------------------------------------------
// A crash is seen as a crash.
// ---------------------------------------------------------------------------

TEST(CrashSeen, AGameThatAbortsEndsByTheSignalAndNotWithAStatus)
{
    // Allegro catches the fatal signals to close its window, then raises
    // them again: a crash must never look like a clean end to these tests.
    game g(&shared_server());
    ASSERT_TRUE(g.wait_for_intro());
    ASSERT_EQ(kill(g.pid(), SIGABRT), 0);
    const exit_result r = g.wait_exit(START_LIMIT);
    EXPECT_FALSE(r.exited) << r.describe();
    EXPECT_EQ(r.signal, SIGABRT) << r.describe();
}

} // namespace
