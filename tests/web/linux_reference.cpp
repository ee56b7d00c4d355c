// The Linux game's intro and idle board, for the web edition's tests to
// compare the page with, pixel for pixel:
//
//   odgadnij-linux-reference FOLDER [GAME OPTION...]
//   odgadnij-linux-reference --places
//
// runs the Linux game with the options on a private Xvfb, in a folder with
// the one-word list "pszczoła" (or FOLDER/wyrazy.txt where there is one), the
// repository's asset pack and themes' list,
// and writes
// FOLDER/intro.ppm (once the intro is whole, the pointer shown on it and,
// with --touch, the alphabet's tiles beside it) and
// FOLDER/board.ppm (the idle board after Return).  Exit status 0 when both
// were written.
//
// With --places it prints, as JSON, what the desktop tests know of the screen,
// of the one-word game and of the Polish keyboard (screen_places.h, play.h,
// polish_keyboard.h): every place, the colours, the alphabet's tiles with the
// middle a click aims at, "pszczoła"'s letters and the nine AltGr letters, so
// that the web tests look where the desktop tests look and type what they type;
// the ink of the texts the web tests look for, drawn with the game's fonts
// at their places, so that they see the very text and not merely its colour;
// and the scenarios every edition plays (scenarios.h), so that the page plays
// the very cases the desktop games play.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"
#include "play.h"
#include "polish_keyboard.h"
#include "scenarios.h"

using namespace e2e;

namespace
{

// JSON of the shared tables.
std::string json(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
            continue;
        }
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}
std::string json(const char *text) { return text ? json(std::string(text)) : "null"; }
std::string json(bool yes) { return yes ? "true" : "false"; }
std::string json(const std::vector<std::string> &lines)
{
    std::string out = "[";
    for (const std::string &line : lines)
        out += (out.size() > 1 ? ", " : "") + json(line);
    return out + "]";
}
// Bytes that need not be text, two hexadecimal digits each.
std::string json_hex(const std::string &bytes)
{
    std::string out = "\"";
    for (const char c : bytes) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(c));
        out += digits;
    }
    return out + "\"";
}
std::string json(const rect &r)
{
    return "[" + std::to_string(r.x1) + ", " + std::to_string(r.y1) + ", " + std::to_string(r.x2) +
           ", " + std::to_string(r.y2) + "]";
}
std::string json(const point &p)
{
    return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
}
std::string json(std::uint32_t color) { return std::to_string(color); }
std::string json(int number) { return std::to_string(number); }

std::string json(const text_place &t)
{
    return "{\"x\": " + std::to_string(t.x) + ", \"y\": " + std::to_string(t.y) +
           ", \"centred\": " + (t.at == anchor::centre ? "true" : "false") + "}";
}
std::string json(const tile_place &t)
{
    return "{\"letter\": " + json(t.letter) + ", \"box\": " + json(t.box) +
           ", \"middle\": " + json(middle(t.box)) + ", \"face\": " + json(tile_face(t.box)) + "}";
}
std::string json(const saved_list_case &c)
{
    return "{\"name\": " + json(c.name) + ", \"bytes\": " + json_hex(c.bytes()) +
           ", \"text\": " + json(c.text) + ", \"check_status\": " + json(c.check_status) +
           ", \"check_lines\": " + json(c.check_lines) + ", \"plays\": " + json(c.plays) +
           ", \"not_in_page\": " + json(c.not_in_page) + "}";
}
std::string json(const quit_case &c)
{
    static const char *const from[] = {"idle", "round", "won", "lost"};
    return "{\"name\": " + json(c.name) + ", \"from\": " + json(from[static_cast<int>(c.from)]) +
           ", \"escape\": " + json(c.escape) + ", \"not_in_page\": " + json(c.not_in_page) + "}";
}
std::string json(const held_key_case &c)
{
    return "{\"name\": " + json(c.name) + ", \"word\": " + json(c.word) +
           ", \"letter\": " + json(c.letter) + ", \"repeats\": " + json(c.repeats) + "}";
}
std::string json(const same_second_case &c)
{
    return "{\"name\": " + json(c.name) + ", \"words\": " + json(same_second_words(c)) +
           ", \"rounds\": " + json(c.rounds) + ", \"misses\": " + json(c.misses) + "}";
}
std::string json(const tap_round_case &c)
{
    return "{\"name\": " + json(c.name) + ", \"scale\": " + json(c.scale) +
           ", \"tap\": " + json(c.tap) + "}";
}
std::string json(const altgr_case &c)
{
    return "{\"name\": " + json(c.name) + ", \"letter\": " + json(c.letter) +
           ", \"word\": " + json(c.word) + ", \"plain_letters\": " + json(c.plain_letters) +
           ", \"key\": " + json(std::string(1, c.key)) + "}";
}

// Named entries of one kind, as a JSON object.
template <typename T>
std::string json_object(std::initializer_list<std::pair<const char *, T>> entries)
{
    std::string out = "{";
    for (const auto &[name, value] : entries)
        out += (out.size() > 1 ? ", " : "") + json(name) + ": " + json(value);
    return out + "}";
}

// A JSON array of the values.
template <typename T> std::string json_array(const T *first, std::size_t count)
{
    std::string out = "[";
    for (std::size_t i = 0; i < count; i++)
        out += (i ? ",\n    " : "\n    ") + json(first[i]);
    return out + "\n  ]";
}
template <typename T, std::size_t N> std::string json_array(const T (&values)[N])
{
    return json_array(values, N);
}
template <typename T> std::string json_array(const std::vector<T> &values)
{
    return json_array(values.data(), values.size());
}

// A text as the game's fonts draw it at its place: the area looked at, the
// text's colour, its ink ("1" a pixel of the text, "0" any other, row by row
// from the area's top left) and, where one is given, the colour of every
// other pixel of the area.
struct text_ink {
    rect area;
    std::uint32_t color;
    placed_text text;
    std::optional<std::uint32_t> rest = std::nullopt;
};
std::string json(const text_ink &t)
{
    std::string error;
    const std::vector<bool> ink = ink_of(t.area, {t.text}, error);
    if (!error.empty()) {
        std::cerr << "odgadnij-linux-reference: " << error << "\n";
        std::exit(1);
    }
    std::string mask;
    for (const bool inked : ink)
        mask += inked ? '1' : '0';
    return "{\"area\": " + json(t.area) + ", \"color\": " + json(t.color) +
           (t.rest ? ", \"rest\": " + json(*t.rest) : "") + ", \"ink\": \"" + mask + "\"}";
}

// The texts that the web tests look for: the outcomes' messages, the farewell
// alone on dark green, the end of a game's question and best rating, and the
// idle board's prompt.
std::string text_inks()
{
    return json_object<text_ink>(
        {{"WIN", {MESSAGE_BOX, green, {WIN_MESSAGE, MESSAGE}}},
         {"TIME_OUT", {MESSAGE_BOX, red, {TIME_OUT_MESSAGE, MESSAGE}}},
         {"FAREWELL", {AROUND_FAREWELL, dark_grey, {"...pa, pa", FAREWELL}, dark_green}},
         {"REPLAY_QUESTION", {TOP_BAND, dark_grey, {REPLAY_QUESTION, REPLAY_PROMPT}}},
         {"SPACE_TO_START", {TOP_BAND, dark_green, {SPACE_TO_START_TEXT, SPACE_TO_START}}},
         {"BEST_RATING", {RATING_LINE, dark_green, {RATINGS[0], RATING}}}});
}

// Each entry as the name it has in screen_places.h.
#define NAMED(name)                                                                                \
    {                                                                                              \
#name, name                                                                                \
    }

void print_places()
{
    rect stars[STAR_SLOTS], theme_tiles[CHOOSER_THEME_TILES], set_tiles[CHOOSER_SET_TILES];
    for (int n = 0; n < STAR_SLOTS; n++)
        stars[n] = star_slot(n);
    for (int n = 0; n < CHOOSER_THEME_TILES; n++)
        theme_tiles[n] = chooser_theme_tile(n);
    for (int n = 0; n < CHOOSER_SET_TILES; n++)
        set_tiles[n] = chooser_set_tile(n);
    std::cout << "{\n  \"rects\": "
              << json_object<rect>({NAMED(WINDOW),
                                    NAMED(BOARD_PICTURE),
                                    NAMED(BOARD_CONTENTS),
                                    NAMED(TOP_BAND),
                                    NAMED(WORD_AREA),
                                    NAMED(WORD_AREA_INNER),
                                    NAMED(STAR_ROW),
                                    NAMED(LETTER_BOX),
                                    NAMED(MESSAGE_BOX),
                                    NAMED(GALLOWS_AREA),
                                    NAMED(TOP_BAND_RIGHT),
                                    NAMED(WORD_COUNT_LINE),
                                    NAMED(RATING_LINE),
                                    NAMED(GALLOWS_STAGE_ABOVE_BASE),
                                    NAMED(SOUND_SIGN),
                                    NAMED(TIME_BAR_STRIP),
                                    NAMED(TIME_BAR),
                                    NAMED(TIME_BAR_LEFT),
                                    NAMED(TIME_BAR_LEFT_END),
                                    NAMED(TIME_BAR_RIGHT_END),
                                    NAMED(GALLOWS_BASE),
                                    NAMED(GALLOWS_STAGE),
                                    NAMED(END_PICTURE_LEFT),
                                    NAMED(END_PICTURE_UPPER),
                                    NAMED(AROUND_FAREWELL),
                                    NAMED(BANNER),
                                    NAMED(BANNER_ROWS),
                                    NAMED(INTRO_RULES_AREA),
                                    NAMED(CREDITS_ROWS),
                                    NAMED(LEFT_ARROW_BOX),
                                    NAMED(RIGHT_ARROW_BOX),
                                    NAMED(AROUND_POINTER_START),
                                    NAMED(POINTER_DRAWN_AT_START),
                                    NAMED(POINTER_DRAWN_ON_RIGHT_ARROW),
                                    NAMED(LEFT_ARROW_AROUND),
                                    NAMED(RIGHT_ARROW_AROUND),
                                    NAMED(SETTING),
                                    NAMED(NUMBER_AREA),
                                    NAMED(CHOOSER_ALL_TILE),
                                    NAMED(CHOOSER_TITLE_ROWS)})
              << ",\n  \"points\": "
              << json_object<point>({NAMED(ON_TOP_BAND), NAMED(OFF_BOARD_TOP_LEFT),
                                     NAMED(OFF_BOARD_BOTTOM_RIGHT), NAMED(GALLOWS_TOP_LEFT),
                                     NAMED(GALLOWS_BOTTOM_RIGHT), NAMED(GREEN_LAMP),
                                     NAMED(RED_LAMP), NAMED(POINTER_START), NAMED(ON_RIGHT_ARROW),
                                     NAMED(OFF_THE_ARROWS), NAMED(CHOOSER_OFF_TILES),
                                     NAMED(CHOOSER_CH_H_INSIDE), NAMED(CHOOSER_FOOD_INSIDE)})
              << ",\n  \"texts\": "
              << json_object<text_place>({NAMED(WORD_NUMBER),      NAMED(ROUND_PROMPT),
                                          NAMED(SPACE_TO_START),   NAMED(REPLAY_PROMPT),
                                          NAMED(WORD_COUNT),       NAMED(SHOWN_WORD),
                                          NAMED(RATING),           NAMED(TYPED_LETTER),
                                          NAMED(MESSAGE),          NAMED(ROUND_COUNTER),
                                          NAMED(FAREWELL),         NAMED(CREDITS_SHADOW),
                                          NAMED(CREDITS),          NAMED(INTRO_OLD_AS_THE_WORLD),
                                          NAMED(INTRO_WRITTEN_IN), NAMED(INTRO_RULES_1),
                                          NAMED(INTRO_RULES_2),    NAMED(INTRO_GOOD_LUCK),
                                          NAMED(INTRO_TIME_LINE),  NAMED(INTRO_PRESS_A_KEY),
                                          NAMED(TIME_LIMIT),       NAMED(CHOOSER_TITLE)})
              << ",\n  \"numbers\": "
              << json_object<int>({NAMED(TIME_BAR_COLUMNS), NAMED(TIME_BAR_NEVER_RED_X),
                                   NAMED(STAR_SLOTS), NAMED(CHOOSER_THEME_TILES),
                                   NAMED(CHOOSER_SET_TILES)})
              << ",\n  \"colors\": "
              << json_object<std::uint32_t>({NAMED(black), NAMED(grey), NAMED(dark_grey),
                                             NAMED(green), NAMED(dark_green), NAMED(red),
                                             NAMED(TILE_FACE), NAMED(TILE_FACE_TRIED)})
              << ",\n  \"star_slots\": " << json_array(stars)
              << ",\n  \"chooser_theme_tiles\": " << json_array(theme_tiles)
              << ",\n  \"chooser_set_tiles\": " << json_array(set_tiles)
              << ",\n  \"tiles\": " << json_array(ALPHABET_TILES)
              << ",\n  \"altgr_cases\": " << json_array(ALTGR_CASES) << ",\n  \"game\": "
              << json_object<std::string>(
                     {NAMED(WORD), NAMED(WORD_AT_START), NAMED(HIDDEN_LETTERS)})
              << ",\n  \"inks\": " << text_inks() << ",\n  \"scenarios\": {\n  \"words\": "
              << json_object<std::string>({NAMED(SHIPPED_WORD), NAMED(ASCII_WORD),
                                           NAMED(ASCII_HIDDEN), NAMED(ASCII_MISSES)})
              << ",\n  \"saved_lists\": " << json_array(saved_list_cases())
              << ",\n  \"quitting\": " << json_array(quit_cases())
              << ",\n  \"held_keys\": " << json_array(held_key_cases())
              << ",\n  \"same_second\": " << json_array(same_second_cases())
              << ",\n  \"tap_rounds\": " << json_array(tap_round_cases())
              << ",\n  \"tap_round_tiles\": " << json(tap_round_tiles()) << "\n  }\n}\n";
}

#undef NAMED

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::cerr << "usage: odgadnij-linux-reference FOLDER [GAME OPTION...]\n"
                     "       odgadnij-linux-reference --places\n";
        return 2;
    }
    if (std::string(argv[1]) == "--places") {
        print_places();
        return 0;
    }
    const std::string folder = argv[1];
    game_options options;
    options.args.assign(argv + 2, argv + argc);
    // A word list already in the folder is the one played.
    const std::string own_list = folder + "/wyrazy.txt";
    if (std::ifstream(own_list))
        options.words = copy_of(own_list);
    // The themes' list, as the page has it beside its word list.
    options.more_files.push_back(
        {"wyrazy-tematy.tsv", copy_of(source_path("data/wyrazy-tematy.tsv"))});
    game g(&shared_server(), options);
    if (!g.wait_for_intro(20s) || !g.wait_for_shown_pointer(POINTER_START, 10s)) {
        std::cerr << "odgadnij-linux-reference: no intro\n" << g.stderr_text();
        return 1;
    }
    // The alphabet's tiles come a pass of the intro's loop after the pointer.
    const bool touch =
        std::find(options.args.begin(), options.args.end(), "--touch") != options.args.end();
    if (touch && !g.wait_for_screen([](const screenshot &s) { return shows_tiles(s); }, 10s)) {
        std::cerr << "odgadnij-linux-reference: no tiles on the intro\n" << g.stderr_text();
        return 1;
    }
    if (!write_ppm(folder + "/intro.ppm", g.shot()))
        return 1;
    if (!g.key("Return") || !g.wait_for_screen(shows_space_to_start, 10s)) {
        std::cerr << "odgadnij-linux-reference: no board\n" << g.stderr_text();
        return 1;
    }
    return write_ppm(folder + "/board.ppm", g.shot()) ? 0 : 1;
}
