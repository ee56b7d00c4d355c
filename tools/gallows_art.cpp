// The gallows, piece by piece: a grassy base in the board picture and ten
// masked stages, each holding every piece of the ones before it, so that a
// stage blitted over the last one adds exactly its new piece.
#include "board.h"
#include "display.h"
#include "generate.h"
#include "pack.h"

namespace
{

// The ground line, in stage pixels: where the base's top lands.
constexpr double GROUND = GALLOWS_BASE_AT.y - GALLOWS_STAGE_AT.y;

constexpr int WOOD = 0xB9804A, WOOD_SHADE = 0x8F5B2E, WOOD_LINE = 0x3E2415;
constexpr int ROPE = 0xE3C27D, ROPE_SHADE = 0xB08D4A;
constexpr int SKIN = 0xFFD2A6, HAIR = 0xB5562A, SHIRT = 0xFFB300, TROUSERS = 0x3F7CD6;
constexpr int SHOES = 0x6D3B1E, FIGURE_LINE = 0x2B1B12;

constexpr double ROPE_X = 60; // the figure hangs under the rope
constexpr double HEAD_Y = 41, HEAD_R = 10.5;

// The pieces in the order the misses add them.
enum piece { POST, BEAM, BRACE, ROPE_PIECE, HEAD, BODY, LEFT_ARM, RIGHT_ARM, LEFT_LEG, RIGHT_LEG };

// The order they are painted in: limbs behind the shirt, the head in front.
constexpr piece PAINT_ORDER[] = {POST,      BEAM,     BRACE,     ROPE_PIECE, LEFT_ARM,
                                 RIGHT_ARM, LEFT_LEG, RIGHT_LEG, BODY,       HEAD};

// A wooden plank from one point to another with a dark outline.
void plank(fine_canvas &c, double x1, double y1, double x2, double y2, double width)
{
    fine_line(c, x1, y1, x2, y2, width + 2, WOOD_LINE);
    fine_line(c, x1, y1, x2, y2, width, WOOD);
    fine_line(c, x1 + 0.3, y1 + width / 4, x2 + 0.3, y2 + width / 4, width / 3, WOOD_SHADE);
}

// The rope from the beam down to where the head will hang, with its twists.
void draw_rope(fine_canvas &c)
{
    const double end = HEAD_Y - HEAD_R + 1;
    fine_line(c, ROPE_X, 8, ROPE_X, end, 4, WOOD_LINE);
    fine_line(c, ROPE_X, 8, ROPE_X, end, 2.4, ROPE);
    for (double y = 11; y < end - 2; y += 4)
        fine_line(c, ROPE_X - 1, y, ROPE_X + 1, y + 1.5, 0.7, ROPE_SHADE);
}

// A round head with hair; eyes worried, or shut and sad at the end.
void draw_head(fine_canvas &c, bool sad)
{
    const double x = ROPE_X, y = HEAD_Y;
    fine_circle(c, x, y, HEAD_R + 1.2, FIGURE_LINE);
    fine_circle(c, x, y, HEAD_R, SKIN);
    fine_arc(c, x, y, HEAD_R - 1.5, 195, 345, 4, HAIR);
    fine_circle(c, x - 7, y + 4, 2, 0xFFA98A); // cheeks
    fine_circle(c, x + 7, y + 4, 2, 0xFFA98A);
    if (sad) {
        fine_arc(c, x - 4, y - 1, 2.2, 20, 160, 1.1, FIGURE_LINE);
        fine_arc(c, x + 4, y - 1, 2.2, 20, 160, 1.1, FIGURE_LINE);
        fine_arc(c, x, y + 8.5, 3.5, 215, 325, 1.2, FIGURE_LINE);
        fine_ellipse(c, x - 5.5, y + 4.5, 1, 1.6, 0x4FC3F7); // a tear
    } else {
        fine_circle(c, x - 4, y, 1.6, FIGURE_LINE);
        fine_circle(c, x + 4, y, 1.6, FIGURE_LINE);
        fine_circle(c, x - 3.5, y - 0.6, 0.5, 0xFFFFFF);
        fine_circle(c, x + 4.5, y - 0.6, 0.5, 0xFFFFFF);
        fine_line(c, x - 6, y - 4.5, x - 2.5, y - 3.5, 1, FIGURE_LINE);
        fine_line(c, x + 6, y - 4.5, x + 2.5, y - 3.5, 1, FIGURE_LINE);
        fine_ellipse(c, x, y + 5.5, 1.6, 1.9, FIGURE_LINE);
    }
}

// A limb in its colour with a hand or a shoe at the far end.
void limb(fine_canvas &c, double x1, double y1, double x2, double y2, int colour, bool leg)
{
    fine_line(c, x1, y1, x2, y2, 6.6, FIGURE_LINE);
    fine_line(c, x1, y1, x2, y2, 4.4, colour);
    if (leg) {
        const double dir = x2 < ROPE_X ? -1 : 1;
        fine_ellipse(c, x2 + dir * 2, y2 + 1.5, 5, 3.2, FIGURE_LINE);
        fine_ellipse(c, x2 + dir * 2, y2 + 1.3, 3.9, 2.2, SHOES);
    } else {
        fine_circle(c, x2, y2, 3.3, FIGURE_LINE);
        fine_circle(c, x2, y2, 2.2, SKIN);
    }
}

// The shirt, with the collar under the rope's loop.
void draw_body(fine_canvas &c)
{
    fine_round_rect(c, ROPE_X - 9, HEAD_Y + 9, ROPE_X + 9, HEAD_Y + 40, 5, FIGURE_LINE);
    fine_round_rect(c, ROPE_X - 7.8, HEAD_Y + 10.2, ROPE_X + 7.8, HEAD_Y + 38.8, 4, SHIRT);
    fine_rect(c, ROPE_X - 7.8, HEAD_Y + 31, ROPE_X + 7.8, HEAD_Y + 38.8, TROUSERS);
    fine_circle(c, ROPE_X, HEAD_Y + 21, 1.2, 0xE65100); // buttons
    fine_circle(c, ROPE_X, HEAD_Y + 27, 1.2, 0xE65100);
}

// Draws one piece of the gallows or of the figure.
void draw_piece(fine_canvas &c, piece p, bool last)
{
    const double arm_y = HEAD_Y + 14, hip_y = HEAD_Y + 38;
    switch (p) {
    case POST:
        plank(c, 16, 5, 16, GROUND + 1.5, 7);
        break;
    case BEAM:
        plank(c, 10, 6, 72, 6, 7);
        break;
    case BRACE:
        plank(c, 17, 33, 41, 8, 4.5);
        break;
    case ROPE_PIECE:
        draw_rope(c);
        break;
    case HEAD:
        draw_head(c, last);
        break;
    case BODY:
        draw_body(c);
        break;
    case LEFT_ARM:
        limb(c, ROPE_X - 6, arm_y, ROPE_X - 17, arm_y + 17, SHIRT, false);
        break;
    case RIGHT_ARM:
        limb(c, ROPE_X + 6, arm_y, ROPE_X + 17, arm_y + 17, SHIRT, false);
        break;
    case LEFT_LEG:
        limb(c, ROPE_X - 4, hip_y, ROPE_X - 8, hip_y + 24, TROUSERS, true);
        break;
    case RIGHT_LEG:
        limb(c, ROPE_X + 4, hip_y, ROPE_X + 8, hip_y + 24, TROUSERS, true);
        break;
    }
}

} // namespace

// The grassy mound the gallows stands on, in its place in the board picture.
void draw_gallows_base(BITMAP *sheet)
{
    const sheet_region &r = SHEET_GALLOWS_BASE;
    fine_canvas c = fine_create(r.w, r.h, color_black);
    fine_round_rect(c, 3, 2.5, r.w - 3, r.h + 6, 5, 0x3B2616);
    fine_round_rect(c, 4, 3.5, r.w - 4, r.h + 6, 4, 0x8A5A32);
    for (int k = 0; k < 9; k++) // pebbles
        fine_ellipse(c, 12 + k * 12.5, 7.5 + (k % 3) * 0.6, 1.6, 1, 0xA8764A);
    fine_round_rect(c, 1, 1.5, r.w - 1, 5.5, 2.5, 0x2E6B1F);
    fine_round_rect(c, 2, 1.8, r.w - 2, 4.8, 2, 0x7CC242);
    for (int k = 0; k < 14; k++) { // tufts of grass
        const double x = 6 + k * 8.3;
        fine_polygon(c, {{x - 1.6, 2.5}, {x + 0.3, 0}, {x + 1.6, 2.5}}, 0x7CC242);
    }
    fine_resolve(c, sheet, r.x, r.y, color_black);
    fine_destroy(c);
}

// Stage k is drawn on the miss k + 2: the pieces up to piece k.
void draw_gallows_stages(BITMAP *sheet)
{
    const sheet_region &first = SHEET_FIRST_STAGE;
    for (int k = 0; k < GALLOWS_STAGES; k++) {
        fine_canvas c = fine_create(first.w, first.h, color_mask);
        for (piece p : PAINT_ORDER)
            if (p <= k)
                draw_piece(c, p, k == RIGHT_LEG);
        fine_resolve(c, sheet, first.x + k * SHEET_STAGE_STRIDE, first.y, color_black);
        fine_destroy(c);
    }
}
