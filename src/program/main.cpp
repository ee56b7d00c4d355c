// odgadnij: guess the Polish word letter by letter before the time runs out
// or the gallows is complete.
#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "board.h"
#include "display.h"
#include "failure.h"
#include "intro.h"
#include "list_commands.h"
#include "main_loop.h"
#include "options.h"
#include "pack.h"
#include "platform.h"
#include "review.h"
#include "round_start.h"
#include "score.h"
#include "shell.h"
#include "theme_chooser.h"
#include "words_in_play.h"

// Read the command line; the help, the version and a bad option end the run
// here, before any window opens.
static void read_options(const std::vector<std::string> &arguments)
{
    std::vector<const char *> pointers;
    for (const std::string &a : arguments)
        pointers.push_back(a.c_str());
    std::string error;
    const options_outcome outcome =
        read_command_line(static_cast<int>(pointers.size()), pointers.data(), error);
    if (outcome != OPTIONS_PLAY)
        print_to_console();
    switch (outcome) {
    case OPTIONS_PLAY:
        return;
    case OPTIONS_THEMES:
        std::exit(run_theme_list());
    case OPTIONS_CHECK:
        std::exit(run_check());
    case OPTIONS_EDIT_WORDS:
        std::exit(run_edit_words());
    case OPTIONS_FORGET:
        std::exit(run_forget());
    case OPTIONS_RESULTS:
        std::exit(run_results());
    case OPTIONS_HELP:
        std::fputs(usage_text().c_str(), stdout);
        std::exit(0);
    case OPTIONS_VERSION:
        std::fputs(version_text().c_str(), stdout);
        std::exit(0);
    case OPTIONS_BAD:
        std::fprintf(stderr, "odgadnij: %s\n%s", error.c_str(), usage_line().c_str());
        std::exit(2);
    }
}

// Start up, show the intro, count the words, play, and say goodbye.
int main(int argc, char **argv)
{
    // The game started by itself to try the asset pack (see pack.cpp).
    const std::vector<std::string> arguments = program_arguments(argc, argv);
    if (arguments.size() == 3 && arguments[1] == PACK_CHECK_ARGUMENT)
        return check_pack_file(arguments[2].c_str());
    read_options(arguments);
    require_asset_file();
    const std::string review_note = open_review();
    if (options.revise && words_under_review(review()).empty()) {
        print_to_console();
        std::fprintf(stderr, "odgadnij: %s\n", no_review_word_message().c_str());
        return 1;
    }
    init_game();
    if (!review_note.empty())
        notify_player(review_note.c_str());
    require_word_list();
    show_intro();
    if (options.ask_theme)
        choose_theme();
    count_words();
    clear_stars();
    place_pointer(BOARD_POINTER_START.x, BOARD_POINTER_START.y);
    run_main_loop();
    play_farewell();
    release_input();
    return 0;
}
END_OF_MAIN()
