// The record of the words that come back, kept in the player's own folder.
#include "review.h"

#include "options.h"
#include "platform.h"

static review_record record;
static bool kept = false; // read (or begun) and to be written

std::string review_file_path() { return user_data_file(REVIEW_FILE); }

std::string open_review()
{
    kept = false;
    record = review_record{};
    if (!options.remember)
        return "";
    const std::string path = review_file_path();
    if (path.empty())
        return "";
    std::string message;
    // A file that could be neither read nor set aside is never overwritten.
    kept = load_review_file(path, record, message) || !file_exists(path.c_str());
    return message;
}

bool review_kept() { return kept; }

const review_record &review() { return record; }

void review_round(const std::string &word, bool lost, bool first_of_game)
{
    if (!kept)
        return;
    if (first_of_game)
        review_game_started(record);
    review_round_ended(record, word, lost);
    save_review_file(review_file_path(), record);
}

bool forget_review(std::string &message)
{
    record = review_record{};
    const std::string path = review_file_path();
    if (path.empty()) {
        message = "nie wiem, gdzie jest zapis słów do powtórki";
        return false;
    }
    if (!remove_file(path)) {
        message = "nie mogę usunąć pliku " + path;
        return false;
    }
    message = "Zapis słów do powtórki usunięty: " + path;
    return true;
}
