// make_assets: draws, synthesises and renders every asset of the game and
// packs them, in the order the game takes them, into elementy.dat.
//
//   make_assets OUT_DIR FONT.ttf [DAT]
//
// Writes OUT_DIR/elementy.dat, OUT_DIR/odgadnij.png and the web page's
// icons OUT_DIR/odgadnij-192.png and -512.png (and their maskable
// odgadnij-maskable-192.png and -512.png); the files the pack is
// made from stay in OUT_DIR/parts.  The output depends only on the sources:
// no clock, no unseeded randomness, and dat strips its time stamps (-s1).
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "board.h"
#include "display.h"
#include "generate.h"
#include "pack.h"

namespace
{

// The web page's icons, pixels a side: the sizes its manifest names.
constexpr int WEB_ICON_SIZES[] = {192, 512};

// The small font carries every ordinary text; its ink must fit the 22 rows
// of the message box, and its spaces the gap for the intro's arrows.  The
// large one shows the word, whose hidden letters are blanks one can count,
// and the typed letter, placed low enough to sit in the letter box.
constexpr mono_font_style SMALL_FONT{18, 1, 0, 1, 9, false};
constexpr mono_font_style LARGE_FONT{40, 9, 2, 1, 0, true};

// Brings up the library without a display, with the game's pixel layout.
void start_library()
{
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        throw std::runtime_error("Allegro will not start");
    // Without a graphics driver the library defaults to blue in the high byte;
    // the game's literal colours are 0xRRGGBB, so draw and save the same way.
    _rgb_r_shift_24 = 16;
    _rgb_g_shift_24 = 8;
    _rgb_b_shift_24 = 0;
    set_color_depth(24);
    set_color_conversion(COLORCONV_NONE);
}

// Creates a directory unless it is there already.
void make_dir(const std::string &path)
{
    if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST)
        throw std::runtime_error("cannot create " + path);
}

// The absolute form of an existing directory, since dat runs elsewhere.
std::string absolute_dir(const std::string &path)
{
    char *real = realpath(path.c_str(), nullptr);
    if (!real)
        throw std::runtime_error("cannot resolve " + path);
    const std::string out = real;
    std::free(real);
    return out;
}

// Draws every picture of the sprite sheet and saves it as a 24-bit BMP.
void write_sheet(const std::string &path, const typeface &face)
{
    BITMAP *sheet = create_bitmap_ex(24, SHEET_MIN_WIDTH, SHEET_MIN_HEIGHT);
    clear_to_color(sheet, color_mask);
    draw_board_picture(sheet, face);
    draw_gallows_stages(sheet);
    draw_star(sheet);
    draw_banner(sheet, face);
    draw_end_pictures(sheet, face);
    const int failed = save_bitmap(path.c_str(), sheet, nullptr);
    destroy_bitmap(sheet);
    if (failed)
        throw std::runtime_error("cannot write " + path);
}

// Runs dat in dir with the given arguments; its chatter goes to /dev/null.
void run_dat(const std::string &dat, const std::string &dir, std::vector<std::string> args)
{
    args.insert(args.begin(), dat);
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::fflush(stdout); // or the child would repeat our buffered output
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0 || !freopen("/dev/null", "w", stdout))
            _exit(127);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        throw std::runtime_error(dat + " failed on " + args.back());
}

// Adds one object per dat call, keeping the order of addition (-n0 each time).
void pack(const std::string &dat, const std::string &parts, const std::string &pack_path,
          const std::vector<std::string> &sounds)
{
    std::remove(pack_path.c_str());
    auto add = [&](const char *type, const std::string &file) {
        run_dat(dat, parts, {"-n0", "-s1", "-c2", pack_path, "-a", "-t", type, file});
    };
    add("BMP", "sheet.bmp");
    for (const std::string &s : sounds)
        add("SAMP", s);
    add("FONT", "font.txt");
    add("FONT", "font_large.txt");
}

// Reports a font's line so that the build log shows the sizes in use.
void describe(const char *name, const mono_font_style &style, const mono_font_info &info)
{
    std::printf("%s: %d px, line height %d, baseline %d\n", name, style.pixel_size, info.height,
                info.baseline);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s OUT_DIR FONT.ttf [DAT]\n", argv[0]);
        return 2;
    }
    try {
        const std::string out = argv[1], parts = out + "/parts";
        const std::string dat = argc > 3 ? argv[3] : "dat";
        start_library();
        make_dir(out);
        make_dir(parts);
        typeface face = open_typeface(argv[2]);
        write_sheet(parts + "/sheet.bmp", face);
        const std::vector<std::string> sounds = write_sounds(parts);
        describe("font", SMALL_FONT, write_mono_font(parts, "font", face, SMALL_FONT));
        describe("font_large", LARGE_FONT, write_mono_font(parts, "font_large", face, LARGE_FONT));
        write_icon(out + "/odgadnij.png", face, 128);
        for (int size : WEB_ICON_SIZES) {
            write_icon(out + "/odgadnij-" + std::to_string(size) + ".png", face, size);
            write_maskable_icon(out + "/odgadnij-maskable-" + std::to_string(size) + ".png", face,
                                size);
        }
        close_typeface(face);
        pack(dat, parts, absolute_dir(out) + "/" + ASSET_FILE, sounds);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "make_assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
