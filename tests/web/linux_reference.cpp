// The Linux game's intro and idle board, for the web edition's tests to
// compare the page with, pixel for pixel:
//
//   odgadnij-linux-reference FOLDER [GAME OPTION...]
//
// runs the Linux game with the options on a private Xvfb, in a folder with
// the one-word list "pszczoła", the repository's asset pack and themes' list,
// and writes
// FOLDER/intro.ppm (once the intro is whole and the pointer shown on it) and
// FOLDER/board.ppm (the idle board after Return).  Exit status 0 when both
// were written.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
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

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::cerr << "usage: odgadnij-linux-reference FOLDER [GAME OPTION...]\n";
        return 2;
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
    if (!write_ppm(g.shot(), folder + "/intro.ppm"))
        return 1;
    if (!g.key("Return") || !g.wait_for_screen(shows_space_to_start, 10s)) {
        std::cerr << "odgadnij-linux-reference: no board\n" << g.stderr_text();
        return 1;
    }
    return write_ppm(g.shot(), folder + "/board.ppm") ? 0 : 1;
}
