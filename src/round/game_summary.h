// The summary of a game for the player and the teacher: the words lost with
// the wrong letters typed in each, the words won with misses and theirs, the
// rounds and the time; with a spelling set in play, its words grouped by its
// letters with the count of their wrong letters.  Built from the game record
// at the tenth star (--remember), shown on a screen of its own and added to
// wyniki.txt in the player's own folder.
#pragma once

#include <string>
#include <vector>

#include "game_record.h"
#include "words.h"

// The file of the results, beside the player's own list; UTF-8 with a
// byte-order mark and CR LF, as Notepad reads it.
constexpr const char *RESULTS_FILE = "wyniki.txt";

// "ogórek – wpisano: u, e"; a word with no wrong letter alone.
std::string summary_word_line(const played_round &round);
// "4 min 05 s", "35 s".
std::string summary_time(int seconds);

// The summary's lines, the heading first: the game took `seconds`.  `sets`:
// the spelling sets in play (groups without a theme key); `themes` may be
// null.
std::vector<std::string> game_summary(const std::vector<played_round> &rounds, int seconds,
                                      const std::vector<int> &sets, const theme_table *themes);

// The summary as wyniki.txt gets it: a line with the date first, CR LF line
// ends, a blank line after.
std::string results_entry(const std::vector<std::string> &summary, const std::string &date);
// Adds it to the file, with a byte-order mark when the file is new.
bool add_to_results(const std::string &path, const std::string &entry);
