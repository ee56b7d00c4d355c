// The start of a round: the list's count on the board, the draw of the
// round's word, and the new round with its shown word.
#include "round_start.h"

#include <allegro.h>

#include "alphabet.h"
#include "board.h"
#include "display.h"
#include "options.h"
#include "pack.h"
#include "round.h"
#include "sound.h"
#include "state.h"
#include "voice.h"
#include "words_in_play.h"

void count_words()
{
    const int count = count_list();
    hold_last_word_of_list(last_counted_word());
    textprintf_centre_ex(back_buffer, game_font(), WORD_COUNT_CENTRE.x, WORD_COUNT_CENTRE.y,
                         color_dark_grey, color_transparent, "Haseł w zbiorze: %d", count);
}

void draw_word()
{
    std::string word;
    const int number = draw_from_list(word);
    begin_round(word, number);
}

void start_round()
{
    clear_keybuf();
    draw_board();
    fill(back_buffer, TIME_BAR_FULL, color_red);
    rest(200);
    draw_word();
    textprintf_ex(back_buffer, game_font(), WORD_NUMBER_AT.x, WORD_NUMBER_AT.y, color_dark_grey,
                  color_grey, "%d   ", word_number());
    textprintf_centre_ex(back_buffer, game_font(), ROUND_PROMPT_CENTRE.x, ROUND_PROMPT_CENTRE.y,
                         color_dark_grey, color_transparent, "%s", "Odgadnij to hasło");
    textprintf_centre_ex(back_buffer, large_font(), WORD_CENTRE.x, WORD_CENTRE.y, color_dark_green,
                         color_transparent, "%s", shown_word().c_str());
    play(ASSET_SND_NEW_ROUND);
    // The dictation: the word is heard once the new-round sound is over; a
    // word the voice cannot say is told in one line under it.
    if (options.dictation) {
        const std::string not_said = say_round_word(target_word());
        if (!not_said.empty())
            textprintf_centre_ex(back_buffer, game_font(), RATING_CENTRE.x, RATING_CENTRE.y,
                                 color_dark_grey, color_transparent, "%s", not_said.c_str());
    }
    clear_keybuf();
    forget_tried_letters();
    textprintf_ex(back_buffer, game_font(), ROUND_COUNTER_AT.x, ROUND_COUNTER_AT.y, color_dark_grey,
                  color_grey, "%d   ", round_count());
    present();
}
