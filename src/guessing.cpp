// Guessing: typed letters, reveals and misses, the outcomes of a round, the
// score with its replay prompt, and the round timer.
#include "guessing.h"

#include <climits>

// The nine Polish letters a key makes: code point, UTF-8 text, sought byte.
struct polish_key {
    int code;
    const char *text;
};
static const polish_key POLISH_KEYS[] = {
    {0x105, "ą"}, {0x107, "ć"}, {0x119, "ę"}, {0x142, "ł"}, {0x144, "ń"},
    {0x0F3, "ó"}, {0x15B, "ś"}, {0x17A, "ź"}, {0x17C, "ż"},
};

static const int MISSES_TO_HANG = 11;
static const int STARS_TO_WIN = 10;
static const int WINNING_REVEALS = 3; // fewer reveals never win a round

// ---------------------------------------------------------------------------
// The pure rules.
// ---------------------------------------------------------------------------

// A byte of 0xC3 or above opens a two-byte letter.
bool is_lead_byte(unsigned char byte) { return byte >= 0xC3; }

// Turn a key into the typed letter and its sought byte; false: not a letter.
bool letter_for_key(int key_code, std::string &typed_letter, int &guess_byte)
{
    const int key_byte = key_code & 0xFF;
    bool letter = false;
    if (key_byte >= 0x61 && key_byte <= 0x7E) {
        typed_letter.assign(1, static_cast<char>(key_byte));
        guess_byte = key_byte;
        letter = true;
    }
    // Checked second: ź and ż share their low byte with "z" and "|".
    for (const polish_key &polish : POLISH_KEYS) {
        if (key_code == polish.code) {
            typed_letter = polish.text;
            guess_byte = static_cast<unsigned char>(polish.text[1]);
            letter = true;
        }
    }
    return letter;
}

// The click sounds for keys whose low byte lies from 0x61 to 0x7F.
bool key_clicks(int key_code)
{
    const int key_byte = key_code & 0xFF;
    return key_byte >= 0x61 && key_byte <= 0x7F;
}

// The rating a game of this many rounds earns, 0 the best.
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

// Walk on through target from the cursor, counting hits, up to the next
// hidden place of shown that holds guess.  The two lead counters line up the
// two strings: a two-byte letter is one "_" in shown while it is hidden.
int next_reveal(const std::string &target, const std::string &shown, int guess,
                reveal_cursor &cursor, int &hit_count)
{
    const std::size_t n = target.size();
    while (cursor.k < n) {
        const std::size_t k = cursor.k++;
        const auto at = [](const std::string &s, std::size_t i) {
            return static_cast<unsigned char>(s[i]);
        };
        if (at(target, k) == guess && hit_count < INT_MAX)
            hit_count++;
        if (is_lead_byte(at(target, k)))
            cursor.leads_in_target++;
        if (k < shown.size() && is_lead_byte(at(shown, k)))
            cursor.leads_in_shown++;
        const std::size_t i = k + cursor.leads_in_target;
        const std::size_t j = k + cursor.leads_in_shown;
        if (i < n && at(target, i) == guess && j < shown.size() && shown[j] == '_')
            return static_cast<int>(j);
    }
    return -1;
}

// ---------------------------------------------------------------------------
// Letter input and evaluation.
// ---------------------------------------------------------------------------

// Print the typed letter in a fresh letter box.
static void show_typed_letter(const round_state &round)
{
    fill(back_buffer, LETTER_BOX, color_grey);
    textprintf_ex(back_buffer, large_font(), LETTER_AT.x, LETTER_AT.y, color_dark_green,
                  color_transparent, "%s", round.typed_letter.c_str());
}

// Print a word centred in the shown-word area.
static void print_word(const std::string &word)
{
    textprintf_centre_ex(back_buffer, large_font(), WORD_CENTRE.x, WORD_CENTRE.y, color_dark_green,
                         color_transparent, "%s", word.c_str());
}

// Take at most one key while a word is in play and show it as the letter.
void read_letter_key(round_state &round)
{
    if (!keypressed() || word_number <= 0)
        return;
    int scancode = 0;
    const int key_code = ureadkey(&scancode);
    letter_for_key(key_code, round.typed_letter, round.guess_byte);
    if (key_clicks(key_code))
        play(ASSET_SND_KEY);
    darken_lamps();
    show_typed_letter(round);
    show_frame();
    round.hit_count = 0;
}

// Uncover one hidden place of the shown word with the typed letter.
static void reveal_place(const round_state &round, int place)
{
    shown_word.replace(static_cast<std::size_t>(place), 1, round.typed_letter);
    revealed_count++;
    fill(back_buffer, WORD_AREA_INNER, color_grey);
    print_word(shown_word);
    // The reveal that completes the word stays quiet: the win has its own sound.
    if (shown_word != target_word)
        play(ASSET_SND_HIT);
    floodfill(back_buffer, GREEN_LAMP_SEED.x, GREEN_LAMP_SEED.y, color_green);
    show_frame();
}

// Seek the typed letter in the word and reveal every hidden place it holds.
void scan_word(round_state &round)
{
    if (target_word.empty())
        return;
    reveal_cursor cursor;
    int place;
    while ((place = next_reveal(target_word, shown_word, round.guess_byte, cursor,
                                round.hit_count)) >= 0)
        reveal_place(round, place);
}

// Draw the gallows as it stands after miss number m.
static void draw_gallows_stage(int m)
{
    if (m == 1) {
        blit(sheet(), back_buffer, SHEET_GALLOWS_BASE.x, SHEET_GALLOWS_BASE.y, GALLOWS_BASE_AT.x,
             GALLOWS_BASE_AT.y, SHEET_GALLOWS_BASE.w, SHEET_GALLOWS_BASE.h);
        return;
    }
    masked_blit(sheet(), back_buffer, SHEET_FIRST_STAGE.x + SHEET_STAGE_STRIDE * (m - 2),
                SHEET_FIRST_STAGE.y, GALLOWS_STAGE_AT.x, GALLOWS_STAGE_AT.y, SHEET_FIRST_STAGE.w,
                SHEET_FIRST_STAGE.h);
}

// Count a letter that stands nowhere in the word, once per key.
void check_miss(round_state &round)
{
    if (round.hit_count != 0 || round.guess_byte <= 0x60)
        return;
    play(ASSET_SND_MISS);
    floodfill(back_buffer, RED_LAMP_SEED.x, RED_LAMP_SEED.y, color_red);
    draw_gallows_stage(++round.miss_count);
    show_frame();
    round.guess_byte = 0;
}

// ---------------------------------------------------------------------------
// Outcomes and score.
// ---------------------------------------------------------------------------

// Print an outcome in a fresh message box.
static void show_message(const char *message, int color)
{
    fill(back_buffer, MESSAGE_BOX, color_black);
    textprintf_centre_ex(back_buffer, game_font(), MESSAGE_CENTRE.x, MESSAGE_CENTRE.y, color,
                         color_transparent, "%s", message);
}

// The whole word is uncovered by enough reveals: the round is won.
void check_solved(round_state &round)
{
    if (shown_word != target_word || revealed_count < WINNING_REVEALS)
        return;
    clear_top_band();
    play(ASSET_SND_SOLVED);
    round.typed_letter.clear();
    draw_star(star_count);
    star_count++;
    darken_lamps();
    show_message("GRATULACJE", color_green);
    revealed_count = 0;
    word_number = 0;
    show_frame();
    round.round_active = false;
}

// The eleventh miss completes the gallows: the round is lost.
void check_hanged(round_state &round)
{
    if (round.miss_count < MISSES_TO_HANG)
        return;
    clear_top_band();
    lose_round(round, ASSET_SND_HANGED, "Masz pecha");
    round.round_active = false;
}

// The shared end of a lost round: a star goes, the word is shown whole.
void lose_round(round_state &round, asset_entry sample, const char *message)
{
    play(sample);
    round.typed_letter.clear();
    star_count--;
    if (star_count < 0)
        star_count = 0;
    erase_star(star_count);
    darken_lamps();
    show_message(message, color_red);
    print_word(target_word); // over the shown word, so the missing letters appear
    target_word.clear();
    revealed_count = 0;
    word_number = 0;
    show_frame();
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
                         rating_messages[rating_index(round_count)].c_str());
    textprintf_centre_ex(back_buffer, game_font(), TOP_TEXT_CENTRE.x, TOP_TEXT_CENTRE.y,
                         color_dark_grey, color_transparent,
                         "Chcesz jeszcze zagrać ?  T-tak / N-nie");
    show_frame();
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
        rest(1);
    }
}

// Set up a fresh game on the board.
static void start_new_game(round_state &round)
{
    star_count = 0; // first, so that the board comes back without stars
    draw_board();
    revealed_count = 0;
    word_number = 0;
    round_count = 0;
    round.round_active = false;
    round.hit_count = 1;
}

// After the tenth star: rate the game and ask for another; true: quit.
bool check_game_end(round_state &round)
{
    if (star_count != STARS_TO_WIN)
        return false;
    rest(2000);
    show_game_end();
    if (wait_for_replay_answer())
        return true;
    start_new_game(round);
    return false;
}

// ---------------------------------------------------------------------------
// The round timer.
// ---------------------------------------------------------------------------

// Count one 4 ms tick.
void timer_tick() { tick_count++; }

// Erase one time-bar column when its ticks have run out; time out at the end.
void update_round_timer(round_state &round)
{
    if (round.round_active && tick_count > time_limit) {
        round.time_bar_step++;
        tick_count = 0;
        vline(back_buffer, TIME_BAR_STRIP.x2 - round.time_bar_step, TIME_BAR_STRIP.y1,
              TIME_BAR_STRIP.y2, color_black);
        show_frame();
    }
    if (round.time_bar_step >= TIME_BAR_COLUMNS) {
        clear_top_band();
        lose_round(round, ASSET_SND_TIME_OUT, "Koniec czasu");
        round.time_bar_step = 0;
        round.round_active = false;
    }
}
