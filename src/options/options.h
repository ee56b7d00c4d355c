// The command line: the player's options, read before any window opens.
#pragma once

#include <string>
#include <vector>

#include "words.h"

constexpr int SCALE_AUTO = 0; // --scale auto: the largest that fits the desktop

// The bounds of the options (options.def): the seconds per word, where the
// intro starts and the bounds of its arrows, and the window's largest scale.
#define ODGADNIJ_NUMBER(name, value) constexpr int name = value;
#define ODGADNIJ_OPTION(...)
#define ODGADNIJ_KEY(...)
#include "options.def"
#undef ODGADNIJ_NUMBER
#undef ODGADNIJ_OPTION
#undef ODGADNIJ_KEY
int clamp_time_limit(long seconds); // brought within the bounds

// What the player asked for; the defaults are a bare start.
struct game_options {
    // No option at all: the bare game, which keeps the start, the board and
    // the messages it has always had (its count of "Haseł w zbiorze" is the
    // list's entries, the unplayable ones among them).  Any option (an own
    // list, the launchers' ones) lets it tell the player more: the board
    // counts the words that will be played, and a missing elementy.dat is
    // named with its folder.  One rule, and no option that changes what a
    // player sees of the bare game.
    bool bare = true;
    std::string word_file = WORD_FILE;
    int first_time_limit = FIRST_TIME_LIMIT; // where the intro starts
    int scale = 1;                           // 1 to 4, or SCALE_AUTO
    bool muted = false;
    bool words_given = false; // --words: the player named the list
    bool user_words = false;  // --user-words: the per-user list, when there is one
    bool user_list = false;   // the per-user list is the list in play
    std::vector<int> groups;  // --theme: themes and spelling sets; none: all words
    bool ask_theme = false;   // --theme ask: the player chooses on screen
    std::string checked_file; // --check
    bool touch = false;       // the on-screen alphabet from the start
    bool every_word = false;  // --every-word: outside the bare game (rules.h)
    bool remember = false;    // --remember: the record of the words that come back
    bool revise = false;      // --revise: only the words due for review
    bool dictation = false;   // --dictation: each round's word is said, F4 says it again
};

// What to do after reading the command line.
enum options_outcome {
    OPTIONS_PLAY,
    OPTIONS_HELP,
    OPTIONS_VERSION,
    OPTIONS_THEMES,     // --themes: list the themes and their counts
    OPTIONS_CHECK,      // --check FILE: report on a word list
    OPTIONS_EDIT_WORDS, // --edit-words: open the per-user list in an editor
    OPTIONS_FORGET,     // --forget: clear the record of the words that come back
    OPTIONS_RESULTS,    // --results: print the summaries of the games
    OPTIONS_BAD
};

// Reads argv[1..argc); on OPTIONS_BAD, error holds a one-line Polish reason.
options_outcome parse_options(int argc, const char *const *argv, game_options &options,
                              std::string &error);

// With --user-words and no --words, the per-user list becomes the list in
// play when it exists (even when it cannot be read: the player is told).
void apply_user_words(game_options &options);

// The options of this run, read by everyone and changed only here: once from
// the command line, and by the theme chooser's choice.
extern const game_options &options;
options_outcome read_command_line(int argc, const char *const *argv, std::string &error);
void choose_group(int group);  // one theme or set; -1: every word
void choose_revision();        // only the words due for review, from every word
void use_shipped_list();       // the per-user list set aside for the shipped one
void play_every_word(bool on); // in or out of the bare game (rules.h), for tests of both

std::string usage_text();   // the whole --help
std::string usage_line();   // the one line that follows an error
std::string version_text(); // name and version
