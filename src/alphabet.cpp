// The on-screen alphabet: its tiles, which of their letters were tried in
// the round, and the tiles drawn on the window's overlay.
#include "alphabet.h"

#include <allegro.h>

#include <array>
#include <atomic>
#include <iterator>

#include "display.h"
#include "pack.h"
#include "words.h"

// A tile's letter: the code its key gives, and the letter as it is shown.
struct tile_letter_entry {
    int key;
    const char *text;
};

// The plain letters as texts, each ended by its own NUL.
static const char PLAIN_TEXT[] =
    "a\0b\0c\0d\0e\0f\0g\0h\0i\0j\0k\0l\0m\0n\0o\0p\0q\0r\0s\0t\0u\0v\0w\0x\0y\0z";

// The Polish alphabet with q, v and x, which the game takes too: each plain
// letter followed by the Polish letters that fold to it, in their table's order.
static const std::array<tile_letter_entry, ALPHABET_SIZE> LETTERS = [] {
    std::array<tile_letter_entry, ALPHABET_SIZE> t{};
    std::size_t n = 0;
    for (int c = 'a'; c <= 'z'; c++) {
        t.at(n++) = {c, &PLAIN_TEXT[2 * (c - 'a')]};
        for (const polish_letter &p : POLISH_LETTERS) {
            if (p.lower && p.plain == c)
                t.at(n++) = {p.code, p.utf8};
        }
    }
    return t;
}();
static_assert(static_cast<std::size_t>(ALPHABET_SIZE) == 26 + std::size(POLISH_LETTERS) / 2,
              "a tile for every letter");

static std::atomic<bool> shown{false};
static std::atomic<bool> paused{false}; // a screen of its own tiles is up
static bool tried[ALPHABET_SIZE] = {};

// The tile whose rectangle holds the pixel.
int tile_at(int x, int y)
{
    for (int i = 0; i < ALPHABET_SIZE; i++) {
        if (holds(tile_rect(i), x, y))
            return i;
    }
    return -1;
}

int tile_key(int i) { return LETTERS[i].key; }

const char *tile_letter(int i) { return LETTERS[i].text; }

int tile_of_letter(const std::string &letter)
{
    for (int i = 0; i < ALPHABET_SIZE; i++) {
        if (letter == LETTERS[i].text)
            return i;
    }
    return -1;
}

bool letter_tried(int i) { return tried[i]; }

// A tile with its letter centred: raised while untried, sunk once tried.
void draw_tile(BITMAP *bmp, int i, bool dimmed)
{
    const board_rect r = tile_rect(i);
    if (dimmed) {
        rectfill(bmp, r.x1, r.y1, r.x2, r.y2, color_tile_dimmed_face);
    } else {
        rectfill(bmp, r.x1, r.y1, r.x2, r.y2, color_tile_shade);
        rectfill(bmp, r.x1, r.y1, r.x2 - 1, r.y2 - 1, color_tile_light);
        rectfill(bmp, r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1, color_tile_face);
    }
    const int ink = dimmed ? color_tile_dimmed_letter : color_dark_green;
    textprintf_centre_ex(bmp, game_font(), (r.x1 + r.x2 + 1) / 2,
                         r.y1 + (TILE_SIZE - text_height(game_font())) / 2, ink, color_transparent,
                         "%s", LETTERS[i].text);
}

// Show a tile as it stands now, when the tiles are shown (showing them
// draws every tile anew).
static void redraw_tile(int i)
{
    BITMAP *layer = shown && !paused ? overlay_layer() : nullptr;
    if (!layer)
        return;
    draw_tile(layer, i, tried[i]);
    const board_rect r = tile_rect(i);
    refresh_overlay(r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1);
}

// Lay every tile over the window, or take them all away.
void show_alphabet(bool shown_now)
{
    if (shown_now) {
        BITMAP *layer = overlay_layer();
        if (!layer)
            return;
        for (int i = 0; i < ALPHABET_SIZE; i++)
            draw_tile(layer, i, tried[i]);
    }
    shown = shown_now;
    show_overlay(shown_now && !paused);
}

bool alphabet_shown() { return shown; }

// The tiles step aside for a screen with tiles of its own, and come back.
void pause_alphabet(bool paused_now)
{
    paused = paused_now;
    show_overlay(shown && !paused_now);
}

bool alphabet_typing() { return shown && !paused; }

// Every tile bright again, as a round starts.
void forget_tried_letters()
{
    for (int i = 0; i < ALPHABET_SIZE; i++) {
        if (tried[i]) {
            tried[i] = false;
            redraw_tile(i);
        }
    }
}

// Dim the tile of a letter typed in the round (by its key or its tile).
void note_tried_letter(const std::string &letter)
{
    const int i = tile_of_letter(letter);
    if (i < 0 || tried[i])
        return;
    tried[i] = true;
    redraw_tile(i);
}
