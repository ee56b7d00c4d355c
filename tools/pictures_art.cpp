// The smaller pictures of the sheet: the star, the intro banner with the
// game's name on letter tiles, and the two pictures of a won game.
#include <cmath>
#include <string>

#include "board.h"
#include "display.h"
#include "generate.h"
#include "pack.h"

namespace
{

constexpr int GOLD = 0xFFC21A, GOLD_LIGHT = 0xFFE58A, GOLD_DARK = 0xC77C00, GOLD_LINE = 0x7A4300;
constexpr double DEG = PI / 180;

// The letter tiles of the banner: one colour and one tilt per letter.
constexpr int TILE_COLOURS[] = {0xE53935, 0xFB8C00, 0xF9A825, 0x43A047,
                                0x00ACC1, 0x1E88E5, 0x5E35B1, 0xD81B60};
constexpr double TILE_TILT[] = {-6, 4, -3, 5, -5, 3, -4, 6};
constexpr double TILE_LIFT[] = {1, -2, 2, -1, 2, -2, 1, -1};

// A gold five-pointed star with a dark rim and a light upper half.
void gold_star(fine_canvas &c, double cx, double cy, double r)
{
    fine_polygon(c, star_points(cx, cy, r, r * 0.45), GOLD_LINE);
    fine_polygon(c, star_points(cx, cy + r * 0.02, r * 0.84, r * 0.38), GOLD_DARK);
    fine_polygon(c, star_points(cx, cy - r * 0.04, r * 0.78, r * 0.35), GOLD);
    fine_polygon(c,
                 {{cx, cy - r * 0.7},
                  {cx - r * 0.2, cy - r * 0.2},
                  {cx - r * 0.62, cy - r * 0.2},
                  {cx - r * 0.1, cy + r * 0.05}},
                 GOLD_LIGHT);
}

// A four-pointed twinkle.
void twinkle(fine_canvas &c, double cx, double cy, double r, int col)
{
    fine_polygon(c,
                 {{cx, cy - r},
                  {cx + r * 0.22, cy - r * 0.22},
                  {cx + r, cy},
                  {cx + r * 0.22, cy + r * 0.22},
                  {cx, cy + r},
                  {cx - r * 0.22, cy + r * 0.22},
                  {cx - r, cy},
                  {cx - r * 0.22, cy - r * 0.22}},
                 col);
}

// Turns (dx, dy) by the angle, counter-clockwise on the screen.
point turned(double dx, double dy, double angle_deg)
{
    const double a = angle_deg * DEG;
    return {dx * std::cos(a) + dy * std::sin(a), -dx * std::sin(a) + dy * std::cos(a)};
}

// Where tile k of the banner stands.
point tile_centre(int k)
{
    return {SHEET_BANNER.w / 2.0 + (k - 3.5) * 52.5, SHEET_BANNER.h / 2.0 + TILE_LIFT[k]};
}

// One banner tile: a shadow, a darker edge, the face and a gloss.
void banner_tile(fine_canvas &c, int k)
{
    const point p = tile_centre(k);
    const double tilt = TILE_TILT[k];
    fine_polygon(c, round_rect_points(p.x + 1.5, p.y + 3, 46, 52, 9, tilt), 0x202020);
    fine_polygon(c, round_rect_points(p.x, p.y, 46, 52, 9, tilt), shade(TILE_COLOURS[k], 0.7));
    fine_polygon(c, round_rect_points(p.x, p.y - 1.2, 43, 48.5, 8, tilt), TILE_COLOURS[k]);
    const point g = turned(0, -13, tilt);
    fine_polygon(c, round_rect_points(p.x + g.x, p.y + g.y, 37, 18, 7, tilt),
                 shade(TILE_COLOURS[k], 1.18));
}

// The game's name, one letter on each tile, turned with its tile.
void banner_letters(BITMAP *sheet, const typeface &face)
{
    const std::string name[] = {"o", "d", "g", "a", "d", "n", "i", "j"};
    constexpr int PX = 40;
    for (int k = 0; k < 8; k++) {
        const point p = tile_centre(k);
        const double w = text_advance(face, PX, name[k]);
        const point o = turned(-w / 2, PX * 0.3, TILE_TILT[k]);
        const double x = SHEET_BANNER.x + p.x + o.x, y = SHEET_BANNER.y + p.y + o.y - 1;
        draw_text(sheet, face, PX, x + 1.5, y + 2, shade(TILE_COLOURS[k], 0.45), name[k],
                  TILE_TILT[k]);
        draw_text(sheet, face, PX, x, y, 0xFFFFFF, name[k], TILE_TILT[k]);
    }
}

// The ribbon's folded tails and its band, shaped for "BRAWO!".
void ribbon(fine_canvas &c)
{
    constexpr int RED = 0xE53935, RED_DARK = 0xA51C1C, RED_LINE = 0x6B0F0F;
    constexpr double LEFT = 48, RIGHT = 452, TOP = 4, BOTTOM = 40, FOLD = 20;
    for (int side : {-1, 1}) {
        const double end = side < 0 ? LEFT : RIGHT, in = end - side * FOLD;
        const double out = 250 + side * 236;
        fine_polygon(c, {{out, 13}, {in, 13}, {in, 48}, {out, 48}, {out - side * 16, 30.5}},
                     RED_LINE);
        fine_polygon(c,
                     {{out - side * 1.5, 14.2},
                      {in, 14.2},
                      {in, 46.8},
                      {out - side * 1.5, 46.8},
                      {out - side * 14.2, 30.5}},
                     RED_DARK);
        fine_polygon(c, {{end, BOTTOM}, {in, BOTTOM}, {in, 48}}, RED_LINE);
    }
    fine_round_rect(c, LEFT, TOP, RIGHT, BOTTOM + 1, 2, RED_LINE);
    fine_rect(c, LEFT + 1, TOP + 1, RIGHT - 1, BOTTOM, RED);
    fine_rect(c, LEFT + 1, TOP + 1, RIGHT - 1, TOP + 5, shade(RED, 1.25));
    fine_rect(c, LEFT + 1, BOTTOM - 4, RIGHT - 1, BOTTOM, shade(RED, 0.85));
    fine_rect(c, LEFT + 1, TOP + 6, RIGHT - 1, TOP + 7, 0xFFD54F);
    fine_rect(c, LEFT + 1, BOTTOM - 6, RIGHT - 1, BOTTOM - 5, 0xFFD54F);
    gold_star(c, 100, 22, 12);
    gold_star(c, 400, 22, 12);
}

// Bits of confetti round the ribbon, at fixed places.
void confetti(fine_canvas &c)
{
    const struct {
        double x, y, angle;
        int col;
    } bits[] = {{14, 8, 20, 0x1E88E5},    {30, 44, -30, 0xFDD835}, {470, 8, 40, 0x43A047},
                {486, 42, -15, 0x8E24AA}, {10, 28, 60, 0x43A047},  {492, 24, 70, 0xFB8C00},
                {34, 7, -50, 0xD81B60},   {462, 46, 10, 0x00ACC1}};
    for (const auto &b : bits)
        fine_polygon(c, round_rect_points(b.x, b.y, 6, 3, 1, b.angle), b.col);
}

constexpr double CUP_X = 70; // the trophy's middle, in picture pixels

// The two handles, behind the bowl.
void cup_handles(fine_canvas &c)
{
    for (int side : {-1, 1}) {
        const double from = side < 0 ? 90 : -90;
        fine_arc(c, CUP_X + side * 34, 50, 15, from, from + 180, 7.5, GOLD_LINE);
        fine_arc(c, CUP_X + side * 34, 50, 15, from, from + 180, 4.5, GOLD_DARK);
    }
}

// The bowl: a rounded outline, shading, a shine, the rim and a star.
void cup_bowl(fine_canvas &c)
{
    std::vector<point> left, right;
    for (int k = 0; k <= 20; k++) {
        const double t = k / 20.0, y = 28 + 60 * t;
        const double w = 40 * std::sqrt(std::max(0.0, 1 - t * t * 0.9));
        left.push_back({CUP_X - w, y});
        right.insert(right.begin(), {CUP_X + w, y});
    }
    left.insert(left.end(), right.begin(), right.end());
    fine_polygon(c, left, GOLD_LINE);
    fine_ellipse(c, CUP_X, 57, 36, 28, GOLD_DARK);
    fine_ellipse(c, CUP_X - 3, 54, 32, 27, GOLD);
    fine_ellipse(c, CUP_X - 20, 50, 5, 16, GOLD_LIGHT);
    fine_ellipse(c, CUP_X, 29, 41, 7, GOLD_LINE);
    fine_ellipse(c, CUP_X, 29, 39, 5.5, GOLD_LIGHT);
    fine_ellipse(c, CUP_X, 30, 34, 3.5, GOLD_DARK);
    gold_star(c, CUP_X + 2, 58, 13);
}

// The stem, its foot and a wooden plinth with a gold plate.
void cup_stand(fine_canvas &c)
{
    const double x = CUP_X;
    fine_rect(c, x - 7, 86, x + 7, 104, GOLD_LINE);
    fine_rect(c, x - 5, 86, x + 5, 104, GOLD_DARK);
    fine_ellipse(c, x, 96, 11, 5, GOLD_LINE);
    fine_ellipse(c, x, 95.5, 9.5, 3.8, GOLD);
    fine_polygon(c, {{x - 22, 104}, {x + 22, 104}, {x + 30, 116}, {x - 30, 116}}, GOLD_LINE);
    fine_polygon(c, {{x - 20.5, 105}, {x + 20.5, 105}, {x + 27.5, 115}, {x - 27.5, 115}}, GOLD);
    fine_round_rect(c, x - 36, 115, x + 36, 140, 3, 0x3E2415);
    fine_round_rect(c, x - 34.5, 116.5, x + 34.5, 138.5, 2, 0x8F5B2E);
    fine_round_rect(c, x - 20, 120, x + 20, 135, 2, GOLD_LINE);
    fine_round_rect(c, x - 19, 121, x + 19, 134, 2, GOLD);
}

// The ribbon over the word area; the rows the rating line uses stay empty.
void draw_upper_end(BITMAP *sheet, const typeface &face)
{
    const sheet_region &r = SHEET_END_UPPER;
    fine_canvas c = fine_create(r.w, r.h, color_mask);
    confetti(c);
    ribbon(c);
    fine_resolve(c, sheet, r.x, r.y, color_grey);
    fine_destroy(c);
    draw_text_centre(sheet, face, 29, r.x + 251.5, r.y + 34.5, 0x7A1010, "BRAWO!");
    draw_text_centre(sheet, face, 29, r.x + 250, r.y + 33, 0xFFFFFF, "BRAWO!");
}

// A trophy on black, covering whatever the gallows area showed.
void draw_left_end(BITMAP *sheet, const typeface &face)
{
    const sheet_region &r = SHEET_END_LEFT;
    // The first and last two rows lie outside the black area: keep them out.
    fine_canvas c = fine_create(r.w, r.h, color_mask);
    fine_rect(c, 0, 2, r.w, r.h - 2, color_black);
    const struct {
        double x, y, size;
        int col;
    } sparks[] = {{16, 24, 7, 0xFFF59D},  {124, 16, 6, 0xFFFFFF}, {122, 96, 8, 0xFFF59D},
                  {14, 104, 5, 0xFFFFFF}, {30, 152, 5, 0xFFE082}, {112, 150, 6, 0xFFFFFF},
                  {100, 6, 4, 0xFFE082},  {44, 8, 4, 0xFFFFFF}};
    for (const auto &s : sparks)
        twinkle(c, s.x, s.y, s.size, s.col);
    cup_handles(c);
    cup_bowl(c);
    cup_stand(c);
    fine_resolve(c, sheet, r.x, r.y, color_black);
    fine_destroy(c);
    draw_text_centre(sheet, face, 12, r.x + CUP_X, r.y + 132, GOLD_LINE, "10");
    draw_text_centre(sheet, face, 13, r.x + CUP_X, r.y + 157, GOLD_LIGHT, "MISTRZ!");
}

} // namespace

// The star for the star row, drawn on the row's black.  It keeps within the
// eraser's 20 by 20 corner, so that a lost round wipes it out completely.
void draw_star(BITMAP *sheet)
{
    const sheet_region &r = SHEET_STAR;
    const double size = SHEET_STAR_ERASER.w;
    fine_canvas c = fine_create(r.w, r.h, color_mask);
    gold_star(c, size / 2, size / 2 + 0.9, size / 2);
    fine_resolve(c, sheet, r.x, r.y, color_black);
    fine_destroy(c);
}

// The intro banner: "odgadnij" on tilted letter tiles, on the intro's black.
void draw_banner(BITMAP *sheet, const typeface &face)
{
    const sheet_region &r = SHEET_BANNER;
    fine_canvas c = fine_create(r.w, r.h, color_black);
    for (int k = 0; k < 8; k++)
        banner_tile(c, k);
    fine_resolve(c, sheet, r.x, r.y, color_black);
    fine_destroy(c);
    banner_letters(sheet, face);
}

// The two pictures of a won game.
void draw_end_pictures(BITMAP *sheet, const typeface &face)
{
    draw_upper_end(sheet, face);
    draw_left_end(sheet, face);
}
