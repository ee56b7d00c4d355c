// The outcomes of a round, the star row's score, and the end of a game with
// its rating and the replay prompt.
#include "outcomes.h"

#include <allegro.h>

#include "board.h"
#include "controls.h"
#include "display.h"
#include "score.h"
#include "sound.h"

static const int MISSES_TO_HANG = 11;
static const int STARS_TO_WIN = 10;
static const int WINNING_REVEALS = 3; // fewer reveals never win a round
static const int RATING_COUNT = 5;

static std::string rating_messages[RATING_COUNT];

void store_rating_messages()
{
    rating_messages[0] = "Genialny wynik - pozazdrościć";
    rating_messages[1] = "No, nieżle - język polski dla Ciebie to pestka";
    rating_messages[2] = "Wynik całkiem dobry choć mógłby być lepszy";
    rating_messages[3] = "...ale nie ma co ukrywać - wynik kiepski ";
    rating_messages[4] = "to tak na zachętę bo powinna być raczej nagana";
}

int rating_index(int rounds)
{
    if (rounds <= 10)
        return 0;
    if (rounds <= 15)
        return 1;
    if (rounds <= 20)
        return 2;
    if (rounds <= 30)
        return 3;
    return 4;
}

const std::string &rating_message(int rounds) { return rating_messages[rating_index(rounds)]; }

// Print an outcome in a fresh message box.
static void show_message(const char *message, int color)
{
    fill(back_buffer, MESSAGE_BOX, color_black);
    textprintf_centre_ex(back_buffer, game_font(), MESSAGE_CENTRE.x, MESSAGE_CENTRE.y, color,
                         color_transparent, "%s", message);
}

void check_solved(round_state &round)
{
    if (shown_word != target_word || revealed_count() < WINNING_REVEALS)
        return;
    clear_top_band();
    play(ASSET_SND_SOLVED);
    round.typed_letter.clear();
    draw_star(star_count());
    add_star();
    darken_lamps();
    show_message("GRATULACJE", color_green);
    end_word();
    present();
    round.round_active = false;
}

void check_hanged(round_state &round)
{
    if (round.miss_count < MISSES_TO_HANG)
        return;
    clear_top_band();
    lose_round(round, ASSET_SND_HANGED, "Masz pecha");
    round.round_active = false;
}

void lose_round(round_state &round, asset_entry sample, const char *message)
{
    play(sample);
    round.typed_letter.clear();
    take_star();
    erase_star(star_count());
    darken_lamps();
    show_message(message, color_red);
    print_word(target_word); // over the shown word, so the missing letters appear
    target_word.clear();
    end_word();
    present();
}

// Show the end pictures, the rating and the replay prompt.
static void show_game_end()
{
    fill(back_buffer, WORD_AREA_INNER, color_grey);
    masked_blit(sheet(), back_buffer, SHEET_END_UPPER.x, SHEET_END_UPPER.y, END_UPPER_AT.x,
                END_UPPER_AT.y, SHEET_END_UPPER.w, SHEET_END_UPPER.h);
    masked_blit(sheet(), back_buffer, SHEET_END_LEFT.x, SHEET_END_LEFT.y, END_LEFT_AT.x,
                END_LEFT_AT.y, SHEET_END_LEFT.w, SHEET_END_LEFT.h);
    textprintf_centre_ex(back_buffer, game_font(), RATING_CENTRE.x, RATING_CENTRE.y,
                         color_dark_green, color_transparent, "%s",
                         rating_message(round_count).c_str());
    textprintf_centre_ex(back_buffer, game_font(), TOP_TEXT_CENTRE.x, TOP_TEXT_CENTRE.y,
                         color_dark_grey, color_transparent,
                         "Chcesz jeszcze zagrać ?  T-tak / N-nie");
    present();
}

// Wait for T (play again: false) or N / Escape (quit: true), resting between
// looks at the keys so the wait costs no processor time.
static bool wait_for_replay_answer()
{
    if (key[KEY_T])
        return false;
    for (;;) {
        if (key[KEY_ESC] || key[KEY_N])
            return true;
        if (key[KEY_T])
            return false;
        serve_controls();
        rest(1);
    }
}

// Set up a fresh game on the board.
static void start_new_game(round_state &round)
{
    clear_stars(); // first, so that the board comes back without stars
    draw_board();
    end_word();
    round_count = 0;
    round.round_active = false;
    round.hit_count = 1;
}

bool check_game_end(round_state &round)
{
    if (star_count() != STARS_TO_WIN)
        return false;
    rest(2000);
    show_game_end();
    if (wait_for_replay_answer())
        return true;
    start_new_game(round);
    return false;
}
