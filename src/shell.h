// The game shell: start-up and farewell, the main loop, the board, and every
// piece of program-wide state.  Every global of the game is declared here and
// defined once, with its starting value, in shell.cpp.
#pragma once

#include <allegro.h>

#include <atomic>
#include <string>

// ---------------------------------------------------------------------------
// The asset pack "elementy.dat": its objects are taken by position.
// ---------------------------------------------------------------------------
enum asset_entry {
    ASSET_SHEET,         // bitmap: board, banner, gallows, star, end pictures
    ASSET_SND_NEW_ROUND, // a round starts
    ASSET_SND_HIT,       // a hidden place was revealed
    ASSET_SND_MISS,      // the typed letter stands nowhere in the word
    ASSET_SND_SOLVED,    // the word is solved
    ASSET_SND_TIME_OUT,  // the round's time ran out
    ASSET_SND_HANGED,    // the gallows is complete
    ASSET_SND_KEY,       // key click
    ASSET_FONT,          // every ordinary text
    ASSET_FONT_LARGE,    // the shown word and the typed letter
    ASSET_COUNT
};

constexpr const char *ASSET_FILE = "elementy.dat";
constexpr const char *WORD_FILE = "wyrazy.txt";

// ---------------------------------------------------------------------------
// The palette: 24-bit values 0xRRGGBB handed to the drawing calls as they are.
// ---------------------------------------------------------------------------
constexpr int color_black = 0x000000;
constexpr int color_grey = 0xAAAAAA;
constexpr int color_dark_grey = 0x777777;
constexpr int color_green = 0x02C833;
constexpr int color_dark_green = 0x005500;
constexpr int color_red = 0xFF0000;
constexpr int color_dark_red = 0x660000;
constexpr int color_transparent = -1;          // text background: none
constexpr int color_credits_shadow = 0x01271F; // the intro's credits line
constexpr int color_credits = 0x005454;
constexpr int color_mask = 0xFF00FF; // the library's 24-bit mask colour

// ---------------------------------------------------------------------------
// The board.  Rectangles include both corners, as rectfill takes them.
// ---------------------------------------------------------------------------
struct board_rect {
    int x1, y1, x2, y2;
};
struct board_point {
    int x, y;
};

constexpr int SCREEN_WIDTH = 800;
constexpr int SCREEN_HEIGHT = 400;
constexpr int COLOR_DEPTH = 24;

constexpr board_rect TOP_BAND{100, 33, 700, 65};
constexpr board_rect WORD_AREA{100, 79, 699, 152};       // draw_board fills this
constexpr board_rect WORD_AREA_INNER{102, 80, 696, 150}; // a reveal fills this
constexpr board_rect STAR_ROW{454, 224, 676, 243};
constexpr board_rect LETTER_BOX{382, 247, 424, 304};
constexpr board_rect MESSAGE_BOX{452, 307, 677, 328};
constexpr board_rect GALLOWS_AREA{114, 175, 285, 335};
constexpr board_rect TIME_BAR_STRIP{441, 185, 688, 188};
constexpr board_rect TIME_BAR_FULL{441, 185, 687, 188};
constexpr int TIME_BAR_COLUMNS = 247;

constexpr board_point GREEN_LAMP_SEED{320, 240};
constexpr board_point RED_LAMP_SEED{320, 300};

// Where the texts stand (x is the left edge or the centre, y the top).
constexpr board_point TOP_TEXT_CENTRE{400, 40}; // "SPACJA TO START", prompt
constexpr board_point WORD_NUMBER_AT{100, 40};  // the drawn word's number
constexpr board_point ROUND_PROMPT_CENTRE{412, 40};
constexpr board_point WORD_CENTRE{412, 80}; // shown and target word
constexpr board_point WORD_COUNT_CENTRE{400, 100};
constexpr board_point RATING_CENTRE{400, 128};
constexpr board_point LETTER_AT{384, 238};
constexpr board_point MESSAGE_CENTRE{565, 306};
constexpr board_point ROUND_COUNTER_AT{600, 264};
constexpr board_point FAREWELL_CENTRE{400, 190};

// Star slot s lies at (STAR_SLOT_X + STAR_SLOT_STRIDE * s, STAR_SLOT_Y).
constexpr int STAR_SLOT_X = 452;
constexpr int STAR_SLOT_STRIDE = 23;
constexpr int STAR_SLOT_Y = 224;
constexpr int STAR_SLOTS = 10;

// ---------------------------------------------------------------------------
// The sprite sheet (ASSET_SHEET): source regions and where they land.
// ---------------------------------------------------------------------------
struct sheet_region {
    int x, y, w, h;
};

constexpr sheet_region SHEET_BOARD{0, 0, 640, 348};
constexpr sheet_region SHEET_STAR_ERASER{50, 200, 20, 20};
constexpr sheet_region SHEET_GALLOWS_BASE{55, 288, 120, 10};
constexpr sheet_region SHEET_FIRST_STAGE{0, 355, 83, 123}; // miss 2
constexpr int SHEET_STAGE_STRIDE = 85;                     // next miss
constexpr int GALLOWS_STAGES = 10;                         // misses 2 to 11
constexpr sheet_region SHEET_STAR{0, 488, 22, 22};
constexpr sheet_region SHEET_BANNER{0, 588, 430, 70};
constexpr sheet_region SHEET_END_LEFT{670, 528, 140, 165};
constexpr sheet_region SHEET_END_UPPER{0, 672, 500, 60};
constexpr int SHEET_MIN_WIDTH = 848;
constexpr int SHEET_MIN_HEIGHT = 732;

constexpr board_point BOARD_AT{80, 25};
constexpr board_point GALLOWS_BASE_AT{135, 313};
constexpr board_point GALLOWS_STAGE_AT{162, 192};
constexpr board_point BANNER_AT{185, 30};
constexpr board_point END_LEFT_AT{130, 173};
constexpr board_point END_UPPER_AT{160, 78};

// ---------------------------------------------------------------------------
// Program-wide game state.
// ---------------------------------------------------------------------------
struct mouse_sample {
    int x, y, buttons, color;
};

constexpr int RATING_COUNT = 5;

extern BITMAP *back_buffer;      // every frame is composed here
extern DATAFILE *assets;         // the loaded asset pack
extern mouse_sample mouse_state; // the pointer as last polled on the intro
extern std::string rating_messages[RATING_COUNT];
extern std::string target_word;          // the word to be guessed
extern std::string shown_word;           // first and last letter, "_" for the rest
extern int word_count;                   // words in the list, counted at start-up
extern int word_number;                  // number of the word in play; 0: none
extern int wide_letter_count;            // two-byte letters hidden in the word
extern int revealed_count;               // hidden places revealed this round
extern int word_counter;                 // words read while a draw seeks its word
extern int time_limit;                   // seconds per word, 10 to 90
extern int star_count;                   // stars in the star row, 0 to 10
extern int round_count;                  // rounds started in this game
extern std::atomic<int> close_requested; // set by the close button
extern std::atomic<int> tick_count;      // 4 ms ticks since the last column

// The round variables: owned by main and handed to the steps by reference.
struct round_state {
    std::string typed_letter;  // the last letter typed, one or two bytes
    int guess_byte = 0;        // the byte sought in the word; 0: nothing
    int miss_count = 0;        // wrong letters this round, 0 to 11
    int time_bar_step = 0;     // time-bar columns erased, 0 to 247
    bool round_active = false; // the round timer runs
    int hit_count = 1;         // places of guess_byte found since the last key
};

// ---------------------------------------------------------------------------
// Shell procedures.
// ---------------------------------------------------------------------------
void init_game();                              // bring up the library, the window and the assets
void close_button_handler();                   // remember that the window's close button was hit
bool assets_usable(const DATAFILE *pack);      // ten objects of the right types
void fatal_error(const char *message);         // leave graphics mode, report, exit 1
void store_rating_messages();                  // the five end-of-game ratings
std::string for_message_box(const char *utf8); // a message as xmessage can show it
void run_main_loop(round_state &round);        // passes until the player quits
void offer_round(round_state &round);          // the idle screen; space starts a round
void play_farewell();                          // the green wipe and "...pa, pa"

void draw_board();         // reset every panel of the board on the back buffer
void clear_top_band();     // wipe the top band grey
void darken_lamps();       // both lamps dark
void draw_star(int slot);  // the star of one slot of the star row
void erase_star(int slot); // paint the star eraser over one slot
void show_frame();         // copy the back buffer to the window

// Handy accessors for the asset pack.
BITMAP *sheet();
FONT *game_font();
FONT *large_font();
void play(asset_entry sample); // every sample plays the same way
void fill(BITMAP *bmp, const board_rect &r, int color);
