// The record of the words that come back: for each word a player missed,
// when and how often, and when it is due again (the schedule is in rules.h).
// Plain C++: the game keeps it in the player's own folder, the tests and the
// benchmark in memory or in a folder of their own.
#pragma once

#include <map>
#include <string>
#include <vector>

// The first line of the file, its version after it.
constexpr const char *REVIEW_FILE_HEADER = "odgadnij-powtorki";
constexpr int REVIEW_FILE_VERSION = 1;
// The file in the player's own folder.
constexpr const char *REVIEW_FILE = "powtorki.txt";

// One word ever missed.
struct word_review {
    int misses = 0;          // rounds of it lost, ever
    long long last_miss = 0; // the round (counted on this device) of the last loss
    long long due_round = 0; // it comes back from this round on; 0: learnt
    int step = 0;            // wins since the last loss: which gap is next
    int games_won = 0;       // different games won in since the last loss
    long long last_win_game = 0;
};

struct review_record {
    long long rounds = 0; // rounds ended on this device, ever
    long long games = 0;  // games started
    std::map<std::string, word_review> words;
};

// A game starts: its rounds count as one game.
void review_game_started(review_record &record);
// A round of this word ended, lost or won; one more round counted.
void review_round_ended(review_record &record, const std::string &word, bool lost);

bool under_review(const word_review &review); // missed and not learnt yet
bool review_due(const review_record &record, const word_review &review); // its turn has come
// The words still under review, the soonest due first (then by the word).
std::vector<std::string> words_under_review(const review_record &record);
// Those whose turn has come for the next round, the soonest due first.
std::vector<std::string> words_due(const review_record &record);

// The file's text, and reading it back; false: not a record of this version
// (nothing read is kept).
std::string review_text(const review_record &record);
bool read_review_text(const std::string &text, review_record &record);

// The file in a folder.  A file that cannot be read as a record is set aside
// (renamed, the name in `set_aside`) and the record starts empty: false, with
// a Polish message for the player.  A missing file is an empty record.
bool load_review_file(const std::string &path, review_record &record, std::string &message);
bool save_review_file(const std::string &path, const review_record &record); // false: not written
