// The on-screen alphabet: its letter keys, which of their letters were tried in
// the round, and the letter keys drawn on the window's overlay.
#include "alphabet.h"

#include <allegro.h>

#include <array>
#include <atomic>
#include <iterator>

#include "display.h"
#include "pack.h"
#include "words.h"

// A letter key's letter: the code its key gives, and the letter as it is shown.
struct letter_key_entry {
    int key;
    const char *text;
};

// The plain letters as texts, each ended by its own NUL.
static const char PLAIN_TEXT[] =
    "a\0b\0c\0d\0e\0f\0g\0h\0i\0j\0k\0l\0m\0n\0o\0p\0q\0r\0s\0t\0u\0v\0w\0x\0y\0z";

// The Polish alphabet with q, v and x, which the game takes too: each plain
// letter followed by the Polish letters that fold to it, in their table's order.
static const std::array<letter_key_entry, ALPHABET_SIZE> LETTERS = [] {
    std::array<letter_key_entry, ALPHABET_SIZE> t{};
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
              "a letter key for every letter");

static std::atomic<bool> shown{false};
static std::atomic<bool> paused{false}; // a screen of its own letter keys is up
static bool tried[ALPHABET_SIZE] = {};

// The letter key whose rectangle holds the pixel.
int letter_key_at(int x, int y)
{
    for (int i = 0; i < ALPHABET_SIZE; i++) {
        if (holds(letter_key_rect(i), x, y))
            return i;
    }
    return -1;
}

int letter_key_code(int i) { return LETTERS[i].key; }

const char *letter_key_text(int i) { return LETTERS[i].text; }

int letter_key_of(const std::string &letter)
{
    for (int i = 0; i < ALPHABET_SIZE; i++) {
        if (letter == LETTERS[i].text)
            return i;
    }
    return -1;
}

bool letter_tried(int i) { return tried[i]; }

// A letter key with its letter centred: raised while untried, sunk once tried.
void draw_letter_key(BITMAP *bmp, int i, bool dimmed)
{
    const board_rect r = letter_key_rect(i);
    if (dimmed) {
        rectfill(bmp, r.x1, r.y1, r.x2, r.y2, color_letter_key_dimmed_face);
    } else {
        rectfill(bmp, r.x1, r.y1, r.x2, r.y2, color_letter_key_shade);
        rectfill(bmp, r.x1, r.y1, r.x2 - 1, r.y2 - 1, color_letter_key_light);
        rectfill(bmp, r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1, color_letter_key_face);
    }
    const int ink = dimmed ? color_letter_key_dimmed_letter : color_dark_green;
    textprintf_centre_ex(bmp, game_font(), (r.x1 + r.x2 + 1) / 2,
                         r.y1 + (LETTER_KEY_SIZE - text_height(game_font())) / 2, ink,
                         color_transparent, "%s", LETTERS[i].text);
}

// Show a letter key as it stands now, when the letter keys are shown (showing
// them draws every letter key anew).
static void redraw_letter_key(int i)
{
    BITMAP *layer = shown && !paused ? overlay_layer() : nullptr;
    if (!layer)
        return;
    draw_letter_key(layer, i, tried[i]);
    const board_rect r = letter_key_rect(i);
    refresh_overlay(r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1);
}

// Lay every letter key over the window, or take them all away.
void show_alphabet(bool shown_now)
{
    if (shown_now) {
        BITMAP *layer = overlay_layer();
        if (!layer)
            return;
        for (int i = 0; i < ALPHABET_SIZE; i++)
            draw_letter_key(layer, i, tried[i]);
    }
    shown = shown_now;
    show_overlay(shown_now && !paused);
}

bool alphabet_shown() { return shown; }

// The letter keys step aside for a screen with letter keys of its own, and come
// back.
void pause_alphabet(bool paused_now)
{
    paused = paused_now;
    show_overlay(shown && !paused_now);
}

bool alphabet_typing() { return shown && !paused; }

// Every letter key bright again, as a round starts.
void forget_tried_letters()
{
    for (int i = 0; i < ALPHABET_SIZE; i++) {
        if (tried[i]) {
            tried[i] = false;
            redraw_letter_key(i);
        }
    }
}

// Dim the letter key of a letter typed in the round (on the keyboard or on the
// screen).
void note_tried_letter(const std::string &letter)
{
    const int i = letter_key_of(letter);
    if (i < 0 || tried[i])
        return;
    tried[i] = true;
    redraw_letter_key(i);
}
