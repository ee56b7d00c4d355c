// The word-list commands that open no window: --check, --themes and
// --edit-words.  Each returns the program's exit status.
#pragma once

int run_check();      // report on options.checked_file
int run_theme_list(); // the themes and spelling sets with their words
int run_edit_words(); // the per-user list, made from the shipped one, in an editor
