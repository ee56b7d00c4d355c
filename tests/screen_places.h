// Where everything stands in the game's 800 by 400 window, written out as
// plain numbers.  The tests check the game against this table and never
// against the game's own constants, so that a wrong constant in the game
// cannot move the drawing and its test together.
//
// Rectangles include both corners, as Allegro's rectfill takes them.  A text
// place gives the top of the text line and either its left edge or the
// centre of its width, as textprintf_ex and textprintf_centre_ex take them.
#pragma once

#include <string_view>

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
// The board without the sides of its frame (x 80 to 84 and 715 to 719) and
// the plain green edge inside them.
constexpr rect BOARD_CONTENTS{87, 25, 712, 372};
constexpr rect TOP_BAND{100, 33, 700, 65};
constexpr point ON_TOP_BAND{400, 50};              // where a click starts a round
constexpr rect WORD_AREA{100, 79, 699, 152};       // as a round start fills it
constexpr rect WORD_AREA_INNER{102, 80, 696, 150}; // as a reveal and a game's end fill it
constexpr rect STAR_ROW{454, 224, 676, 243};
constexpr rect LETTER_BOX{382, 247, 424, 304};
constexpr rect MESSAGE_BOX{452, 307, 677, 328};
constexpr rect GALLOWS_AREA{114, 175, 285, 335};

// Two points off the board picture and clear of the alphabet's tiles (dark
// green on the board, black on the intro), and two inner corners of the
// gallows area that no drawing reaches.
constexpr point OFF_BOARD_TOP_LEFT{100, 10};
constexpr point OFF_BOARD_BOTTOM_RIGHT{790, 390};
constexpr point GALLOWS_TOP_LEFT{116, 177};
constexpr point GALLOWS_BOTTOM_RIGHT{283, 333};

constexpr point GREEN_LAMP{320, 240}; // a point inside each lamp
constexpr point RED_LAMP{320, 300};

// Parts of the board that some tests look at alone.
constexpr rect TOP_BAND_RIGHT{250, 33, 700, 65};   // right of the word number: the round prompt
constexpr rect WORD_COUNT_LINE{102, 80, 696, 150}; // "Haseł w zbiorze: N" on the idle board
constexpr rect RATING_LINE{100, 128, 699, 152};    // the word area from the rating line down
constexpr rect GALLOWS_STAGE_ABOVE_BASE{162, 192, 244, 312}; // without the base's rows

// Why a spelling set's word is spelled so, after its round: one line under
// the board, or two, the first above the board; on the window's own green,
// clear of the touch screen's letter keys and of OFF_BOARD_TOP_LEFT.
constexpr rect NOTE_LINE{88, 374, 711, 399};
constexpr rect UPPER_NOTE_LINE{112, 0, 688, 24};
constexpr text_place NOTE{400, 376, anchor::centre, typeface::game};
constexpr text_place UPPER_NOTE{400, 2, anchor::centre, typeface::game};

// The crossed-out loudspeaker of the muted game, in the window's bottom-right
// corner on the intro and on the board alike.
constexpr rect SOUND_SIGN = rect_at(768, 376, 26, 21);

// The time bar: 247 red columns of 4 pixels on a black strip one column
// wider; at the n-th step of a round the column at x 688 - n goes black.
constexpr rect TIME_BAR_STRIP{441, 185, 688, 188};
constexpr rect TIME_BAR{441, 185, 687, 188};
constexpr int TIME_BAR_COLUMNS = 247;
constexpr int TIME_BAR_NEVER_RED_X = 688;
// The bar's left part: red from a round's start for far longer than a round
// of the tests lasts.
constexpr rect TIME_BAR_LEFT{441, 185, 600, 188};
// Its two ends: half way through the shortest round, the right one is black
// and the left one still red.
constexpr rect TIME_BAR_LEFT_END{441, 185, 470, 188};
constexpr rect TIME_BAR_RIGHT_END{670, 185, 688, 188};

// Star slot s (0 to 9): a 22 by 22 star, or the 20 by 20 eraser, at its corner.
constexpr int STAR_SLOTS = 10;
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
constexpr rect AROUND_FAREWELL{250, 170, 550, 230};

// ---------------------------------------------------------------------------
// The intro.
// ---------------------------------------------------------------------------

constexpr rect BANNER = rect_at(185, 30, 430, 70);
constexpr rect BANNER_ROWS{0, 0, 799, 102};
constexpr rect INTRO_RULES_AREA{150, 128, 650, 235}; // the dark green lines

// The credits line: its shadow one pixel down and right, then the text.
constexpr text_place CREDITS_SHADOW{401, 104, anchor::centre, typeface::game};
constexpr text_place CREDITS{400, 103, anchor::centre, typeface::game};
constexpr rect CREDITS_ROWS{0, 100, 799, 130};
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
constexpr point POINTER_START{550, 320};                 // where the intro puts the pointer
constexpr rect AROUND_POINTER_START{540, 314, 580, 350}; // black on the intro
constexpr point ON_RIGHT_ARROW{556, 300};                // a click here steps the time up
constexpr point OFF_THE_ARROWS{300, 370};                // on the intro's black, away from both
// Where the drawn pointer's white shows: at its start, and moved to ON_RIGHT_ARROW.
constexpr rect POINTER_DRAWN_AT_START{550, 320, 562, 338};
constexpr rect POINTER_DRAWN_ON_RIGHT_ARROW{557, 301, 566, 316};
// Each arrow with a margin, to be compared pixel by pixel with its triangle.
constexpr rect LEFT_ARROW_AROUND{504, 286, 520, 314};
constexpr rect RIGHT_ARROW_AROUND{550, 286, 566, 314};

// The time setting: the number between the two arrows, drawn after the text
// of its line (whose gap of spaces leaves room for them).
constexpr rect SETTING{509, 289, 561, 312};
constexpr rect NUMBER_AREA{519, 289, 551, 312}; // where the number's digits stand

// ---------------------------------------------------------------------------
// The on-screen alphabet (--touch, F3): 43 by 43 tiles in the margins, two
// columns on each side filled row by row, a to n on the left, ń to ż on the
// right.  A tile is raised (a light grey face) while its letter is untried
// and sunk (a muted green face) once it was tried in the round.  The inner
// columns cover the board's frame and the green edge inside it, up to
// BOARD_CONTENTS.
// ---------------------------------------------------------------------------

struct tile_place {
    const char *letter;
    rect box;
};

constexpr tile_place ALPHABET_TILES[] = {
    {"a", rect_at(0, 2, 43, 43)},     {"ą", rect_at(44, 2, 43, 43)},
    {"b", rect_at(0, 46, 43, 43)},    {"c", rect_at(44, 46, 43, 43)},
    {"ć", rect_at(0, 90, 43, 43)},    {"d", rect_at(44, 90, 43, 43)},
    {"e", rect_at(0, 134, 43, 43)},   {"ę", rect_at(44, 134, 43, 43)},
    {"f", rect_at(0, 178, 43, 43)},   {"g", rect_at(44, 178, 43, 43)},
    {"h", rect_at(0, 222, 43, 43)},   {"i", rect_at(44, 222, 43, 43)},
    {"j", rect_at(0, 266, 43, 43)},   {"k", rect_at(44, 266, 43, 43)},
    {"l", rect_at(0, 310, 43, 43)},   {"ł", rect_at(44, 310, 43, 43)},
    {"m", rect_at(0, 354, 43, 43)},   {"n", rect_at(44, 354, 43, 43)},
    {"ń", rect_at(713, 2, 43, 43)},   {"o", rect_at(757, 2, 43, 43)},
    {"ó", rect_at(713, 46, 43, 43)},  {"p", rect_at(757, 46, 43, 43)},
    {"q", rect_at(713, 90, 43, 43)},  {"r", rect_at(757, 90, 43, 43)},
    {"s", rect_at(713, 134, 43, 43)}, {"ś", rect_at(757, 134, 43, 43)},
    {"t", rect_at(713, 178, 43, 43)}, {"u", rect_at(757, 178, 43, 43)},
    {"v", rect_at(713, 222, 43, 43)}, {"w", rect_at(757, 222, 43, 43)},
    {"x", rect_at(713, 266, 43, 43)}, {"y", rect_at(757, 266, 43, 43)},
    {"z", rect_at(713, 310, 43, 43)}, {"ź", rect_at(757, 310, 43, 43)},
    {"ż", rect_at(713, 354, 43, 43)},
};

// The tile of a letter ("a", "ą", ...); nullptr for a letter without one.
constexpr const tile_place *tile_of(std::string_view letter)
{
    for (const tile_place &t : ALPHABET_TILES) {
        if (letter == t.letter)
            return &t;
    }
    return nullptr;
}

// The middle of a rectangle: where a click on a tile lands.
constexpr point middle(const rect &r) { return {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2}; }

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
constexpr int CHOOSER_THEME_TILES = 21;
constexpr rect chooser_theme_tile(int n) // n from 0 (zwierzęta) to 20 (pojęcia)
{
    return rect_at(20 + 257 * (n % 3), 36 + 44 * (n / 3), 246, 40);
}
constexpr int CHOOSER_SET_TILES = 3;
constexpr rect chooser_set_tile(int n)
{
    return rect_at(20 + 176 * n, 344, 168, 40);
} // ó-u, rz-ż, ch-h
constexpr rect CHOOSER_ALL_TILE = rect_at(548, 344, 232, 40);
// With the record of the words that come back (--remember), the rows are
// 36 high, 40 apart from 33, and a ninth holds "do powtórki (N)".
constexpr rect CHOOSER_REMEMBERING_ALL_TILE = rect_at(548, 313, 232, 36);
constexpr rect CHOOSER_REVISE_TILE = rect_at(20, 353, 246, 36);
constexpr rect CHOOSER_REMEMBERING_TITLE_ROWS{0, 0, 799, 32};
constexpr rect CHOOSER_TITLE_ROWS{0, 0, 799, 33};
constexpr point CHOOSER_OFF_TILES{5, 5}; // dark green
// A pixel of the background of two tiles: ch-h's (set 2) and jedzenie's (theme 1).
constexpr point CHOOSER_CH_H_INSIDE{380, 364};
constexpr point CHOOSER_FOOD_INSIDE{290, 55};

} // namespace layout
