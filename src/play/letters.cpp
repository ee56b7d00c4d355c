// Letter input and evaluation: a typed key becomes a letter, the word is
// scanned for it, and a letter found nowhere is a miss.
#include "letters.h"

#include <allegro.h>

#include "alphabet.h"
#include "board.h"
#include "display.h"
#include "options.h"
#include "round.h"
#include "rules.h"
#include "sound.h"
#include "state.h"
#include "words.h"

bool key_clicks(int key_code)
{
    const int key_byte = key_code & 0xFF;
    return key_byte >= KEY_LETTER_FIRST && key_byte <= KEY_CLICK_LAST;
}

// Print the typed letter in a fresh letter box.
static void show_typed_letter()
{
    fill(back_buffer, LETTER_BOX, color_grey);
    textprintf_ex(back_buffer, large_font(), LETTER_AT.x, LETTER_AT.y, color_dark_green,
                  color_transparent, "%s", typed_letter().c_str());
}

void read_letter_key()
{
    if (!keypressed() || !round_active())
        return;
    int scancode = 0;
    const int read = ureadkey(&scancode);
    const int key_code = options.every_word ? small_letter_key(read) : read; // rules.h
    std::string letter;
    int guess = 0;
    if (letter_for_key(key_code, letter, guess)) {
        take_letter(letter, guess);
        note_tried_letter(letter);
    }
    if (key_clicks(key_code))
        play(ASSET_SND_KEY);
    darken_lamps();
    show_typed_letter();
    present();
    take_key();
}

// Uncover one hidden place of the shown word with the typed letter.
static void reveal_place(int place)
{
    reveal_letter(place);
    fill(back_buffer, WORD_AREA_INNER, color_grey);
    print_word(shown_word());
    // The reveal that completes the word stays quiet: the win has its own sound.
    if (shown_word() != target_word())
        play(ASSET_SND_HIT);
    floodfill(back_buffer, GREEN_LAMP_SEED.x, GREEN_LAMP_SEED.y, color_green);
    present();
}

void scan_word()
{
    if (!round_active())
        return;
    if (options.every_word) { // the letter scan (rules.h)
        static const std::string nothing;
        const std::string &sought = guess_byte() != 0 ? typed_letter() : nothing;
        letter_cursor letters;
        for (;;) {
            int hits = 0;
            const int place =
                next_letter_reveal(target_word(), shown_word(), sought, letters, hits);
            count_hits(hits);
            if (place < 0)
                return;
            reveal_place(place);
        }
    }
    reveal_cursor cursor;
    for (;;) {
        int hits = 0;
        const int place = next_reveal(target_word(), shown_word(), guess_byte(), cursor, hits);
        count_hits(hits);
        if (place < 0)
            return;
        reveal_place(place);
    }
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

void check_miss()
{
    if (hit_count() != 0 || guess_byte() < LOWEST_GUESS_BYTE)
        return;
    play(ASSET_SND_MISS);
    floodfill(back_buffer, RED_LAMP_SEED.x, RED_LAMP_SEED.y, color_red);
    draw_gallows_stage(count_miss());
    present();
}
