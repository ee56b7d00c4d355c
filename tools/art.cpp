// Drawing helpers: the fine canvas, its shapes and antialiased text.
#include "art.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "board.h"
#include "display.h"
#include "pack.h"

namespace
{

// Scales a sheet coordinate to the fine grid.
int to_fine(double v) { return static_cast<int>(std::lround(v * FINE)); }

// One channel of a 0xRRGGBB colour.
int channel(int col, int shift) { return (col >> shift) & 0xFF; }

// Blends coverage a (0 to 255) of colour col into pixel (x, y) of dst.
void blend_pixel(BITMAP *dst, int x, int y, int col, int a)
{
    if (x < 0 || y < 0 || x >= dst->w || y >= dst->h || a <= 0)
        return;
    int under = _getpixel24(dst, x, y);
    if (under == color_mask)
        under = col;
    _putpixel24(dst, x, y, mix(under, col, a / 255.0));
}

} // namespace

// Packs three channels into 0xRRGGBB.
int rgb(int r, int g, int b)
{
    auto clamp = [](int v) { return std::min(255, std::max(0, v)); };
    return (clamp(r) << 16) | (clamp(g) << 8) | clamp(b);
}

// Linear blend of two colours.
int mix(int from, int to, double t)
{
    auto one = [&](int shift) {
        return static_cast<int>(
            std::lround(channel(from, shift) * (1 - t) + channel(to, shift) * t));
    };
    return rgb(one(16), one(8), one(0));
}

// Darkens towards black or lightens towards white.
int shade(int colour, double factor)
{
    if (factor <= 1)
        return mix(0x000000, colour, factor);
    return mix(colour, 0xFFFFFF, factor - 1);
}

// A canvas FINE times larger than w by h, filled with one colour.
fine_canvas fine_create(int w, int h, int fill)
{
    fine_canvas c;
    c.w = w;
    c.h = h;
    c.bmp = create_bitmap_ex(24, w * FINE, h * FINE);
    if (!c.bmp)
        throw std::runtime_error("out of memory for a canvas");
    clear_to_color(c.bmp, fill);
    return c;
}

// Frees the canvas bitmap.
void fine_destroy(fine_canvas &c)
{
    destroy_bitmap(c.bmp);
    c.bmp = nullptr;
}

namespace
{

// The subpixels behind one sheet pixel: how many are not mask, and their sum.
struct subpixels {
    int sum[3] = {0, 0, 0};
    int solid = 0;
};
// Sums the subpixels of sheet pixel (i, j) that are not mask.
subpixels gather(const fine_canvas &c, int i, int j)
{
    subpixels s;
    for (int v = 0; v < FINE; v++) {
        for (int u = 0; u < FINE; u++) {
            const int p = _getpixel24(c.bmp, i * FINE + u, j * FINE + v);
            if (p == color_mask)
                continue;
            s.solid++;
            s.sum[0] += channel(p, 16);
            s.sum[1] += channel(p, 8);
            s.sum[2] += channel(p, 0);
        }
    }
    return s;
}

} // namespace

// Box-filters the fine canvas down onto dst.
void fine_resolve(const fine_canvas &c, BITMAP *dst, int x, int y, int background)
{
    constexpr int n = FINE * FINE;
    for (int j = 0; j < c.h; j++) {
        for (int i = 0; i < c.w; i++) {
            const subpixels s = gather(c, i, j);
            auto average = [&](int k, int shift) {
                return (s.sum[k] + (n - s.solid) * channel(background, shift) + n / 2) / n;
            };
            putpixel(dst, x + i, y + j,
                     s.solid ? rgb(average(0, 16), average(1, 8), average(2, 0)) : color_mask);
        }
    }
}

// Box-filters the fine canvas into RGBA bytes with coverage as alpha.
std::vector<uint8_t> fine_resolve_rgba(const fine_canvas &c)
{
    constexpr int n = FINE * FINE;
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(c.w) * c.h * 4);
    for (int j = 0; j < c.h; j++) {
        for (int i = 0; i < c.w; i++) {
            const subpixels s = gather(c, i, j);
            for (int k = 0; k < 3; k++)
                out.push_back(
                    static_cast<uint8_t>(s.solid ? (s.sum[k] + s.solid / 2) / s.solid : 0));
            out.push_back(static_cast<uint8_t>((s.solid * 255 + n / 2) / n));
        }
    }
    return out;
}

// Fills [x1, x2) x [y1, y2).
void fine_rect(fine_canvas &c, double x1, double y1, double x2, double y2, int col)
{
    rectfill(c.bmp, to_fine(x1), to_fine(y1), to_fine(x2) - 1, to_fine(y2) - 1, col);
}

// Fills a rectangle whose colour runs from top to bottom.
void fine_gradient(fine_canvas &c, double x1, double y1, double x2, double y2, int top, int bottom)
{
    int fy1 = to_fine(y1), fy2 = to_fine(y2) - 1;
    for (int fy = fy1; fy <= fy2; fy++) {
        double t = fy2 > fy1 ? double(fy - fy1) / (fy2 - fy1) : 0;
        hline(c.bmp, to_fine(x1), fy, to_fine(x2) - 1, mix(top, bottom, t));
    }
}

// Fills a rectangle with rounded corners of radius r.
void fine_round_rect(fine_canvas &c, double x1, double y1, double x2, double y2, double r, int col)
{
    fine_polygon(c, round_rect_points((x1 + x2) / 2, (y1 + y2) / 2, x2 - x1, y2 - y1, r, 0), col);
}

// Fills a circle.
void fine_circle(fine_canvas &c, double cx, double cy, double r, int col)
{
    fine_ellipse(c, cx, cy, r, r, col);
}

// Fills an ellipse with axes along x and y.
void fine_ellipse(fine_canvas &c, double cx, double cy, double rx, double ry, int col)
{
    std::vector<point> pts;
    const int steps = std::max(24, static_cast<int>(std::max(rx, ry) * 2.5));
    for (int k = 0; k < steps; k++) {
        double a = 2 * PI * k / steps;
        pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    fine_polygon(c, pts, col);
}

// Fills a polygon given by its corners.
void fine_polygon(fine_canvas &c, const std::vector<point> &pts, int col)
{
    std::vector<int> xy;
    for (const point &p : pts) {
        xy.push_back(to_fine(p.x));
        xy.push_back(to_fine(p.y));
    }
    polygon(c.bmp, static_cast<int>(pts.size()), xy.data(), col);
}

// A stroke of the given width with round ends.
void fine_line(fine_canvas &c, double x1, double y1, double x2, double y2, double width, int col)
{
    double dx = x2 - x1, dy = y2 - y1;
    double len = std::hypot(dx, dy);
    double h = width / 2;
    if (len > 0) {
        double nx = -dy / len * h, ny = dx / len * h;
        fine_polygon(
            c, {{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}},
            col);
    }
    fine_circle(c, x1, y1, h, col);
    fine_circle(c, x2, y2, h, col);
}

// A stroked arc; angles in degrees, clockwise on screen from the x axis.
void fine_arc(fine_canvas &c, double cx, double cy, double r, double from_deg, double to_deg,
              double width, int col)
{
    const int steps = std::max(6, static_cast<int>(std::fabs(to_deg - from_deg) / 8));
    for (int k = 0; k < steps; k++) {
        double a0 = (from_deg + (to_deg - from_deg) * k / steps) * PI / 180;
        double a1 = (from_deg + (to_deg - from_deg) * (k + 1) / steps) * PI / 180;
        fine_line(c, cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1),
                  cy + r * std::sin(a1), width, col);
    }
}

// Corners of a five-pointed star with one point up.
std::vector<point> star_points(double cx, double cy, double outer, double inner)
{
    std::vector<point> pts;
    for (int k = 0; k < 10; k++) {
        double a = -PI / 2 + k * PI / 5;
        double r = k % 2 ? inner : outer;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

// Outline of a rounded rectangle centred on (cx, cy), turned by angle.
std::vector<point> round_rect_points(double cx, double cy, double w, double h, double r,
                                     double angle_deg)
{
    r = std::min(r, std::min(w, h) / 2);
    const double corner[4][2] = {{w / 2 - r, h / 2 - r},
                                 {-(w / 2 - r), h / 2 - r},
                                 {-(w / 2 - r), -(h / 2 - r)},
                                 {w / 2 - r, -(h / 2 - r)}};
    const double turn = angle_deg * PI / 180;
    std::vector<point> pts;
    for (int k = 0; k < 4; k++) {
        for (int s = 0; s <= 8; s++) {
            double a = (k * 90 + s * 90.0 / 8) * PI / 180;
            double px = corner[k][0] + r * std::cos(a);
            double py = corner[k][1] + r * std::sin(a);
            pts.push_back({cx + px * std::cos(turn) + py * std::sin(turn),
                           cy - px * std::sin(turn) + py * std::cos(turn)});
        }
    }
    return pts;
}

// Opens a TrueType file with FreeType.
typeface open_typeface(const std::string &path)
{
    typeface t;
    if (FT_Init_FreeType(&t.lib))
        throw std::runtime_error("FreeType will not start");
    if (FT_New_Face(t.lib, path.c_str(), 0, &t.face))
        throw std::runtime_error("cannot open the font " + path);
    return t;
}

// Releases the face and the library.
void close_typeface(typeface &t)
{
    FT_Done_Face(t.face);
    FT_Done_FreeType(t.lib);
    t.face = nullptr;
    t.lib = nullptr;
}

// Decodes UTF-8; the texts here are our own and well formed.
std::u32string utf8_to_u32(const std::string &s)
{
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t cp = extra ? b & (0x3F >> extra) : b;
        for (int k = 1; k <= extra && i + k < s.size(); k++)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += 1 + extra;
    }
    return out;
}

// The hinted width of a text in pixels.
int text_advance(const typeface &t, int px, const std::string &text)
{
    FT_Set_Pixel_Sizes(t.face, 0, px);
    FT_Set_Transform(t.face, nullptr, nullptr);
    long width = 0;
    for (char32_t ch : utf8_to_u32(text)) {
        if (FT_Load_Char(t.face, ch, FT_LOAD_DEFAULT))
            continue;
        width += t.face->glyph->advance.x;
    }
    return static_cast<int>((width + 32) >> 6);
}

// Renders each glyph antialiased and blends it into dst.
void draw_text(BITMAP *dst, const typeface &t, int px, double x, double baseline, int col,
               const std::string &text, double angle_deg)
{
    FT_Set_Pixel_Sizes(t.face, 0, px);
    const double a = angle_deg * PI / 180;
    FT_Matrix m;
    m.xx = static_cast<FT_Fixed>(std::cos(a) * 0x10000);
    m.xy = static_cast<FT_Fixed>(-std::sin(a) * 0x10000);
    m.yx = static_cast<FT_Fixed>(std::sin(a) * 0x10000);
    m.yy = static_cast<FT_Fixed>(std::cos(a) * 0x10000);
    const int ox = static_cast<int>(std::floor(x)), oy = static_cast<int>(std::floor(baseline));
    FT_Vector pen{static_cast<FT_Pos>((x - ox) * 64), static_cast<FT_Pos>(-(baseline - oy) * 64)};
    for (char32_t ch : utf8_to_u32(text)) {
        FT_Set_Transform(t.face, &m, &pen);
        if (FT_Load_Char(t.face, ch, FT_LOAD_RENDER))
            continue;
        const FT_GlyphSlot g = t.face->glyph;
        const FT_Bitmap &b = g->bitmap;
        for (unsigned r = 0; r < b.rows; r++)
            for (unsigned k = 0; k < b.width; k++)
                blend_pixel(dst, ox + g->bitmap_left + static_cast<int>(k),
                            oy - g->bitmap_top + static_cast<int>(r), col,
                            b.buffer[r * b.pitch + k]);
        pen.x += g->advance.x;
        pen.y += g->advance.y;
    }
    FT_Set_Transform(t.face, nullptr, nullptr);
}

// Draws a text centred on cx.
void draw_text_centre(BITMAP *dst, const typeface &t, int px, double cx, double baseline, int col,
                      const std::string &text)
{
    draw_text(dst, t, px, cx - text_advance(t, px, text) / 2.0, baseline, col, text);
}
