// The words that come back, kept for this player in the per-user folder
// (user_data_file): only with --remember (rules.h), read once at the start,
// written anew at the end of each round, so that a game left early counts.
#pragma once

#include <string>
#include <vector>

#include "review_record.h"

// Reads the record when the options ask for it.  A damaged file is set
// aside: the message for the player, "" when all went well.
std::string open_review();
bool review_kept();             // --remember, and a place to keep the record
const review_record &review();  // empty without --remember
std::string review_file_path(); // "" when the system names no per-user folder
// A round ended (from end_round): the first of its game starts a game.
void review_round(const std::string &word, bool lost, bool first_of_game);
// --forget: the record gone; false with a Polish reason when it could not go.
bool forget_review(std::string &message);
