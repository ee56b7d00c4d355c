// The board picture: a wooden frame round a green, squared-paper surface,
// with inset panels exactly where the game paints its regions, the gallows
// window, the two lamps and a few labels.
#include <cmath>

#include "board.h"
#include "display.h"
#include "generate.h"
#include "pack.h"

namespace
{

// A rectangle of the board picture, corners included.
struct pic_rect {
    int x1, y1, x2, y2;
};

// Where a board rectangle lies on the picture.
constexpr pic_rect on_picture(const board_rect &r)
{
    return {r.x1 - BOARD_AT.x, r.y1 - BOARD_AT.y, r.x2 - BOARD_AT.x, r.y2 - BOARD_AT.y};
}

constexpr int PIC_W = SHEET_BOARD.w, PIC_H = SHEET_BOARD.h;
constexpr int FRAME = 5; // width of the wooden rim

// The board's own colours.
constexpr int WOOD_LIGHT = 0xC99257, WOOD_DARK = 0x8E5A2C, WOOD_EDGE = 0x4E2F14;
constexpr int SURFACE_TOP = 0x4FAE56, SURFACE_BOTTOM = 0x2F8A3C;
constexpr int BEVEL_SHADOW = 0x1F5A26, BEVEL_LIGHT = 0x9BD79F;
constexpr int PANEL_LABEL = 0x0B560B; // next to the game's own dark green text
constexpr int LABEL_LIGHT = 0xF1F8E9;

// The black region that holds the stars, wider than the row the game
// repaints, since a star reaches two pixels left of it and four right.
constexpr pic_rect STAR_PANEL{on_picture(STAR_ROW).x1 - 4, on_picture(STAR_ROW).y1 - 2,
                              on_picture(STAR_ROW).x2 + 6, on_picture(STAR_ROW).y2 + 4};

// The grey panel behind the round counter, with room for its label.
constexpr int COUNTER_X = ROUND_COUNTER_AT.x - BOARD_AT.x;
constexpr int COUNTER_Y = ROUND_COUNTER_AT.y - BOARD_AT.y;
constexpr pic_rect COUNTER_PANEL{COUNTER_X - 80, COUNTER_Y - 7, COUNTER_X + 83, COUNTER_Y + 29};

// Lamps: the glass is drawn at full size afterwards, so it stays one colour.
constexpr int LAMP_RADIUS = 14;
constexpr point GREEN_LAMP{GREEN_LAMP_SEED.x - BOARD_AT.x + 0.5,
                           GREEN_LAMP_SEED.y - BOARD_AT.y + 0.5};
constexpr point RED_LAMP{RED_LAMP_SEED.x - BOARD_AT.x + 0.5, RED_LAMP_SEED.y - BOARD_AT.y + 0.5};

// The nine Polish letters, shown on tiles along the bottom edge.
const char *const POLISH_LETTERS[] = {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż"};
constexpr int TILE_COLOURS[] = {0xE53935, 0xFB8C00, 0xF9A825, 0x43A047, 0x00ACC1,
                                0x1E88E5, 0x5E35B1, 0x8E24AA, 0xD81B60};
constexpr int TILE = 19, TILE_GAP = 7, TILE_TOP = 318;
constexpr int TILES_LEFT = on_picture(MESSAGE_BOX).x2 - 9 * TILE - 8 * TILE_GAP;

// Wood over the square corners of the surface, rounding them off.
void round_corners(fine_canvas &c, double r)
{
    const double x1 = FRAME, y1 = FRAME, x2 = PIC_W - FRAME, y2 = PIC_H - FRAME;
    const struct {
        double x, y, cx, cy, from;
    } corners[] = {{x1, y1, x1 + r, y1 + r, 180},
                   {x2, y1, x2 - r, y1 + r, 270},
                   {x2, y2, x2 - r, y2 - r, 0},
                   {x1, y2, x1 + r, y2 - r, 90}};
    for (const auto &k : corners) {
        std::vector<point> cap{{k.x, k.y}};
        for (int s = 0; s <= 8; s++) {
            const double a = (k.from + s * 90.0 / 8) * PI / 180;
            cap.push_back({k.cx + r * std::cos(a), k.cy + r * std::sin(a)});
        }
        fine_polygon(c, cap, WOOD_LIGHT);
        fine_arc(c, k.cx, k.cy, r + 0.5, k.from, k.from + 90, 1, WOOD_EDGE);
    }
}

// Wood with its grain, the green surface, and faint squared-paper lines.
void draw_frame(fine_canvas &c)
{
    fine_round_rect(c, 0, 0, PIC_W, PIC_H, 14, WOOD_EDGE);
    fine_round_rect(c, 1, 1, PIC_W - 1, PIC_H - 1, 13, WOOD_DARK);
    fine_round_rect(c, 1, 1, PIC_W - 1, PIC_H - 2, 13, WOOD_LIGHT);
    for (int k = 0; k < 9; k++) { // grain
        const double y = 3 + k * 38.5;
        fine_arc(c, 320, y + 400, 402, 262, 278, 0.5, shade(WOOD_LIGHT, 0.9));
    }
    fine_rect(c, FRAME - 1, FRAME - 1, PIC_W - FRAME + 1, PIC_H - FRAME + 1, WOOD_EDGE);
    fine_gradient(c, FRAME, FRAME, PIC_W - FRAME, PIC_H - FRAME, SURFACE_TOP, SURFACE_BOTTOM);
    for (int x = FRAME + 12; x < PIC_W - FRAME; x += 16)
        fine_gradient(c, x, FRAME, x + 1, PIC_H - FRAME, shade(SURFACE_TOP, 1.1),
                      shade(SURFACE_BOTTOM, 1.1));
    for (int y = FRAME + 12; y < PIC_H - FRAME; y += 16) {
        const double t = double(y - FRAME) / (PIC_H - 2 * FRAME);
        fine_rect(c, FRAME, y, PIC_W - FRAME, y + 1,
                  shade(mix(SURFACE_TOP, SURFACE_BOTTOM, t), 1.1));
    }
    round_corners(c, 9);
}

// A sunken panel: shadow above and left, light below and right, then the fill.
void draw_inset(fine_canvas &c, const pic_rect &r, int fill)
{
    fine_round_rect(c, r.x1 - 3, r.y1 - 3, r.x2 + 4, r.y2 + 4, 2, shade(BEVEL_SHADOW, 0.7));
    fine_rect(c, r.x1 - 2, r.y1 - 2, r.x2 + 3, r.y2 + 3, BEVEL_LIGHT);
    fine_rect(c, r.x1 - 2, r.y1 - 2, r.x2 + 1, r.y2 + 1, BEVEL_SHADOW);
    fine_rect(c, r.x1, r.y1, r.x2 + 1, r.y2 + 1, fill);
}

// A window frame of wood round the black gallows area.
void draw_gallows_window(fine_canvas &c)
{
    const pic_rect g = on_picture(GALLOWS_AREA);
    fine_round_rect(c, g.x1 - 7, g.y1 - 7, g.x2 + 8, g.y2 + 8, 4, WOOD_EDGE);
    fine_round_rect(c, g.x1 - 6, g.y1 - 6, g.x2 + 7, g.y2 + 7, 3, WOOD_DARK);
    fine_round_rect(c, g.x1 - 6, g.y1 - 6, g.x2 + 6, g.y2 + 6, 3, WOOD_LIGHT);
    fine_rect(c, g.x1 - 2, g.y1 - 2, g.x2 + 3, g.y2 + 3, WOOD_EDGE);
    fine_rect(c, g.x1, g.y1, g.x2 + 1, g.y2 + 1, color_black);
}

// A dark housing with a metal bezel round each lamp's glass.
void draw_lamp_housing(fine_canvas &c)
{
    const double x = GREEN_LAMP.x, top = GREEN_LAMP.y - 25, bottom = RED_LAMP.y + 25;
    fine_round_rect(c, x - 25, top - 1, x + 25, bottom + 2, 12, shade(BEVEL_SHADOW, 0.6));
    fine_round_rect(c, x - 24, top, x + 24, bottom, 11, 0x3A403C);
    fine_round_rect(c, x - 22, top + 2, x + 22, bottom - 2, 9, 0x2A2F2B);
    for (const point &p : {GREEN_LAMP, RED_LAMP}) {
        fine_circle(c, p.x, p.y, 19, 0x6E7370);
        fine_circle(c, p.x, p.y - 0.6, 18.2, 0xE9ECEA);
        fine_circle(c, p.x, p.y + 0.4, 17.6, 0xA5AAA7);
        fine_circle(c, p.x, p.y, 16.5, 0x151816);
    }
}

// A little clock face beside the time bar.
void draw_clock(fine_canvas &c, double cx, double cy)
{
    fine_circle(c, cx, cy, 8.5, shade(BEVEL_SHADOW, 0.7));
    fine_circle(c, cx, cy, 7.5, 0xFAFAF5);
    for (int k = 0; k < 12; k += 3) {
        const double a = k * PI / 6;
        fine_line(c, cx + 5.2 * std::cos(a), cy + 5.2 * std::sin(a), cx + 6.3 * std::cos(a),
                  cy + 6.3 * std::sin(a), 1, 0x37474F);
    }
    fine_line(c, cx, cy, cx, cy - 5, 1.3, 0x263238);
    fine_line(c, cx, cy, cx + 3.5, cy + 1, 1.3, 0x263238);
    fine_circle(c, cx, cy, 1.1, 0xE53935);
}

// Colourful tiles along the bottom, one for each Polish letter.
void draw_letter_tiles(fine_canvas &c)
{
    for (int k = 0; k < 9; k++) {
        const double x = TILES_LEFT + k * (TILE + TILE_GAP);
        fine_round_rect(c, x, TILE_TOP + 1.5, x + TILE, TILE_TOP + TILE + 1.5, 4,
                        shade(BEVEL_SHADOW, 0.6));
        fine_round_rect(c, x, TILE_TOP, x + TILE, TILE_TOP + TILE, 4, shade(TILE_COLOURS[k], 0.8));
        fine_round_rect(c, x + 0.8, TILE_TOP + 0.6, x + TILE - 0.8, TILE_TOP + TILE - 1.6, 3.4,
                        TILE_COLOURS[k]);
    }
}

// Everything of the picture that is drawn finely and averaged down.
void draw_fine_parts(BITMAP *sheet)
{
    fine_canvas c = fine_create(PIC_W, PIC_H, color_dark_green);
    draw_frame(c);
    draw_inset(c, on_picture(TOP_BAND), color_grey);
    draw_inset(c, on_picture(WORD_AREA), color_grey);
    draw_inset(c, on_picture(LETTER_BOX), color_grey);
    draw_inset(c, COUNTER_PANEL, color_grey);
    draw_inset(c, on_picture(MESSAGE_BOX), color_black);
    draw_inset(c, STAR_PANEL, color_black);
    const pic_rect bar = on_picture(TIME_BAR_STRIP);
    draw_inset(c, bar, color_black);
    draw_clock(c, bar.x1 - 14, (bar.y1 + bar.y2 + 1) / 2.0);
    draw_gallows_window(c);
    draw_lamp_housing(c);
    draw_letter_tiles(c);
    fine_resolve(c, sheet, SHEET_BOARD.x, SHEET_BOARD.y, color_dark_green);
    fine_destroy(c);
}

// The lamps' glass, each one closed area of its dark colour with a glint.
void draw_lamps(BITMAP *sheet)
{
    const struct {
        point centre;
        int dark, glint;
    } lamps[] = {{GREEN_LAMP, color_dark_green, 0x9FD8A8}, {RED_LAMP, color_dark_red, 0xE8A0A0}};
    for (const auto &l : lamps) {
        const int x = static_cast<int>(l.centre.x), y = static_cast<int>(l.centre.y);
        circlefill(sheet, x, y, LAMP_RADIUS, l.dark);
        ellipsefill(sheet, x - 6, y - 7, 3, 1, l.glint);
        putpixel(sheet, x - 9, y - 4, l.glint);
    }
}

// The labels printed on the picture itself.
void draw_labels(BITMAP *sheet, const typeface &face)
{
    const pic_rect box = on_picture(LETTER_BOX);
    const double centre = (box.x1 + box.x2 + 1) / 2.0;
    draw_text_centre(sheet, face, 12, centre + 1, box.y1 - 8, BEVEL_SHADOW, "litera");
    draw_text_centre(sheet, face, 12, centre, box.y1 - 9, LABEL_LIGHT, "litera");
    draw_text(sheet, face, 17, COUNTER_PANEL.x1 + 9, COUNTER_Y + 18, PANEL_LABEL, "Runda");
    for (int k = 0; k < 9; k++) {
        const double x = TILES_LEFT + k * (TILE + TILE_GAP) + TILE / 2.0;
        draw_text_centre(sheet, face, 13, x + 0.7, TILE_TOP + 13.7, shade(TILE_COLOURS[k], 0.55),
                         POLISH_LETTERS[k]);
        draw_text_centre(sheet, face, 13, x, TILE_TOP + 13, 0xFFFFFF, POLISH_LETTERS[k]);
    }
}

} // namespace

// The board picture, with the gallows base in its place and the lamps dark.
void draw_board_picture(BITMAP *sheet, const typeface &face)
{
    draw_fine_parts(sheet);
    draw_lamps(sheet);
    draw_labels(sheet, face);
    draw_gallows_base(sheet);
}
