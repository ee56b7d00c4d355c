// The game shell: start-up, the main loop, the board and the farewell.
#include "shell.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "guessing.h"
#include "wordlist.h"

// Every global of the game, with its starting value.
BITMAP *back_buffer = nullptr;
DATAFILE *assets = nullptr;
mouse_sample mouse_state = {0, 0, 0, 0};
std::string rating_messages[RATING_COUNT];
std::string target_word;
std::string shown_word;
int word_count = 0;
int word_number = 0;
int wide_letter_count = 0;
int revealed_count = 0;
int word_counter = 0;
int time_limit = 0;
int star_count = 0;
int round_count = 0;
std::atomic<int> close_requested{0};
std::atomic<int> tick_count{0};

// The start-up failures that the player is told about.
static const char MSG_NO_ASSETS[] = "Nie mogê za³adowaæ bazy z elementy!";
static const char MSG_NO_LIBRARY[] =
    "Nie mogę uruchomić biblioteki Allegro (czy jest ekran? sprawdź DISPLAY)";
static const char MSG_NO_WINDOW[] = "Nie mogę otworzyć okna gry 800x400 w 24-bitowym kolorze";
static const char MSG_NO_BUFFER[] = "Brak pamięci na bufor ekranu";

// The object type each of the first ten entries of the pack must have.
static const int ASSET_TYPES[ASSET_COUNT] = {
    DAT_BITMAP, DAT_SAMPLE, DAT_SAMPLE, DAT_SAMPLE, DAT_SAMPLE,
    DAT_SAMPLE, DAT_SAMPLE, DAT_SAMPLE, DAT_FONT,   DAT_FONT,
};

static bool graphics_up = false; // a window is open

// The Polish letters that Latin-1 lacks, and the plain letters they fold to.
struct folded_letter {
    const char *utf8;
    char plain;
};
static const folded_letter FOLDED_LETTERS[] = {
    {"ą", 'a'}, {"ć", 'c'}, {"ę", 'e'}, {"ł", 'l'}, {"ń", 'n'}, {"ś", 's'}, {"ź", 'z'}, {"ż", 'z'},
    {"Ą", 'A'}, {"Ć", 'C'}, {"Ę", 'E'}, {"Ł", 'L'}, {"Ń", 'N'}, {"Ś", 'S'}, {"Ź", 'Z'}, {"Ż", 'Z'},
};

// The message box under X (xmessage) shows Latin-1 only, and the library
// turns every other letter into "^": fold those Polish letters to plain ones.
std::string for_message_box(const char *utf8)
{
    std::string text;
    for (const char *p = utf8; *p;) {
        const folded_letter *hit = nullptr;
        for (const folded_letter &f : FOLDED_LETTERS)
            if (std::strncmp(p, f.utf8, 2) == 0)
                hit = &f;
        if (hit) {
            text += hit->plain;
            p += 2;
        } else {
            text += *p++;
        }
    }
    return text;
}

// Leave graphics mode, tell the player what went wrong, and end with status 1.
void fatal_error(const char *message)
{
    if (graphics_up)
        set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    std::fprintf(stderr, "odgadnij: %s\n", message);
    // Without a system driver allegro_message would only repeat stderr.
    if (system_driver && system_driver->id != SYSTEM_NONE)
        allegro_message("%s\n", for_message_box(message).c_str());
    allegro_exit();
    std::exit(1);
}

// Load the pack once in a child process, before any thread exists: the
// library's loader crashes on some damaged packs (a truncated one among
// them), and that must end in the asset-pack message, not in a crash.
static bool pack_loads_safely(const char *path)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return true; // no way to check: the real load decides alone
    if (child == 0) {
        const int null_fd = open("/dev/null", O_WRONLY);
        if (null_fd >= 0)
            dup2(null_fd, STDERR_FILENO); // the library's crash report is noise here
        int error = 0;
        if (install_allegro(SYSTEM_NONE, &error, atexit) != 0)
            _exit(2);
        set_color_depth(COLOR_DEPTH);
        _exit(assets_usable(load_datafile(path)) ? 0 : 1);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Does the pack hold the ten objects the game takes, each of the right type?
bool assets_usable(const DATAFILE *pack)
{
    if (!pack)
        return false;
    for (int i = 0; i < ASSET_COUNT; i++) {
        if (pack[i].type == DAT_END || pack[i].type != ASSET_TYPES[i] || !pack[i].dat)
            return false;
    }
    return true;
}

// Store the five end-of-game ratings, best first.
void store_rating_messages()
{
    rating_messages[0] = "Genialny wynik - pozazdrościć";
    rating_messages[1] = "No, nieżle - język polski dla Ciebie to pestka";
    rating_messages[2] = "Wynik całkiem dobry choć mógłby być lepszy";
    rating_messages[3] = "...ale nie ma co ukrywać - wynik kiepski ";
    rating_messages[4] = "to tak na zachętę bo powinna być raczej nagana";
}

// Remember that the window's close button was pressed; the loop acts on it.
void close_button_handler() { close_requested = 1; }

// Open the sound device, or go on silently when there is none.
static void install_sound_or_none()
{
    if (install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, "") != 0)
        install_sound(DIGI_NONE, MIDI_NONE, "");
}

// Bring up the library, the window, input, timer, sound and the asset pack.
void init_game()
{
    const bool pack_sound = pack_loads_safely(ASSET_FILE);
    set_uformat(U_UTF8);
    if (allegro_init() != 0)
        fatal_error(MSG_NO_LIBRARY);
    install_mouse();
    install_keyboard();
    install_timer();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    set_color_depth(COLOR_DEPTH);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, SCREEN_WIDTH, SCREEN_HEIGHT, 0, 0) != 0)
        fatal_error(MSG_NO_WINDOW);
    graphics_up = true;
    install_sound_or_none();
    set_volume(255, 255);
    install_int_ex(timer_tick, MSEC_TO_TIMER(4));
    set_close_button_callback(close_button_handler);
    back_buffer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    if (!back_buffer)
        fatal_error(MSG_NO_BUFFER);
    clear_to_color(back_buffer, color_black);
    assets = pack_sound ? load_datafile(ASSET_FILE) : nullptr;
    if (!assets_usable(assets))
        fatal_error(MSG_NO_ASSETS);
    store_rating_messages();
}

// The sprite sheet of the asset pack.
BITMAP *sheet() { return static_cast<BITMAP *>(assets[ASSET_SHEET].dat); }

// The font of every ordinary text.
FONT *game_font() { return static_cast<FONT *>(assets[ASSET_FONT].dat); }

// The font of the shown word and the typed letter.
FONT *large_font() { return static_cast<FONT *>(assets[ASSET_FONT_LARGE].dat); }

// Play one sample of the pack: full centre, own speed, once.
void play(asset_entry sample)
{
    play_sample(static_cast<SAMPLE *>(assets[sample].dat), 200, 127, 1000, 0);
}

// Fill a board rectangle.
void fill(BITMAP *bmp, const board_rect &r, int color)
{
    rectfill(bmp, r.x1, r.y1, r.x2, r.y2, color);
}

// Copy the back buffer to the window (the library clips the 800 by 600).
void show_frame() { blit(back_buffer, screen, 0, 0, 0, 0, 800, 600); }

// Both lamps dark.
void darken_lamps()
{
    floodfill(back_buffer, GREEN_LAMP_SEED.x, GREEN_LAMP_SEED.y, color_dark_green);
    floodfill(back_buffer, RED_LAMP_SEED.x, RED_LAMP_SEED.y, color_dark_red);
}

// Draw the star of slot s.
void draw_star(int slot)
{
    masked_blit(sheet(), back_buffer, SHEET_STAR.x, SHEET_STAR.y,
                STAR_SLOT_X + STAR_SLOT_STRIDE * slot, STAR_SLOT_Y, SHEET_STAR.w, SHEET_STAR.h);
}

// Paint the star eraser over the slot: a star's edge pixels lie outside the
// black star row, so the row's fill alone would leave them standing.
void erase_star(int slot)
{
    blit(sheet(), back_buffer, SHEET_STAR_ERASER.x, SHEET_STAR_ERASER.y,
         STAR_SLOT_X + STAR_SLOT_STRIDE * slot, STAR_SLOT_Y, SHEET_STAR_ERASER.w,
         SHEET_STAR_ERASER.h);
}

// Reset every panel of the board; the star row shows the stars of this game.
void draw_board()
{
    fill(back_buffer, TOP_BAND, color_grey);
    fill(back_buffer, WORD_AREA, color_grey);
    fill(back_buffer, MESSAGE_BOX, color_black);
    fill(back_buffer, STAR_ROW, color_black);
    for (int slot = 0; slot < STAR_SLOTS; slot++) {
        if (slot < star_count)
            draw_star(slot);
        else
            erase_star(slot);
    }
    fill(back_buffer, LETTER_BOX, color_grey);
    fill(back_buffer, GALLOWS_AREA, color_black);
    darken_lamps();
    fill(back_buffer, TIME_BAR_STRIP, color_black);
}

// Wipe the top band grey.
void clear_top_band() { fill(back_buffer, TOP_BAND, color_grey); }

// The idle screen while no word is in play; the space bar starts a round.
void offer_round(round_state &round)
{
    if (word_number != 0)
        return;
    textprintf_centre_ex(back_buffer, game_font(), TOP_TEXT_CENTRE.x, TOP_TEXT_CENTRE.y,
                         color_dark_green, color_transparent, "SPACJA TO START");
    fill(back_buffer, LETTER_BOX, color_grey);
    show_frame();
    rest(100);
    round.miss_count = 0;
    if (key[KEY_SPACE]) {
        start_round();
        round.time_bar_step = 0;
        round.round_active = true;
        round.guess_byte = 0;
    }
}

// Run passes of the game until Escape, the close button or a declined replay.
void run_main_loop(round_state &round)
{
    while (!key[KEY_ESC]) {
        offer_round(round);
        if (close_requested)
            return;
        read_letter_key(round);
        scan_word(round);
        check_miss(round);
        check_solved(round);
        check_hanged(round);
        if (check_game_end(round))
            return;
        update_round_timer(round);
        rest(1);
    }
}

// Sweep dark green rays to the centre, then say goodbye on the window.
void play_farewell()
{
    blit(screen, back_buffer, 0, 0, 0, 0, 800, 600);
    const int cx = SCREEN_WIDTH / 2, cy = SCREEN_HEIGHT / 2;
    for (int j = 0; j < SCREEN_HEIGHT; j++) {
        line(back_buffer, j, 0, cx, cy, color_dark_green);
        line(back_buffer, cx + j, 0, cx, cy, color_dark_green);
        line(back_buffer, SCREEN_WIDTH, j, cx, cy, color_dark_green);
        line(back_buffer, SCREEN_WIDTH - j, SCREEN_HEIGHT, cx, cy, color_dark_green);
        line(back_buffer, cx - j, SCREEN_HEIGHT, cx, cy, color_dark_green);
        line(back_buffer, 0, SCREEN_HEIGHT - j, cx, cy, color_dark_green);
        blit(back_buffer, screen, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        rest(1);
    }
    textprintf_centre_ex(screen, game_font(), FAREWELL_CENTRE.x, FAREWELL_CENTRE.y, color_dark_grey,
                         color_dark_green, "...pa, pa");
    rest(999);
}
