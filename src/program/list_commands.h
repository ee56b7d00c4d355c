// The word-list commands that open no window: --check, --themes,
// --edit-words, --forget and --results.  Each returns the program's exit status.
#pragma once

#include <string>

int run_check(); // report on options.checked_file
// The same report on a list while the game runs, measured with its loaded
// pack (unmeasured before it is loaded); the status as run_check's.
int check_report(const char *path, std::string &report);
int run_theme_list(); // the themes and spelling sets with their words
int run_edit_words(); // the per-user list, made from the shipped one, in an editor
int run_forget();     // --forget: the record of the words that come back cleared
int run_results();    // --results: wyniki.txt, the summaries of the games
