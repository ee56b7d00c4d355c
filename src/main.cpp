// odgadnij: guess the Polish word letter by letter before the time runs out
// or the gallows is complete.
#include <allegro.h>

#include <cstring>

#include "intro.h"
#include "main_loop.h"
#include "pack.h"
#include "round_start.h"
#include "shell.h"
#include "state.h"

// Start up, show the intro, count the words, play, and say goodbye.
int main(int argc, char **argv)
{
    // The game started by itself to try the asset pack (see pack.cpp).
    if (argc == 3 && std::strcmp(argv[1], PACK_CHECK_ARGUMENT) == 0)
        return check_pack_file(argv[2]);
    init_game();
    require_word_list();
    show_intro();
    count_words();
    round_state round; // the round variables at their starting values
    star_count = 0;
    position_mouse(730, 100);
    run_main_loop(round);
    play_farewell();
    return 0;
}
END_OF_MAIN()
