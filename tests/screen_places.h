// Where everything stands in the game's 800 by 400 window, written out as
// plain numbers.  The tests check the game against this table and never
// against the game's own constants, so that a wrong constant in the game
// cannot move the drawing and its test together.
//
// Rectangles include both corners, as Allegro's rectfill takes them.  A text
// place gives the top of the text line and either its left edge or the
// centre of its width, as textprintf_ex and textprintf_centre_ex take them.
#pragma once

namespace layout
{

struct rect {
    int x1, y1, x2, y2;
};

struct point {
    int x, y;
};

enum class anchor { left, centre };
enum class typeface {
    game,   // the pack's object 8: every text but those below
    large,  // the pack's object 9: the shown word, the word after a loss, the typed letter
    builtin // Allegro's own 8 by 8 font: one line of the intro
};

struct text_place {
    int x, y; // y: the top of the line; x: the left edge or the centre
    anchor at;
    typeface face;
};

// A rectangle of w by h pixels with its top left corner at (x, y).
constexpr rect rect_at(int x, int y, int w, int h) { return {x, y, x + w - 1, y + h - 1}; }

constexpr rect WINDOW{0, 0, 799, 399};

// ---------------------------------------------------------------------------
// The board.
// ---------------------------------------------------------------------------

constexpr rect BOARD_PICTURE{80, 25, 719, 372};
constexpr rect TOP_BAND{100, 33, 700, 65};
constexpr rect WORD_AREA{100, 79, 699, 152};       // as a round start fills it
constexpr rect WORD_AREA_INNER{102, 80, 696, 150}; // as a reveal and a game's end fill it
constexpr rect STAR_ROW{454, 224, 676, 243};
constexpr rect LETTER_BOX{382, 247, 424, 304};
constexpr rect MESSAGE_BOX{452, 307, 677, 328};
constexpr rect GALLOWS_AREA{114, 175, 285, 335};

constexpr point GREEN_LAMP{320, 240}; // a point inside each lamp
constexpr point RED_LAMP{320, 300};

// The crossed-out loudspeaker of the muted game, in the window's bottom-right
// corner on the intro and on the board alike.
constexpr rect SOUND_SIGN = rect_at(768, 376, 26, 21);

// The time bar: 247 red columns of 4 pixels on a black strip one column
// wider; at the n-th step of a round the column at x 688 - n goes black.
constexpr rect TIME_BAR_STRIP{441, 185, 688, 188};
constexpr rect TIME_BAR{441, 185, 687, 188};
constexpr int TIME_BAR_COLUMNS = 247;
constexpr int TIME_BAR_NEVER_RED_X = 688;

// Star slot s (0 to 9): a 22 by 22 star, or the 20 by 20 eraser, at its corner.
constexpr point star_slot_corner(int s) { return {452 + 23 * s, 224}; }
constexpr rect star_slot(int s) { return rect_at(452 + 23 * s, 224, 22, 22); }

// Pictures copied from the sprite sheet.
constexpr rect GALLOWS_BASE = rect_at(135, 313, 120, 10);  // the first miss
constexpr rect GALLOWS_STAGE = rect_at(162, 192, 83, 123); // misses 2 to 11
constexpr rect END_PICTURE_LEFT = rect_at(130, 173, 140, 165);
constexpr rect END_PICTURE_UPPER = rect_at(160, 78, 500, 60);

// The board's texts.
constexpr text_place WORD_NUMBER{100, 40, anchor::left, typeface::game};    // "%d   " on grey
constexpr text_place ROUND_PROMPT{412, 40, anchor::centre, typeface::game}; // "Odgadnij to hasło"
constexpr text_place SPACE_TO_START{400, 40, anchor::centre, typeface::game};
constexpr text_place REPLAY_PROMPT{400, 40, anchor::centre, typeface::game};
constexpr text_place WORD_COUNT{400, 100, anchor::centre, typeface::game};
constexpr text_place SHOWN_WORD{412, 80, anchor::centre, typeface::large};
constexpr text_place RATING{400, 128, anchor::centre, typeface::game};
constexpr text_place TYPED_LETTER{384, 238, anchor::left, typeface::large};
constexpr text_place MESSAGE{565, 306, anchor::centre, typeface::game};
constexpr text_place ROUND_COUNTER{600, 264, anchor::left, typeface::game}; // "%d   " on grey
constexpr text_place FAREWELL{400, 190, anchor::centre, typeface::game};    // on dark green

// ---------------------------------------------------------------------------
// The intro.
// ---------------------------------------------------------------------------

constexpr rect BANNER = rect_at(185, 30, 430, 70);

// The credits line: its shadow one pixel down and right, then the text.
constexpr text_place CREDITS_SHADOW{401, 104, anchor::centre, typeface::game};
constexpr text_place CREDITS{400, 103, anchor::centre, typeface::game};
constexpr text_place INTRO_OLD_AS_THE_WORLD{400, 130, anchor::centre, typeface::game};
constexpr text_place INTRO_WRITTEN_IN{400, 158, anchor::centre, typeface::game};
constexpr text_place INTRO_RULES_1{400, 190, anchor::centre, typeface::game};
constexpr text_place INTRO_RULES_2{400, 210, anchor::centre, typeface::game};
constexpr text_place INTRO_GOOD_LUCK{410, 240, anchor::centre, typeface::game};
constexpr text_place INTRO_TIME_LINE{410, 289, anchor::centre, typeface::game};
constexpr text_place INTRO_PRESS_A_KEY{410, 350, anchor::centre, typeface::builtin};
constexpr text_place TIME_LIMIT{535, 289, anchor::centre, typeface::game}; // "%d" in green

// The arrows: triangles pointing left from (510,300) and right from
// (560,300), with their upright sides at x 518 and x 552 from y 292 to 308;
// a click counts in the box one pixel round each.
constexpr rect LEFT_ARROW_BOX{509, 291, 519, 309};
constexpr rect RIGHT_ARROW_BOX{551, 291, 561, 309};
constexpr point POINTER_START{550, 320}; // where the intro puts the pointer

// ---------------------------------------------------------------------------
// The on-screen alphabet (--touch, F3): 36 by 36 tiles in the margins, two
// columns on each side filled row by row, a to n on the left, ń to ż on the
// right.  A tile is raised (a light grey face) while its letter is untried
// and sunk (a muted green face) once it was tried in the round.
// ---------------------------------------------------------------------------

struct tile_place {
    const char *letter;
    rect box;
};

constexpr tile_place ALPHABET_TILES[] = {
    {"a", rect_at(2, 22, 36, 36)},    {"ą", rect_at(42, 22, 36, 36)},
    {"b", rect_at(2, 62, 36, 36)},    {"c", rect_at(42, 62, 36, 36)},
    {"ć", rect_at(2, 102, 36, 36)},   {"d", rect_at(42, 102, 36, 36)},
    {"e", rect_at(2, 142, 36, 36)},   {"ę", rect_at(42, 142, 36, 36)},
    {"f", rect_at(2, 182, 36, 36)},   {"g", rect_at(42, 182, 36, 36)},
    {"h", rect_at(2, 222, 36, 36)},   {"i", rect_at(42, 222, 36, 36)},
    {"j", rect_at(2, 262, 36, 36)},   {"k", rect_at(42, 262, 36, 36)},
    {"l", rect_at(2, 302, 36, 36)},   {"ł", rect_at(42, 302, 36, 36)},
    {"m", rect_at(2, 342, 36, 36)},   {"n", rect_at(42, 342, 36, 36)},
    {"ń", rect_at(722, 22, 36, 36)},  {"o", rect_at(762, 22, 36, 36)},
    {"ó", rect_at(722, 62, 36, 36)},  {"p", rect_at(762, 62, 36, 36)},
    {"q", rect_at(722, 102, 36, 36)}, {"r", rect_at(762, 102, 36, 36)},
    {"s", rect_at(722, 142, 36, 36)}, {"ś", rect_at(762, 142, 36, 36)},
    {"t", rect_at(722, 182, 36, 36)}, {"u", rect_at(762, 182, 36, 36)},
    {"v", rect_at(722, 222, 36, 36)}, {"w", rect_at(762, 222, 36, 36)},
    {"x", rect_at(722, 262, 36, 36)}, {"y", rect_at(762, 262, 36, 36)},
    {"z", rect_at(722, 302, 36, 36)}, {"ź", rect_at(762, 302, 36, 36)},
    {"ż", rect_at(722, 342, 36, 36)},
};

// A pixel of a tile's face, inside its edge and clear of its letter.
constexpr point tile_face(const rect &box) { return {box.x1 + 3, box.y1 + 3}; }
constexpr unsigned TILE_FACE = 0xDDDDDD;
constexpr unsigned TILE_FACE_TRIED = 0x2A6A2A;

// ---------------------------------------------------------------------------
// The theme chooser (--theme ask): the themes three to a row, then a row of
// the three spelling sets and "wszystkie"; the tile the keys stand on is
// framed in green 3 pixels wide.
// ---------------------------------------------------------------------------

constexpr text_place CHOOSER_TITLE{400, 12, anchor::centre, typeface::game}; // grey
constexpr rect chooser_theme_tile(int n) // n from 0 (zwierzęta) to 17 (pojęcia)
{
    return rect_at(20 + 257 * (n % 3), 42 + 50 * (n / 3), 246, 44);
}
constexpr rect chooser_set_tile(int n)
{
    return rect_at(20 + 176 * n, 342, 168, 44);
} // ó-u, rz-ż, ch-h
constexpr rect CHOOSER_ALL_TILE = rect_at(548, 342, 232, 44);

} // namespace layout
