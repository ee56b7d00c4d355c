// The program's icon: a little gallows and a letter tile with "ą" on a
// rounded green square, written as a 128 by 128 RGBA PNG (and larger for the
// web page), and padded on a full square for the launchers that mask icons
// to their own shape.
#include <zlib.h>

#include <fstream>
#include <stdexcept>

#include "board.h"
#include "display.h"
#include "generate.h"
#include "pack.h"

namespace
{

constexpr int BASE_SIZE = 128; // the desktop icon's size, which the shapes are drawn in
constexpr int EDGE = 0x2F8A3C; // the square's rim, what its edges blend with
// What a maskable icon fills its whole square with: the page's own green.
constexpr int MASKABLE_PLATE = 0x005500;

// Appends a big-endian 32-bit number.
void put_be32(std::string &out, uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(static_cast<char>((v >> s) & 0xFF));
}

// Appends one PNG chunk with its length and checksum.
void put_chunk(std::string &out, const char *type, const std::string &data)
{
    put_be32(out, static_cast<uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    put_be32(out, static_cast<uint32_t>(
                      crc32(0, reinterpret_cast<const Bytef *>(body.data()), body.size())));
}

// Writes RGBA pixels as a PNG: no filtering, zlib at its best compression.
void write_png(const std::string &path, const std::vector<uint8_t> &rgba, int w, int h)
{
    std::string raw;
    for (int y = 0; y < h; y++) {
        raw.push_back(0);
        raw.append(reinterpret_cast<const char *>(&rgba[static_cast<size_t>(y) * w * 4]), w * 4);
    }
    uLongf packed_size = compressBound(raw.size());
    std::string packed(packed_size, '\0');
    if (compress2(reinterpret_cast<Bytef *>(packed.data()), &packed_size,
                  reinterpret_cast<const Bytef *>(raw.data()), raw.size(), 9) != Z_OK)
        throw std::runtime_error("zlib failed on the icon");
    packed.resize(packed_size);
    std::string header;
    put_be32(header, w);
    put_be32(header, h);
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA, no interlace
    std::string png("\x89PNG\r\n\x1a\n", 8);
    put_chunk(png, "IHDR", header);
    put_chunk(png, "IDAT", packed);
    put_chunk(png, "IEND", "");
    std::ofstream f(path, std::ios::binary);
    f << png;
    if (!f)
        throw std::runtime_error("cannot write " + path);
}

// The rounded square, the gallows and the tile, drawn finely: in a square
// of BASE_SIZE units, k pixels to the unit.
void draw_icon_shapes(fine_canvas &c, double k)
{
    fine_round_rect(c, 2 * k, 2 * k, 126 * k, 126 * k, 24 * k, 0x4E2F14);
    fine_round_rect(c, 4 * k, 4 * k, 124 * k, 124 * k, 22 * k, 0xC99257);
    fine_round_rect(c, 10 * k, 10 * k, 118 * k, 118 * k, 17 * k, EDGE);
    fine_gradient(c, 14 * k, 11 * k, 114 * k, 117 * k, 0x55B55C, EDGE);
    fine_gradient(c, 11 * k, 16 * k, 117 * k, 112 * k, 0x55B55C, EDGE);
    fine_round_rect(c, 16 * k, 96 * k, 70 * k, 108 * k, 5 * k, 0x2E6B1F);
    fine_round_rect(c, 17 * k, 96 * k, 69 * k, 103 * k, 4 * k, 0x7CC242);
    for (const auto &p : {std::pair<point, point>{{32, 100}, {32, 24}},
                          {{26, 26}, {82, 26}},
                          {{33, 48}, {54, 27}}}) {
        fine_line(c, p.first.x * k, p.first.y * k, p.second.x * k, p.second.y * k, 9 * k, 0x3E2415);
        fine_line(c, p.first.x * k, p.first.y * k, p.second.x * k, p.second.y * k, 6.5 * k,
                  0xB9804A);
    }
    fine_line(c, 74 * k, 28 * k, 74 * k, 52 * k, 4.5 * k, 0x3E2415);
    fine_line(c, 74 * k, 28 * k, 74 * k, 52 * k, 2.5 * k, 0xE3C27D);
    fine_polygon(c, round_rect_points(89.5 * k, 82 * k, 50 * k, 54 * k, 10 * k, -8), 0x202020);
    fine_polygon(c, round_rect_points(88 * k, 79 * k, 50 * k, 54 * k, 10 * k, -8), 0xC56A00);
    fine_polygon(c, round_rect_points(88 * k, 77.8 * k, 46.5 * k, 50.5 * k, 9 * k, -8), 0xFB8C00);
}

// The icon's RGBA pixels, size a side.
std::vector<uint8_t> icon_pixels(const typeface &face, int size)
{
    const double k = static_cast<double>(size) / BASE_SIZE;
    fine_canvas c = fine_create(size, size, color_mask);
    draw_icon_shapes(c, k);
    std::vector<uint8_t> rgba = fine_resolve_rgba(c);
    BITMAP *colours = create_bitmap_ex(24, size, size);
    fine_resolve(c, colours, 0, 0, EDGE);
    fine_destroy(c);
    draw_text(colours, face, static_cast<int>(44 * k + 0.5), 73 * k, 95 * k, 0xFFFFFF, "ą", -8);
    for (int y = 0; y < size; y++) {
        for (int x = 0; x < size; x++) {
            const int p = getpixel(colours, x, y);
            uint8_t *px = &rgba[(static_cast<size_t>(y) * size + x) * 4];
            px[0] = static_cast<uint8_t>(p >> 16);
            px[1] = static_cast<uint8_t>(p >> 8);
            px[2] = static_cast<uint8_t>(p);
        }
    }
    destroy_bitmap(colours);
    return rgba;
}

} // namespace

// Draws the icon size pixels a side and writes it to path.
void write_icon(const std::string &path, const typeface &face, int size)
{
    write_png(path, icon_pixels(face, size), size, size);
}

void write_maskable_icon(const std::string &path, const typeface &face, int size)
{
    // The safe zone is the middle circle of 80 % of the side: the square's
    // corners, 62 % of the side wide, stay inside it but for their rounding.
    const int inner = static_cast<int>(size * 0.62 + 0.5), at = (size - inner) / 2;
    const std::vector<uint8_t> icon = icon_pixels(face, inner);
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
    for (size_t p = 0; p < rgba.size(); p += 4) {
        rgba[p] = (MASKABLE_PLATE >> 16) & 0xFF;
        rgba[p + 1] = (MASKABLE_PLATE >> 8) & 0xFF;
        rgba[p + 2] = MASKABLE_PLATE & 0xFF;
        rgba[p + 3] = 0xFF;
    }
    for (int y = 0; y < inner; y++) {
        for (int x = 0; x < inner; x++) {
            const uint8_t *from = &icon[(static_cast<size_t>(y) * inner + x) * 4];
            uint8_t *to = &rgba[(static_cast<size_t>(y + at) * size + x + at) * 4];
            for (int i = 0; i < 3; i++)
                to[i] =
                    static_cast<uint8_t>((from[i] * from[3] + to[i] * (255 - from[3]) + 127) / 255);
        }
    }
    write_png(path, rgba, size, size);
}
