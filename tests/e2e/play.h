// Playing the game from the outside: the texts of its screens, what each
// screen of a game looks like, and whole rounds played with the one-word list
// "pszczoła" (the harness's default list).
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "harness.h"
#include "scenarios.h"
#include "text_ink.h"

namespace e2e
{

// The places of screen_places.h, as the tests name them.
using namespace layout;

// The board's texts.
constexpr char SPACE_TO_START_TEXT[] = "SPACJA TO START";
constexpr char ROUND_PROMPT_TEXT[] = "Odgadnij to hasło";
constexpr char WIN_MESSAGE[] = "GRATULACJE";
constexpr char HANGED_MESSAGE[] = "Masz pecha";
constexpr char TIME_OUT_MESSAGE[] = "Koniec czasu";
constexpr char REPLAY_QUESTION[] = "Chcesz jeszcze zagrać ?  T-tak / N-nie";

// The ratings at the end of a game, best first: for 10 rounds or fewer, 11
// to 15, 16 to 20, 21 to 30, and more.  The fourth ends in a space.
constexpr const char *RATINGS[] = {
    "Genialny wynik - pozazdrościć",
    "No, nieźle - język polski dla Ciebie to pestka",
    "Wynik całkiem dobry choć mógłby być lepszy",
    "...ale nie ma co ukrywać - wynik kiepski ",
    "to tak na zachętę bo powinna być raczej nagana",
};

// "pszczoła" as a round shows it at its start, the letters hidden in it ("p"
// and "a" show from the start), and eleven keys that are all misses in it
// ("b" comes twice, since a wrong letter typed again is another miss).
constexpr char WORD[] = "pszczoła";
constexpr char WORD_AT_START[] = "p______a";
constexpr char HIDDEN_LETTERS[] = "szcoł";
constexpr char ELEVEN_MISSES[] = "bbdefghijkm";

// The picture at scale 1 from a grab of a window at scale n: the pixel at
// the top-left of each n by n block.
screenshot picture_of(const screenshot &s, int n);

bool has_star(const screenshot &s, int slot); // a star stands in slot s

// The texts of the board, exactly, in their places and colours.
bool shows_word(const screenshot &s, const std::string &word);           // the shown word alone
bool shows_typed_letter(const screenshot &s, const std::string &letter); // in the letter box
bool shows_word_number(const screenshot &s, int n);                      // "%d   " at the top left
bool shows_round_counter(const screenshot &s, int n);          // "%d   " right of the stars
std::optional<int> word_number(const screenshot &s, int most); // the number shown, 1 to most

bool shows_round_in_play(const screenshot &s);  // a word in play, time running
bool shows_win(const screenshot &s);            // "GRATULACJE"
bool shows_hanged(const screenshot &s);         // "Masz pecha"
bool shows_time_out(const screenshot &s);       // "Koniec czasu"
bool shows_loss(const screenshot &s);           // either of the two
bool shows_space_to_start(const screenshot &s); // idle: "SPACJA TO START"
bool shows_replay_prompt(const screenshot &s);  // the end of a game
// Every tile of the on-screen alphabet shown, each raised or sunk as its
// letter is among the tried ones or not.
bool shows_tiles(const screenshot &s, const std::string &tried = "");

// The box of a letter's tile on the on-screen alphabet; throws
// std::invalid_argument for a letter without one.
const rect &tile_box(const std::string &letter);

// Holds space until a round is in play; the moment a screenshot first
// showed it, or nothing when no round started within the timeout.
std::optional<steady::time_point> start_round(game &g, millis timeout = 8s);
// Starts a round and types the hidden letters; true when the round is won.
bool win_round(game &g, const std::string &hidden = HIDDEN_LETTERS);
// Starts a round and types eleven wrong letters; true when the round is lost.
bool lose_round(game &g);

// Taps with no hold at all on the on-screen alphabet's screens, each waited
// for by what it must change and never repeated: one beside the intro's
// arrows, then rounds of a tap on the top band and eleven taps on tiles that
// miss.  The game is on its intro with the tiles; how many of the taps
// landed before the first that did not (all of them when none was lost).
int taps_that_land(game &g, int taps, millis each);

// The screen for the enlarged window: room for 1600x800 and more.
x_server &big_server();

// Pixels of the window that differ between two grabs, leaving one area out.
int differing_pixels_outside(const screenshot &a, const screenshot &b, const rect &left_out);

// A click where the pointer was moved to, once the pointer is there; the
// button held for hold, timed inside one xdotool run (0: a plain click).
bool click_on(game &g, point p, millis hold = 0ms);

// The crossed-out loudspeaker stands in its corner (red strokes on the intro's
// black and on the board's dark green alike).
bool shows_sound_off(const screenshot &s);

// A key the game handles itself, with the way to see that a press was taken.
struct own_key {
    const char *keysym;
    x_server &(*server)(); // a screen where its effect can be seen
    // Waits until the effect of one press (or of a second, which undoes it) shows.
    bool (*taken)(game &g, bool pressed_once);
};
inline void PrintTo(const own_key &k, std::ostream *os) { *os << k.keysym; }
// The key's name as a test's name.
inline std::string own_key_name(const ::testing::TestParamInfo<own_key> &info)
{
    return info.param.keysym;
}
extern const own_key F2_KEY;  // the loudspeaker sign comes, and goes again
extern const own_key F11_KEY; // on the big screen the window doubles, and comes back
extern const own_key F3_KEY;  // the on-screen alphabet comes, and goes again

// Presses the key twice, each time waiting until the game shows it took the
// press: the sound or the window comes back as it was.
bool press_twice(game &g, const own_key &k);

// The scenarios of the own keys that every desktop edition's tests play,
// each with the key pressed twice; timeout bounds each wait for the screen.
// On the intro (shown, the pointer where the intro put it): the intro as it
// was, not left.
::testing::AssertionResult own_key_keeps_intro(game &g, const own_key &k, millis timeout);
// From the idle board, a round with one miss ("b"): the board as it was
// but for the time bar, the red lamp still lit.
::testing::AssertionResult own_key_keeps_miss(game &g, const own_key &k, millis timeout);

// From the idle board of the one-word list ASCII_WORD, the moment a quitting
// case quits at: still idle, a round in play, or a round won or lost and the
// board idle again; timeout bounds each wait for the screen.
::testing::AssertionResult quit_moment_reached(game &g, quit_from from, millis timeout);

// Makes the server repeat a held key as a keyboard does, quickly: after
// KEY_REPEAT_DELAY, KEY_REPEATS_A_SECOND times a second; true when the
// server says it does.
constexpr int KEY_REPEAT_DELAY_MS = 200;
constexpr int KEY_REPEATS_A_SECOND = 40;
bool repeat_held_keys(const x_server &server);
// From the idle board, on a server that repeats held keys: a round, and the
// case's letter held down for its repeats and let go: one miss, not one a
// repeat.
::testing::AssertionResult held_letter_is_one_miss(game &g, const held_key_case &c, millis timeout);

// The intro's arrows, by their triangles.
bool on_left_arrow(int x, int y);
bool on_right_arrow(int x, int y);
int arrow_mismatches(const screenshot &s, const rect &around, bool (*on_arrow)(int, int));

} // namespace e2e
