// The outcomes of a round, and the end of a game with its rating and the
// replay prompt.
#include "outcomes.h"

#include <allegro.h>

#include "alphabet.h"
#include "board.h"
#include "controls.h"
#include "display.h"
#include "game_summary.h"
#include "options.h"
#include "pack.h"
#include "platform.h"
#include "round.h"
#include "rules.h"
#include "score.h"
#include "sound.h"
#include "state.h"
#include "words_in_play.h"

#include <ctime>

static const int WINNING_REVEALS = 3; // fewer reveals never win a round
static const int RATING_COUNT = 5;

static std::string rating_messages[RATING_COUNT];

void store_rating_messages()
{
    rating_messages[0] = "Genialny wynik - pozazdrościć";
    rating_messages[1] = "No, nieźle - język polski dla Ciebie to pestka";
    rating_messages[2] = "Wynik całkiem dobry choć mógłby być lepszy";
    rating_messages[3] = "...ale nie ma co ukrywać - wynik kiepski ";
    rating_messages[4] = "to tak na zachętę bo powinna być raczej nagana";
}

// The replay question, in the parts that a click can answer.
static const char QUESTION_LEAD[] = "Chcesz jeszcze zagrać ?  ";
static const char ANSWER_YES[] = "T-tak";
static const char ANSWER_SEPARATOR[] = " / ";
static const char ANSWER_NO[] = "N-nie";
static const int ANSWER_MARGIN = 6; // beyond the answer's text, a click still counts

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

void check_solved()
{
    if (shown_word() != target_word() || revealed_count() < WINNING_REVEALS)
        return;
    clear_top_band();
    play(ASSET_SND_SOLVED);
    draw_star(star_count());
    add_star();
    darken_lamps();
    show_message("GRATULACJE", color_green);
    show_note(chosen_sets_note(target_word()));
    end_round(ROUND_WON);
    present();
}

void check_hanged()
{
    if (miss_count() < MISSES_TO_HANG)
        return;
    clear_top_band();
    lose_round(ROUND_HANGED);
}

void lose_round(round_outcome how)
{
    const bool hanged = how == ROUND_HANGED;
    play(hanged ? ASSET_SND_HANGED : ASSET_SND_TIME_OUT);
    take_star();
    erase_star(star_count());
    darken_lamps();
    show_message(hanged ? "Masz pecha" : "Koniec czasu", color_red);
    // The whole word alone, so that the child reads the word to learn.
    fill(back_buffer, WORD_AREA_INNER, color_grey);
    print_word(target_word());
    show_note(chosen_sets_note(target_word()));
    end_round(how);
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
                         rating_message(round_count()).c_str());
    const std::string question =
        std::string(QUESTION_LEAD) + ANSWER_YES + ANSWER_SEPARATOR + ANSWER_NO;
    textprintf_centre_ex(back_buffer, game_font(), TOP_TEXT_CENTRE.x, TOP_TEXT_CENTRE.y,
                         color_dark_grey, color_transparent, "%s", question.c_str());
    present();
}

// The answer a click gives at the replay prompt: 'T' on the letter key t or on
// "T-tak", 'N' on the letter key n or on "N-nie", else 0.
static int clicked_answer()
{
    int x = 0, y = 0;
    if (!take_alphabet_click(x, y))
        return 0;
    const int pressed = letter_key_at(x, y);
    if (pressed >= 0)
        return pressed == letter_key_of("t") ? 'T' : pressed == letter_key_of("n") ? 'N' : 0;
    if (y < TOP_BAND.y1 || y > TOP_BAND.y2)
        return 0;
    // The question is centred: its parts stand where their widths put them.
    FONT *f = game_font();
    const std::string lead = QUESTION_LEAD, yes = lead + ANSWER_YES,
                      up_to_no = yes + ANSWER_SEPARATOR, whole = up_to_no + ANSWER_NO;
    const int left = TOP_TEXT_CENTRE.x - text_length(f, whole.c_str()) / 2;
    const int yes_x = left + text_length(f, lead.c_str());
    const int no_end = left + text_length(f, whole.c_str());
    const int between = left + (text_length(f, yes.c_str()) + text_length(f, up_to_no.c_str())) / 2;
    if (x >= yes_x - ANSWER_MARGIN && x < between)
        return 'T';
    if (x >= between && x <= no_end + ANSWER_MARGIN)
        return 'N';
    return 0;
}

// Wait for T (play again: false) or N / Escape (quit: true), as keys or
// clicks, asleep between looks so that the wait costs no processor time.
static bool wait_for_replay_answer()
{
    if (key[KEY_T])
        return false;
    want_clicks();
    int answer = 0;
    while (answer == 0) {
        const int clicked = clicked_answer();
        if (key[KEY_ESC] || key[KEY_N] || clicked == 'N')
            answer = 'N';
        else if (key[KEY_T] || clicked == 'T')
            answer = 'T';
        if (answer == 0) {
            serve_controls();
            wait_for_input();
        }
    }
    forget_clicks();
    return answer == 'N';
}

// The summary's screen: its title, its lines (as many as fit) and how to go on.
static const int SUMMARY_LEFT = 24, SUMMARY_TITLE_Y = 10, SUMMARY_TOP = 40, SUMMARY_LINE_GAP = 3;
static const int SUMMARY_NEXT_Y = 376;
static const char SUMMARY_TITLE[] = "Podsumowanie gry";
static const char SUMMARY_NEXT[] = "Dalej: dowolny klawisz albo kliknięcie";

// The lines with the dash the game's font has.
static std::string on_screen(std::string line)
{
    for (std::size_t at; (at = line.find("–")) != std::string::npos;)
        line.replace(at, std::string("–").size(), "-");
    return line;
}

static std::vector<std::string> summary_of_this_game()
{
    std::vector<int> sets;
    for (int g : options.groups)
        if (!WORD_GROUPS[g].key)
            sets.push_back(g);
    return game_summary(recorded_rounds(), game_seconds(), sets, known_themes());
}

// The day and time of the end of the game, as wyniki.txt names it.
static std::string date_now()
{
    const std::time_t now = std::time(nullptr);
    char text[32] = "";
    const std::tm *local = std::localtime(&now);
    if (local)
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", local);
    return text;
}

// With --remember: the summary of the game on a screen of its own, added to
// wyniki.txt, until a key or a click; then the end's screen as always.
static void show_game_summary()
{
    if (!options.remember)
        return;
    const std::vector<std::string> lines = summary_of_this_game();
    const std::string results = user_data_file(RESULTS_FILE);
    if (!results.empty())
        add_to_results(results, results_entry(lines, date_now()));
    BITMAP *board = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    if (board)
        blit(back_buffer, board, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    pause_alphabet(true); // the summary's lines take the margins too
    FONT *f = game_font();
    const int step = text_height(f) + SUMMARY_LINE_GAP;
    const int room = (SUMMARY_NEXT_Y - SUMMARY_TOP) / step;
    clear_to_color(back_buffer, color_dark_green);
    textprintf_centre_ex(back_buffer, f, SCREEN_WIDTH / 2, SUMMARY_TITLE_Y, color_grey,
                         color_transparent, "%s", SUMMARY_TITLE);
    for (int i = 0; i < static_cast<int>(lines.size()) && i < room; i++) {
        const bool cut = i == room - 1 && static_cast<int>(lines.size()) > room;
        const std::string line = cut ? "... i dalej w pliku wyniki.txt" : on_screen(lines[i]);
        textprintf_ex(back_buffer, f, SUMMARY_LEFT, SUMMARY_TOP + i * step,
                      i == 0 ? color_grey : color_green, color_transparent, "%s", line.c_str());
    }
    textprintf_centre_ex(back_buffer, f, SCREEN_WIDTH / 2, SUMMARY_NEXT_Y, color_dark_grey,
                         color_transparent, "%s", SUMMARY_NEXT);
    present();
    clear_keybuf();
    begin_watching_clicks();
    int x = 0, y = 0;
    while (!keypressed() && !take_click(x, y) && !key[KEY_ESC]) {
        serve_controls();
        wait_for_input();
    }
    end_watching_clicks();
    pause_alphabet(false);
    clear_keybuf();
    if (board) { // the board of the tenth star, for the end's screen
        blit(board, back_buffer, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        destroy_bitmap(board);
    }
    while (key[KEY_ESC] || key[KEY_N] || key[KEY_T]) { // not also the answer to the prompt
        serve_controls();
        rest(10);
    }
}

// Set up a fresh game on the board.
static void start_new_game()
{
    clear_stars(); // first, so that the board comes back without stars
    draw_board();
    clear_rounds();
}

bool check_game_end()
{
    if (star_count() != STARS_TO_WIN)
        return false;
    rest(2000);
    show_game_summary();
    show_game_end();
    if (wait_for_replay_answer())
        return true;
    start_new_game();
    return false;
}
