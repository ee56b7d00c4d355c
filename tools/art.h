// Drawing helpers shared by the pictures of the asset pack: a finely
// subdivided canvas that is averaged down for smooth edges, a few shapes on
// it, and antialiased text through FreeType.
#pragma once

#include <allegro.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <string>
#include <vector>

// Colours are 0xRRGGBB, as the game hands them to the library.
int rgb(int r, int g, int b);
int mix(int from, int to, double t);  // t = 0 gives from, 1 gives to
int shade(int colour, double factor); // below 1 darker, above 1 lighter

constexpr double PI = 3.14159265358979323846;

// Every shape is drawn FINE times finer than the sheet and averaged down.
constexpr int FINE = 4;

struct point {
    double x, y;
};

struct fine_canvas {
    BITMAP *bmp = nullptr;
    int w = 0, h = 0; // size in sheet pixels
};

fine_canvas fine_create(int w, int h, int fill);
void fine_destroy(fine_canvas &c);
// Averages the canvas onto dst at (x, y); mask subpixels count as background,
// and a pixel whose subpixels are all mask stays mask.
void fine_resolve(const fine_canvas &c, BITMAP *dst, int x, int y, int background);
// The same average as straight RGBA bytes, mask subpixels transparent.
std::vector<uint8_t> fine_resolve_rgba(const fine_canvas &c);

// Shapes in sheet pixels; a pixel (i, j) covers [i, i+1) x [j, j+1).
void fine_rect(fine_canvas &c, double x1, double y1, double x2, double y2, int col);
void fine_gradient(fine_canvas &c, double x1, double y1, double x2, double y2, int top, int bottom);
void fine_round_rect(fine_canvas &c, double x1, double y1, double x2, double y2, double r, int col);
void fine_circle(fine_canvas &c, double cx, double cy, double r, int col);
void fine_ellipse(fine_canvas &c, double cx, double cy, double rx, double ry, int col);
void fine_polygon(fine_canvas &c, const std::vector<point> &pts, int col);
void fine_line(fine_canvas &c, double x1, double y1, double x2, double y2, double width, int col);
void fine_arc(fine_canvas &c, double cx, double cy, double r, double from_deg, double to_deg,
              double width, int col);
std::vector<point> star_points(double cx, double cy, double outer, double inner);
std::vector<point> round_rect_points(double cx, double cy, double w, double h, double r,
                                     double angle_deg);

// Antialiased text, blended into the pixels already there.
struct typeface {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
};
typeface open_typeface(const std::string &path);
void close_typeface(typeface &t);
std::u32string utf8_to_u32(const std::string &s);
int text_advance(const typeface &t, int px, const std::string &text);
// x is the left end of the baseline; angle turns the text counter-clockwise.
void draw_text(BITMAP *dst, const typeface &t, int px, double x, double baseline, int col,
               const std::string &text, double angle_deg = 0);
void draw_text_centre(BITMAP *dst, const typeface &t, int px, double cx, double baseline, int col,
                      const std::string &text);
