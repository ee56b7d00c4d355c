// The Linux game's intro and idle board, for the web edition's tests to
// compare the page with, pixel for pixel:
//
//   odgadnij-linux-reference FOLDER [GAME OPTION...]
//   odgadnij-linux-reference --places
//
// runs the Linux game with the options on a private Xvfb, in a folder with
// the one-word list "pszczoła", the repository's asset pack and themes' list,
// and writes
// FOLDER/intro.ppm (once the intro is whole, the pointer shown on it and,
// with --touch, the alphabet's tiles beside it) and
// FOLDER/board.ppm (the idle board after Return).  Exit status 0 when both
// were written.
//
// With --places it prints, as JSON, what the desktop tests know of the screen
// and of the one-word game (screen_places.h, play.h): the places, the
// colours, the alphabet's tiles and "pszczoła"'s letters, so that the web
// tests look where the desktop tests look.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"
#include "play.h"

using namespace e2e;

namespace
{

// The shot as a binary PPM.
bool write_ppm(const screenshot &s, const std::string &path)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << s.width() << " " << s.height() << "\n255\n";
    for (int y = 0; y < s.height(); y++)
        for (int x = 0; x < s.width(); x++) {
            const std::uint32_t c = s.pixel(x, y);
            const char rgb[3] = {static_cast<char>(c >> 16), static_cast<char>(c >> 8),
                                 static_cast<char>(c)};
            out.write(rgb, 3);
        }
    return static_cast<bool>(out);
}

// JSON of the shared tables.
std::string json(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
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

// Named entries of one kind, as a JSON object.
template <typename T>
std::string json_object(std::initializer_list<std::pair<const char *, T>> entries)
{
    std::string out = "{";
    for (const auto &[name, value] : entries)
        out += (out.size() > 1 ? ", " : "") + json(name) + ": " + json(value);
    return out + "}";
}

void print_places()
{
    std::string tiles;
    for (const tile_place &t : ALPHABET_TILES) {
        tiles += (tiles.empty() ? "" : ",\n    ") + std::string("{\"letter\": ") + json(t.letter) +
                 ", \"box\": " + json(t.box) + ", \"face\": " + json(tile_face(t.box)) + "}";
    }
    std::cout << "{\n  \"rects\": "
              << json_object<rect>({{"WINDOW", WINDOW},
                                    {"TOP_BAND", TOP_BAND},
                                    {"MESSAGE_BOX", MESSAGE_BOX},
                                    {"LETTER_BOX", LETTER_BOX},
                                    {"TIME_BAR_STRIP", TIME_BAR_STRIP},
                                    {"TIME_BAR_LEFT", TIME_BAR_LEFT},
                                    {"NUMBER_AREA", NUMBER_AREA},
                                    {"AROUND_FAREWELL", AROUND_FAREWELL}})
              << ",\n  \"points\": "
              << json_object<point>({{"OFF_BOARD_TOP_LEFT", OFF_BOARD_TOP_LEFT},
                                     {"ON_TOP_BAND", ON_TOP_BAND},
                                     {"OFF_THE_ARROWS", OFF_THE_ARROWS},
                                     {"GREEN_LAMP", GREEN_LAMP},
                                     {"RED_LAMP", RED_LAMP}})
              << ",\n  \"colors\": "
              << json_object<std::uint32_t>({{"black", black},
                                             {"grey", grey},
                                             {"dark_grey", dark_grey},
                                             {"green", green},
                                             {"dark_green", dark_green},
                                             {"red", red},
                                             {"TILE_FACE", TILE_FACE},
                                             {"TILE_FACE_TRIED", TILE_FACE_TRIED}})
              << ",\n  \"tiles\": [\n    " << tiles << "\n  ],\n  \"game\": "
              << json_object<std::string>({{"WORD", WORD},
                                           {"WORD_AT_START", WORD_AT_START},
                                           {"HIDDEN_LETTERS", HIDDEN_LETTERS}})
              << "\n}\n";
}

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
    if (!write_ppm(g.shot(), folder + "/intro.ppm"))
        return 1;
    if (!g.key("Return") || !g.wait_for_screen(shows_space_to_start, 10s)) {
        std::cerr << "odgadnij-linux-reference: no board\n" << g.stderr_text();
        return 1;
    }
    return write_ppm(g.shot(), folder + "/board.ppm") ? 0 : 1;
}
