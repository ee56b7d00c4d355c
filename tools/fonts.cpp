// The game's two fonts: one-colour glyphs rendered by FreeType, laid out in
// the grid images and range script that Allegro's dat tool grabs as a FONT.
#include "generate.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace
{

// A range of code points and the name of its grid image.
struct char_range {
    int first, last;
    const char *image;
};

// Printable ASCII, Latin-1 and Latin Extended-A: every Polish letter.
constexpr char_range RANGES[] = {
    {0x20, 0x7E, "ascii"}, {0xA0, 0xFF, "latin1"}, {0x100, 0x17F, "latin_ext_a"}};

constexpr int GRID_WIDTH = 1024; // grid images wrap their rows here
constexpr int SEPARATOR = 255;   // the grabber's glyph separator index
constexpr int INK = 1;           // the one ink index: a mono font

// One rendered glyph: advance, ink offset from the pen and baseline, ink.
struct mono_glyph {
    int advance = 0, left = 0, top = 0, width = 0, rows = 0;
    std::vector<uint8_t> ink; // width * rows, 1 where set
};

// Renders one character as a one-bit FreeType bitmap.
mono_glyph render_glyph(const typeface &t, int cp)
{
    if (!FT_Get_Char_Index(t.face, cp))
        throw std::runtime_error("the font has no glyph for U+" + std::to_string(cp));
    if (FT_Load_Char(t.face, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO))
        throw std::runtime_error("FreeType cannot render U+" + std::to_string(cp));
    const FT_GlyphSlot g = t.face->glyph;
    mono_glyph m;
    m.advance = static_cast<int>((g->advance.x + 32) >> 6);
    m.left = g->bitmap_left;
    m.top = g->bitmap_top;
    m.width = static_cast<int>(g->bitmap.width);
    m.rows = static_cast<int>(g->bitmap.rows);
    for (int r = 0; r < m.rows; r++)
        for (int k = 0; k < m.width; k++)
            m.ink.push_back((g->bitmap.buffer[r * g->bitmap.pitch + k / 8] >> (7 - k % 8)) & 1);
    return m;
}

// The glyph's box: its advance, widened where ink would spill out.
int box_width(const mono_glyph &g, int tracking)
{
    return std::max({1, g.advance + tracking, std::max(g.left, 0) + g.width});
}

// The top left corners of the glyph boxes, filling rows left to right.
std::vector<std::pair<int, int>> lay_out(const std::vector<mono_glyph> &glyphs, int tracking,
                                         int cell_h)
{
    std::vector<std::pair<int, int>> at;
    int x = 0, y = 0;
    for (const mono_glyph &g : glyphs) {
        const int w = box_width(g, tracking);
        if (x + w + 2 > GRID_WIDTH) {
            x = 0;
            y += cell_h;
        }
        at.emplace_back(x, y);
        x += w + 1;
    }
    return at;
}

// Saves one range as a grid image: separator lines, empty boxes, ink.
void write_grid(const std::string &path, const std::vector<mono_glyph> &glyphs,
                const mono_font_info &info, int tracking)
{
    const int cell_h = info.height + 1;
    const std::vector<std::pair<int, int>> at = lay_out(glyphs, tracking, cell_h);
    BITMAP *bmp = create_bitmap_ex(8, GRID_WIDTH, at.back().second + cell_h + 1);
    clear_to_color(bmp, SEPARATOR);
    for (size_t k = 0; k < glyphs.size(); k++) {
        const mono_glyph &g = glyphs[k];
        const int x = at[k].first + 1, y = at[k].second + 1;
        rectfill(bmp, x, y, x + box_width(g, tracking) - 1, y + info.height - 1, 0);
        const int ox = x + std::max(g.left, 0), oy = y + info.baseline - g.top;
        for (int r = 0; r < g.rows; r++)
            for (int c = 0; c < g.width; c++)
                if (g.ink[r * g.width + c])
                    putpixel(bmp, ox + c, oy + r, INK);
    }
    PALETTE pal;
    for (RGB &c : pal)
        c = {0, 0, 0, 0};
    pal[INK] = {63, 63, 63, 0};
    pal[SEPARATOR] = {63, 0, 63, 0};
    const int failed = save_bitmap(path.c_str(), bmp, pal);
    destroy_bitmap(bmp);
    if (failed)
        throw std::runtime_error("cannot write " + path);
}

// Turns "_" into a blank as wide as an average small letter, with a gap on
// either side, so that a row of hidden letters can be counted.
void make_letter_blank(std::vector<mono_glyph> &ascii)
{
    int sum = 0;
    for (int cp = 'a'; cp <= 'z'; cp++)
        sum += ascii[cp - ' '].advance;
    mono_glyph &blank = ascii['_' - ' '];
    constexpr int GAP = 3;
    blank.advance = (sum + 13) / 26;
    blank.left = GAP;
    blank.width = blank.advance - 2 * GAP;
    blank.ink.assign(static_cast<size_t>(blank.width) * blank.rows, 1);
}

} // namespace

// Renders every range, sizes the line to the tallest ink, writes the script.
mono_font_info write_mono_font(const std::string &dir, const std::string &name, const typeface &t,
                               const mono_font_style &style)
{
    FT_Set_Pixel_Sizes(t.face, 0, style.pixel_size);
    FT_Set_Transform(t.face, nullptr, nullptr);
    std::vector<std::vector<mono_glyph>> ranges;
    int ascent = 0, descent = 0;
    for (const char_range &r : RANGES) {
        ranges.emplace_back();
        for (int cp = r.first; cp <= r.last; cp++) {
            ranges.back().push_back(render_glyph(t, cp));
            mono_glyph &g = ranges.back().back();
            if (cp == ' ' && style.space_width)
                g.advance = style.space_width - style.tracking;
            if (g.rows == 0)
                continue;
            ascent = std::max(ascent, g.top);
            descent = std::max(descent, g.rows - g.top);
        }
    }
    if (style.letter_blanks)
        make_letter_blank(ranges[0]);
    mono_font_info info;
    info.baseline = style.space_above + ascent;
    info.height = info.baseline + descent + style.space_below;
    std::ofstream script(dir + "/" + name + ".txt");
    for (size_t k = 0; k < ranges.size(); k++) {
        const std::string image = name + "_" + RANGES[k].image + ".bmp";
        write_grid(dir + "/" + image, ranges[k], info, style.tracking);
        script << image << " 0x" << std::hex << RANGES[k].first << " 0x" << RANGES[k].last
               << std::dec << "\n";
    }
    if (!script)
        throw std::runtime_error("cannot write the script of " + name);
    return info;
}
