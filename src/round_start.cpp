// The word list on the board: its count at start-up, the draw of a round's
// word, and the start of a round with its shown word.
#include "round_start.h"

#include <allegro.h>

#include "alphabet.h"
#include "board.h"
#include "display.h"
#include "failure.h"
#include "pack.h"
#include "sound.h"
#include "state.h"
#include "words.h"

// The width of a text in the shown word's font.
static int shown_width(const char *utf8) { return text_length(large_font(), utf8); }

// The widest letter a word can hold (the Polish ones, capitals, "_").
static int widest_letter()
{
    int widest = 0;
    char one[8];
    for (int c = 0x21; c < 0x180; c++) {
        usetc(one + usetc(one, c), 0);
        const int w = text_length(large_font(), one);
        widest = w > widest ? w : widest;
    }
    return widest;
}

// Words wider than the board's word area are never played.
static void fit_words_to_board() { set_word_room({shown_width, widest_letter(), WORD_ROOM}); }

// Leave at once when the word list can never give a round.
void require_word_list()
{
    fit_words_to_board();
    switch (check_word_list(options.word_file.c_str())) {
    case LIST_UNREADABLE:
        fatal_error(no_word_file_message(options.word_file).c_str());
    case LIST_NO_PLAYABLE_WORD:
        fatal_error(no_playable_word_message(options.word_file).c_str());
    case LIST_OK:
        break;
    }
}

// Count the list, keep its last word, and show the count on the board.
void count_words()
{
    int count = count_words_in(options.word_file.c_str(), target_word);
    if (count < 0)
        fatal_error(no_word_file_message(options.word_file).c_str());
    word_count = count;
    textprintf_centre_ex(back_buffer, game_font(), WORD_COUNT_CENTRE.x, WORD_COUNT_CENTRE.y,
                         color_dark_grey, color_transparent, "Haseł w zbiorze: %d", word_count);
}

// Draw the round's word, one not played in this run until every playable
// word of the list has been; end the game when the list can no longer give one.
void draw_word()
{
    word_draw draw =
        draw_unplayed_word(options.word_file.c_str(), word_count, words_played, target_word);
    if (draw.status == LIST_UNREADABLE)
        fatal_error(no_word_file_message(options.word_file).c_str());
    if (draw.status == LIST_NO_PLAYABLE_WORD)
        fatal_error(no_playable_word_message(options.word_file).c_str());
    word_number = draw.number;
    word_counter = draw.number; // the accepted reading went through this many
}

// Reset the board, draw a word, and show the new round in one frame.
void start_round()
{
    clear_keybuf();
    draw_board();
    fill(back_buffer, TIME_BAR_FULL, color_red);
    rest(200);
    draw_word();
    shown_word = make_shown_word(target_word, wide_letter_count);
    textprintf_ex(back_buffer, game_font(), WORD_NUMBER_AT.x, WORD_NUMBER_AT.y, color_dark_grey,
                  color_grey, "%d   ", word_number);
    textprintf_centre_ex(back_buffer, game_font(), ROUND_PROMPT_CENTRE.x, ROUND_PROMPT_CENTRE.y,
                         color_dark_grey, color_transparent, "%s", "Odgadnij to hasło");
    textprintf_centre_ex(back_buffer, large_font(), WORD_CENTRE.x, WORD_CENTRE.y, color_dark_green,
                         color_transparent, "%s", shown_word.c_str());
    play(ASSET_SND_NEW_ROUND);
    clear_keybuf();
    forget_tried_letters();
    revealed_count = 0;
    round_count++;
    textprintf_ex(back_buffer, game_font(), ROUND_COUNTER_AT.x, ROUND_COUNTER_AT.y, color_dark_grey,
                  color_grey, "%d   ", round_count);
    present();
}
