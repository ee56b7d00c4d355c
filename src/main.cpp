// odgadnij: guess the Polish word letter by letter before the time runs out
// or the gallows is complete.
#include "intro.h"
#include "shell.h"
#include "wordlist.h"

// Leave at once when the word list can never give a round.
static void require_word_list()
{
    switch (check_word_list(WORD_FILE)) {
    case LIST_UNREADABLE:
        fatal_error(MSG_NO_WORD_FILE);
        break;
    case LIST_NO_PLAYABLE_WORD:
        fatal_error(MSG_NO_PLAYABLE_WORD);
        break;
    case LIST_OK:
        break;
    }
}

// Start up, show the intro, count the words, play, and say goodbye.
int main()
{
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
