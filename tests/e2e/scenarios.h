// The scenarios every edition plays: the Linux game on Xvfb, the Windows
// game under Wine and the page in Chromium (whose tests read these tables
// as JSON from odgadnij-linux-reference --places).  A case that cannot
// apply to an edition says why in its table; every other case runs there.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "saved_text.h"

namespace e2e
{

using namespace test_text;

// ---------------------------------------------------------------------------
// The teacher's own word list as an editor saved it: checked, and played
// or set aside for the shipped list (the one word "pszczoła").
// ---------------------------------------------------------------------------

struct saved_list_case {
    const char *name;
    std::string text; // the words as the editor showed them
    saved_as encoding;
    bool a_folder; // a folder stands where the list should be
    // What `--check` of the list (and the page's check) says: its status
    // and whole lines of its report.
    int check_status;
    std::vector<std::string> check_lines;
    const char *plays; // the first round's word: the list's, or the shipped one
    // What the desktop game tells around the list's path when it sets the
    // list aside; empty: nothing.
    std::string told_before, told_after;
    const char *not_in_page; // why the page cannot play the case; nullptr: it can

    std::string bytes() const { return saved(text, encoding); }
};
inline void PrintTo(const saved_list_case &c, std::ostream *os) { *os << c.name; }

// The shipped list of the own-list cases.
constexpr char SHIPPED_WORD[] = "pszczoła";

inline std::vector<std::string> with(std::vector<std::string> lines,
                                     const std::vector<std::string> &more)
{
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

inline const std::vector<saved_list_case> &saved_list_cases()
{
    // Two words a line each, as Notepad ends lines: "żabka" is played,
    // "łódź" never is (four letters: a round needs three guessed places),
    // in the bare game or outside it.
    static const std::string two_words = "żabka\r\nłódź\r\n";
    static const std::vector<std::string> one_of_two = {"Słów w pliku: 2, do gry trafi 1 słowo."};
    static const std::string plays_shipped = ". Gram słowami z dołączonej listy wyrazy.txt.";
    // Played with an option (--user-words), the game counts the words it
    // will play and tells once of the one it leaves out; "{OWN}" stands for
    // the list's path there too.
    static const std::string left_out_before = "Z listy ";
    static const std::string left_out_after =
        " do gry trafi 1 słowo z 2, pozostałe pomijam: mniej niż 5 liter (1). Które to słowa, "
        "pokaże: odgadnij --check {OWN}";
    static const std::vector<saved_list_case> cases = {
        {"Utf8", two_words, saved_as::utf8, false, 0, with({"Kodowanie: UTF-8"}, one_of_two),
         "żabka", left_out_before, left_out_after, nullptr},
        {"Utf8WithBom", two_words, saved_as::utf8_bom, false, 0,
         with({"Kodowanie: UTF-8 z BOM"}, one_of_two), "żabka", left_out_before, left_out_after, nullptr},
        {"Utf16LittleEndian", two_words, saved_as::utf16le, false, 0,
         with({"Kodowanie: UTF-16 LE"}, one_of_two), "żabka", left_out_before, left_out_after, nullptr},
        {"Utf16BigEndian", two_words, saved_as::utf16be, false, 0,
         with({"Kodowanie: UTF-16 BE"}, one_of_two), "żabka", left_out_before, left_out_after, nullptr},
        {"Windows1250", two_words, saved_as::windows1250, false, 0,
         with({"Kodowanie: Windows-1250 (ANSI)",
               "  łódź - za krótkie: 4 litery, a potrzeba co najmniej 5"},
              one_of_two),
         "żabka", left_out_before, left_out_after, nullptr},
        {"Empty",
         "",
         saved_as::utf8,
         false,
         1,
         {"Kodowanie: UTF-8", "Słów w pliku: 0, do gry trafi 0 słów."},
         SHIPPED_WORD,
         "Własna lista słów ",
         " jest pusta" + plays_shipped,
         nullptr},
        {"NoPlayableWordInWindows1250",
         "łódź\r\nkot\r\n",
         saved_as::windows1250,
         false,
         1,
         {"Kodowanie: Windows-1250 (ANSI)", "Słów w pliku: 2, do gry trafi 0 słów."},
         SHIPPED_WORD,
         "Na własnej liście słów ",
         " nie ma żadnego hasła do odgadnięcia. Kodowanie pliku: Windows-1250 (ANSI)" +
             plays_shipped,
         nullptr},
        {"Unreadable",
         "",
         saved_as::utf8,
         true,
         1,
         {},
         SHIPPED_WORD,
         "Nie mogę przeczytać własnej listy słów ",
         plays_shipped,
         "a page is handed a file's bytes, never a folder"},
    };
    return cases;
}

// The word as a round shows it at its start: its first and last letters.
inline std::string shown_at_start(const std::string &word)
{
    const std::u32string letters = code_points(word);
    std::string shown;
    const auto add = [&](char32_t c) {
        // Back to UTF-8, one letter of Polish or ASCII.
        if (c < 0x80) {
            shown += static_cast<char>(c);
        } else {
            shown += static_cast<char>(0xC0 | (c >> 6));
            shown += static_cast<char>(0x80 | (c & 0x3F));
        }
    };
    add(letters.front());
    shown += std::string(letters.size() - 2, '_');
    add(letters.back());
    return shown;
}

// ---------------------------------------------------------------------------
// Quitting: Escape or the close button, idle, in a round, or after one.
// ---------------------------------------------------------------------------

// The word of the quitting and key cases: ASCII letters only (xdotool types
// other letters under Wine through keys its keyboard does not know); "k"
// and "a" show from the start.
constexpr char ASCII_WORD[] = "kaczka";
constexpr char ASCII_HIDDEN[] = "aczk";
constexpr char ASCII_MISSES[] = "bdefghijlmn"; // eleven letters not in "kaczka"

enum class quit_from { idle, round, won, lost };

struct quit_case {
    const char *name;
    quit_from from;
    bool escape;             // the Escape key, else the close button
    const char *not_in_page; // why the page cannot play the case; nullptr: it can
};
inline void PrintTo(const quit_case &c, std::ostream *os) { *os << c.name; }

constexpr char NO_CLOSE_BUTTON[] =
    "the page has no close button of the game's: the browser's closes the tab at once";

inline const std::vector<quit_case> &quit_cases()
{
    static const std::vector<quit_case> cases = {
        {"EscapeWhileIdle", quit_from::idle, true, nullptr},
        {"EscapeDuringARound", quit_from::round, true, nullptr},
        {"EscapeAfterAWin", quit_from::won, true, nullptr},
        {"CloseButtonWhileIdle", quit_from::idle, false, NO_CLOSE_BUTTON},
        {"CloseButtonDuringARound", quit_from::round, false, NO_CLOSE_BUTTON},
        {"CloseButtonAfterALoss", quit_from::lost, false, NO_CLOSE_BUTTON},
    };
    return cases;
}

// ---------------------------------------------------------------------------
// A letter held down, as a child leans on a key: the keyboard repeats it,
// and the game counts the press once.
// ---------------------------------------------------------------------------

struct held_key_case {
    const char *name;
    const char *word;   // the list's one word
    const char *letter; // held down: a miss in the word
    int repeats;        // the keyboard's repeats of it before it is let go
};
inline void PrintTo(const held_key_case &c, std::ostream *os) { *os << c.name; }

inline const std::vector<held_key_case> &held_key_cases()
{
    static const std::vector<held_key_case> cases = {
        {"AWrongLetterIsOneMiss", ASCII_WORD, "b", 20},
    };
    return cases;
}

// ---------------------------------------------------------------------------
// Two games started in the same second (classroom computers are switched on
// together) draw words of their own.
// ---------------------------------------------------------------------------

struct same_second_case {
    const char *name;
    int words;          // playable words: the digits of 0 to words - 1 as the letters a to j
    int rounds;         // each game's, each lost by the misses
    const char *misses; // eleven letters, a miss in every word
    const char *not_under_wine; // why the Windows tests cannot play it; nullptr: they can
};
inline void PrintTo(const same_second_case &c, std::ostream *os) { *os << c.name; }

// Two games drawing apart give the same three of a thousand words in the
// same order once in 1000 * 999 * 998 (about a billion) runs.
inline const std::vector<same_second_case> &same_second_cases()
{
    static const std::vector<same_second_case> cases = {
        {"ThreeRoundsOfAThousandWords", 1000, 3, "klmnoprstuw",
         "under Wine a game takes seconds to start, and up to 40 s on a loaded machine, so two "
         "games cannot be made to seed their draws in one second"},
    };
    return cases;
}

// The case's words, "aaaaa", "aaaab", ... : five letters of a to j each.
inline std::vector<std::string> same_second_words(const same_second_case &c)
{
    std::vector<std::string> words;
    for (int i = 0; i < c.words; i++) {
        std::string word;
        for (int n = i, d = 0; d < 5; d++, n /= 10)
            word.insert(word.begin(), static_cast<char>('a' + n % 10));
        words.push_back(word);
    }
    return words;
}

// ---------------------------------------------------------------------------
// A round won on the on-screen alphabet (--touch; the page's ?touch=1) by
// the pointer alone: a click or tap beside the intro's arrows leaves the
// intro, one on the top band starts the round, and the hidden letters'
// tiles, ł first, win it.  The word is the one-word list's, "pszczoła".
// ---------------------------------------------------------------------------

struct tap_round_case {
    const char *name;
    int scale; // the game's window (the page's picture) shown this many times as large
    bool tap;  // a touch screen's tap, a press and its release together; else a mouse click
    const char *not_under_wine; // why the Windows tests cannot play it; nullptr: they can
};
inline void PrintTo(const tap_round_case &c, std::ostream *os) { *os << c.name; }

// The tiles of the round, in order: the Polish letter first.
inline const std::vector<std::string> &tap_round_tiles()
{
    static const std::vector<std::string> tiles = {"ł", "s", "z", "c", "o"};
    return tiles;
}

inline const std::vector<tap_round_case> &tap_round_cases()
{
    static const std::vector<tap_round_case> cases = {
        {"ClicksAtScale1", 1, false, nullptr},
        {"TapsAtScale1", 1, true, nullptr},
        {"TapsAtScale2", 2, true, nullptr},
    };
    return cases;
}

// The case's name as the test's name.
template <typename Info> std::string case_name(const Info &info) { return info.param.name; }

} // namespace e2e
