// The board: its panels, lamps and star row, reset and redrawn on the back
// buffer.
#include "board.h"

#include <cstring>

#include "pack.h"
#include "score.h"
#include "state.h"
#include "words.h"

// Paints the board's parts on the back buffer; the window changes only when present() copies the
// blocks that differ. draw_board resets the panels through fill, then puts a star or an eraser in
// each slot according to star_count(). Notes pass through note_lines, which splits them into at
// most two lines for show_note to centre.
void fill(BITMAP *bmp, const board_rect &r, int color)
{
    rectfill(bmp, r.x1, r.y1, r.x2, r.y2, color);
}

// Each fill spreads from its seed over the connected pixels of the seed's colour, so a lamp needs
// a differently coloured surround to contain it.
void darken_lamps()
{
    floodfill(back_buffer, GREEN_LAMP_SEED.x, GREEN_LAMP_SEED.y, color_dark_green);
    floodfill(back_buffer, RED_LAMP_SEED.x, RED_LAMP_SEED.y, color_dark_red);
}

void draw_star(int slot)
{
    masked_blit(sheet(), back_buffer, SHEET_STAR.x, SHEET_STAR.y,
                STAR_SLOT_X + STAR_SLOT_STRIDE * slot, STAR_SLOT_Y, SHEET_STAR.w, SHEET_STAR.h);
}

// A star's edge pixels lie outside the black star row: the row's fill alone
// would leave them standing.
void erase_star(int slot)
{
    blit(sheet(), back_buffer, SHEET_STAR_ERASER.x, SHEET_STAR_ERASER.y,
         STAR_SLOT_X + STAR_SLOT_STRIDE * slot, STAR_SLOT_Y, SHEET_STAR_ERASER.w,
         SHEET_STAR_ERASER.h);
}

void draw_board()
{
    fill(back_buffer, TOP_BAND, color_grey);
    fill(back_buffer, WORD_AREA, color_grey);
    fill(back_buffer, MESSAGE_BOX, color_black);
    // Must come before the stars, which it would otherwise wipe out.
    fill(back_buffer, STAR_ROW, color_black);
    for (int slot = 0; slot < STAR_SLOTS; slot++) {
        if (slot < star_count())
            draw_star(slot);
        else
            erase_star(slot);
    }
    fill(back_buffer, LETTER_BOX, color_grey);
    fill(back_buffer, GALLOWS_AREA, color_black);
    darken_lamps();
    fill(back_buffer, TIME_BAR_STRIP, color_black);
    show_note("");
}

void clear_top_band() { fill(back_buffer, TOP_BAND, color_grey); }

// The text background is transparent, so a word already standing there shows through unless the
// area is filled first.
void print_word(const std::string &word)
{
    textprintf_centre_ex(back_buffer, large_font(), WORD_CENTRE.x, WORD_CENTRE.y, color_dark_green,
                         color_transparent, "%s", word.c_str());
}

std::vector<std::string> note_lines(const std::string &text)
{
    // The game's font has no dash: a hyphen stands for it.
    std::string note = text;
    for (std::size_t at; (at = note.find("–")) != std::string::npos;)
        note.replace(at, std::strlen("–"), "-");
    // Each part goes on the first line that still has room for it.
    const int room = UPPER_NOTE_BAND.x2 - UPPER_NOTE_BAND.x1 + 1;
    std::vector<std::string> lines;
    for (const std::string &part : note_parts(note)) {
        bool placed = false;
        for (std::string &line : lines) {
            const std::string longer = line + "; " + part;
            // A placed part is not added to the second line too. With room for 577 pixels, parts
            // of 300, 400 and 100 give the first and third on line one, the second on line two.
            if (!placed && text_length(game_font(), longer.c_str()) <= room) {
                line = longer;
                placed = true;
            }
        }
        if (!placed && lines.size() < 2)
            lines.push_back(part);
    }
    return lines;
}

void show_note(const std::string &note)
{
    // Both bands are wiped because the previous note may have used two lines.
    fill(back_buffer, NOTE_BAND, color_dark_green);
    fill(back_buffer, UPPER_NOTE_BAND, color_dark_green);
    const std::vector<std::string> lines = note_lines(note);
    // A single line goes below the board; of two, the first goes above. The array's two entries
    // rely on note_lines' limit.
    const board_point *at[] = {lines.size() > 1 ? &UPPER_NOTE_CENTRE : &NOTE_CENTRE, &NOTE_CENTRE};
    for (std::size_t i = 0; i < lines.size(); i++)
        textprintf_centre_ex(back_buffer, game_font(), at[i]->x, at[i]->y, color_note,
                             color_transparent, "%s", lines[i].c_str());
}
