// The parts of the asset generator: pictures, sounds, fonts and the icon.
#pragma once

#include <string>
#include <vector>

#include "art.h"

// Pictures on the sprite sheet, each in its region of board.h.
void draw_board_picture(BITMAP *sheet, const typeface &face);
void draw_gallows_base(BITMAP *sheet); // part of the board picture
void draw_gallows_stages(BITMAP *sheet);
void draw_star(BITMAP *sheet);
void draw_banner(BITMAP *sheet, const typeface &face);
void draw_end_pictures(BITMAP *sheet, const typeface &face);

// The program's icon, 128 by 128, as a PNG file.
void write_icon(const std::string &path, const typeface &face, int size);
// The icon padded into the safe zone of a full square of the page's green,
// for launchers that cut icons to a shape of their own (a web app's
// "maskable" icon).
void write_maskable_icon(const std::string &path, const typeface &face, int size);

// The seven samples in pack order, as WAV files in dir; returns their names.
std::vector<std::string> write_sounds(const std::string &dir);

// A one-colour font: pixel size, empty rows above and below the tallest
// ink, extra pixels after every glyph, the width of a space (0: the font's
// own), and whether "_" is a separate blank as wide as an average letter.
struct mono_font_style {
    int pixel_size;
    int space_above;
    int space_below;
    int tracking;
    int space_width;
    bool letter_blanks;
};
struct mono_font_info {
    int baseline; // rows from the line's top to the baseline
    int height;   // the line height, which is text_height of the font
};
// Writes name.txt and its grid images into dir, ready for "dat -t FONT".
mono_font_info write_mono_font(const std::string &dir, const std::string &name, const typeface &t,
                               const mono_font_style &style);
