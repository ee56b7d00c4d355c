// Polish letters typed with AltGr on a Polish keyboard (setxkbmap -layout pl):
// the cases both editions are tried on, the Linux game on Xvfb and the
// Windows game under Wine, and the keys that type them.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "play.h"

namespace e2e
{

// The key codes of a pc105 keyboard under the evdev rules.
constexpr int ALTGR_KEYCODE = 108;

struct altgr_case {
    const char *name;
    const char *letter; // the Polish letter, in UTF-8
    const char *word;
    const char *plain_letters; // its other hidden letters, typed first
    char key;                  // the plain letter on the key that gives it with AltGr
    int letter_keycode;        // that key's code
    const char *keysym;        // what the layout puts on AltGr of that key
};

// Every Polish letter once; the plain letters and the Polish one are all the
// letters a round of the word hides.
inline constexpr altgr_case ALTGR_CASES[] = {
    {"AOgonek", "ą", "pączek", "cze", 'a', 38, "aogonek"},
    {"CAcute", "ć", "nićmi", "im", 'c', 54, "cacute"},
    {"EOgonek", "ę", "mięso", "is", 'e', 26, "eogonek"},
    {"LStroke", "ł", "kołek", "oe", 'l', 46, "lstroke"},
    {"NAcute", "ń", "bańka", "ak", 'n', 57, "nacute"},
    {"OAcute", "ó", "góral", "ra", 'o', 32, "oacute"},
    {"SAcute", "ś", "leśny", "en", 's', 39, "sacute"},
    {"ZAcute", "ź", "woźny", "on", 'x', 53, "zacute"},
    {"ZDot", "ż", "każdy", "ad", 'z', 52, "zabovedot"},
};

// The case's name in gtest's messages.
inline void PrintTo(const altgr_case &c, std::ostream *os) { *os << c.name; }

// xdotool's arguments for AltGr held over the case's key.
inline std::vector<std::string> altgr_letter(const altgr_case &c)
{
    const std::string altgr = std::to_string(ALTGR_KEYCODE);
    return {"keydown", altgr, "key", std::to_string(c.letter_keycode), "keyup", altgr};
}

// The left Shift of a pc105 keyboard.
constexpr int SHIFT_KEYCODE = 50;

// xdotool's arguments for Shift held over these: the key of a plain letter
// (its keycode) or AltGr with the case's key, for the capitals.
inline std::vector<std::string> with_shift(std::vector<std::string> keys)
{
    const std::string shift = std::to_string(SHIFT_KEYCODE);
    keys.insert(keys.begin(), {"keydown", shift});
    keys.insert(keys.end(), {"keyup", shift});
    return keys;
}
inline std::vector<std::string> shift_altgr_letter(const altgr_case &c)
{
    return with_shift(altgr_letter(c));
}

// A round started, its plain letters typed, and then its Polish letter with
// AltGr on server: the round must be won by that letter, with no miss.
// timeout bounds each wait.
inline ::testing::AssertionResult altgr_round_won(game &g, const x_server &server,
                                                  const altgr_case &c, millis timeout)
{
    if (!start_round(g))
        return ::testing::AssertionFailure() << "no round started";
    if (!g.type(c.plain_letters))
        return ::testing::AssertionFailure() << "xdotool failed";
    if (!g.wait_for_screen(
            [](const screenshot &s) { return s.pixel(GREEN_LAMP.x, GREEN_LAMP.y) == green; },
            timeout))
        return ::testing::AssertionFailure() << c.plain_letters << " were no hit";
    if (shows_win(g.shot()))
        return ::testing::AssertionFailure() << "won before the Polish letter";
    if (!server.xdotool(altgr_letter(c)))
        return ::testing::AssertionFailure() << "xdotool failed";
    if (!g.wait_for_screen(shows_win, timeout))
        return ::testing::AssertionFailure()
               << "AltGr with key " << c.letter_keycode << " did not give " << c.letter;
    if (!g.last_shot().all(GALLOWS_AREA, black))
        return ::testing::AssertionFailure() << "a miss was counted";
    return ::testing::AssertionSuccess();
}

// The time between the plain letters a child types quickly.
constexpr int QUICK_TYPING_DELAY_MS = 40;

// xdotool's arguments for the plain letters typed quickly and the AltGr
// letter straight after the last of them, in one run of xdotool: the letters
// reach the game a moment before AltGr, as from a child's quick fingers.
// ("key" and not "type": type would take the rest of the line as text.)
inline std::vector<std::string> plain_then_altgr_letter(const altgr_case &c)
{
    std::vector<std::string> args{"key", "--delay", std::to_string(QUICK_TYPING_DELAY_MS)};
    for (const char *letter = c.plain_letters; *letter; letter++)
        args.emplace_back(1, *letter);
    const std::vector<std::string> altgr = altgr_letter(c);
    args.insert(args.end(), altgr.begin(), altgr.end());
    return args;
}

// Rounds of quick typing a game plays, on two words of the table: three
// plain letters before the AltGr letter, and two.
constexpr int QUICK_ROUNDS = 8;

inline std::vector<altgr_case> quick_typing_cases()
{
    std::vector<altgr_case> cases;
    for (const altgr_case &c : ALTGR_CASES) {
        if (std::string(c.name) == "AOgonek" || std::string(c.name) == "NAcute")
            cases.push_back(c);
    }
    return cases;
}

// A round started, its plain letters typed quickly and the AltGr letter
// straight after them: the word must be won with no miss (a plain letter
// read as its AltGr letter is a miss or nothing), and the board idle again.
// timeout bounds each wait; a failure tells a busy game that has not taken
// the letters yet (no hit, no miss) from letters taken wrongly.
inline ::testing::AssertionResult quick_round_won(game &g, const x_server &server,
                                                  const altgr_case &c, millis timeout)
{
    if (!start_round(g))
        return ::testing::AssertionFailure() << "no round started";
    if (!server.xdotool(plain_then_altgr_letter(c)))
        return ::testing::AssertionFailure() << "xdotool failed";
    if (!g.wait_for_screen(shows_win, timeout)) {
        const screenshot &s = g.last_shot();
        const bool hit = s.pixel(GREEN_LAMP.x, GREEN_LAMP.y) == green;
        const bool missed = !s.all(GALLOWS_AREA, black);
        return ::testing::AssertionFailure()
               << c.plain_letters << " and AltGr with key " << c.letter_keycode
               << " did not complete " << c.word << " within " << timeout.count() << " ms"
               << (missed ? ": a letter was a miss"
                   : hit  ? ": a letter is missing"
                          : ": no letter taken yet");
    }
    if (!g.last_shot().all(GALLOWS_AREA, black))
        return ::testing::AssertionFailure() << "a letter was a miss";
    if (!g.wait_for_screen(shows_space_to_start, timeout))
        return ::testing::AssertionFailure() << "the board did not wait for the next round";
    return ::testing::AssertionSuccess();
}

} // namespace e2e
