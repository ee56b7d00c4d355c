// The game's texts drawn with its own fonts: see text_ink.h.
#include "text_ink.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

namespace e2e
{

namespace
{

// The pack's two fonts, loaded once with their pack, which lives as long
// as the tests do.
struct game_fonts {
    DATAFILE *pack = nullptr;
    FONT *game = nullptr;
    FONT *large = nullptr;
    std::string error;
};

// The font object at this index of the pack, or null.
FONT *font_object(DATAFILE *pack, int index)
{
    // The array has no stored length, only a DAT_END entry that closes it. Each entry up to index
    // is tested in turn, so an index past the end returns null before anything behind the end
    // marker is read.
    for (int i = 0; i <= index; i++) {
        if (pack[i].type == DAT_END)
            return nullptr;
    }
    return pack[index].type == DAT_FONT ? static_cast<FONT *>(pack[index].dat) : nullptr;
}

// Allegro without a display (enough for memory bitmaps and fonts) and the
// pack the games of the tests get.
const game_fonts &fonts()
{
    // The lambda runs on the first call only. A failure is kept as well: later calls return the
    // same error and do not try again.
    static const game_fonts loaded = [] {
        game_fonts f;
        set_uformat(U_UTF8);
        if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
            f.error = "Allegro did not start without a display";
            return f;
        }
        set_color_depth(24);
        const std::string path = source_path("data/elementy.dat");
        f.pack = load_datafile(path.c_str());
        if (!f.pack) {
            f.error = "cannot load " + path;
            return f;
        }
        f.game = font_object(f.pack, 8);
        f.large = font_object(f.pack, 9);
        if (!f.game || !f.large)
            f.error = path + " holds no fonts at objects 8 and 9";
        return f;
    }();
    return loaded;
}

// Callers look at fonts().error first, since the two pack fonts can be null after a failed load.
// The builtin face is Allegro's own global font.
FONT *font_of(layout::typeface face)
{
    switch (face) {
    case layout::typeface::game:
        return fonts().game;
    case layout::typeface::large:
        return fonts().large;
    case layout::typeface::builtin:
        return font;
    }
    return nullptr;
}

// The left edge of a text as Allegro places it.
int left_edge(const placed_text &t, FONT *f)
{
    if (t.place.at == layout::anchor::left)
        return t.place.x;
    // Any anchor but left is centred on x. The half width is rounded down: x 100 and a width of 31
    // give a left edge of 85.
    return t.place.x - text_length(f, t.text.c_str()) / 2;
}

struct bitmap_deleter {
    void operator()(BITMAP *b) const { destroy_bitmap(b); }
};
using bitmap_ptr = std::unique_ptr<BITMAP, bitmap_deleter>;

} // namespace

std::string ink_comparison::describe() const
{
    if (!error.empty())
        return error;
    return std::to_string(ink) + " pixels of ink expected, " + std::to_string(missing) +
           " of them missing, " + std::to_string(stray) + " stray pixels of the colour";
}

std::vector<bool> ink_of(const rect &area, const std::vector<placed_text> &texts,
                         std::string &error)
{
    // This assignment also clears an error left in the caller's string by an earlier call.
    error = fonts().error;
    if (!error.empty())
        return {};
    // Both edges of a rect belong to it, hence the + 1: x1 = 10 and x2 = 19 are 10 pixels.
    const int w = area.x2 - area.x1 + 1, h = area.y2 - area.y1 + 1;
    // At 8 bits a pixel is one byte, so line[y][x] below reads exactly one pixel, whatever the
    // colour depth set at start-up.
    bitmap_ptr ink(create_bitmap_ex(8, w, h));
    if (!ink) {
        error = "no memory for a bitmap";
        return {};
    }
    clear_to_color(ink.get(), 0);
    for (const placed_text &t : texts) {
        FONT *f = font_of(t.place.face);
        // Background -1 leaves the pixels around the glyphs alone, so texts that overlap add up
        // instead of erasing each other. Window coordinates become bitmap coordinates here, and
        // ink falling outside the area is clipped and never expected.
        textout_ex(ink.get(), f, t.text.c_str(), left_edge(t, f) - area.x1, t.place.y - area.y1,
                   255, -1);
    }
    std::vector<bool> inked;
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++)
            inked.push_back(ink->line[y][x] != 0);
    }
    return inked;
}

ink_comparison compare_ink(const screenshot &s, const rect &area, std::uint32_t color,
                           const std::vector<placed_text> &texts)
{
    ink_comparison result;
    const std::vector<bool> ink = ink_of(area, texts, result.error);
    if (!result.error.empty())
        return result;
    const int w = area.x2 - area.x1 + 1, h = area.y2 - area.y1 + 1;
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            // The flags lie row by row: with w = 10, the pixel x = 3, y = 2 is flag 23.
            const bool inked = ink[static_cast<std::size_t>(y * w + x)];
            const bool colored = s.pixel(area.x1 + x, area.y1 + y) == color;
            result.ink += inked;
            result.missing += inked && !colored;
            // A pixel that is neither inked nor of the colour counts nowhere, so the background
            // may have other colours.
            result.stray += colored && !inked;
        }
    }
    return result;
}

bool shows_text(const screenshot &s, const rect &area, std::uint32_t color,
                const std::vector<placed_text> &texts)
{
    // With no ink in the area exact() is false, so an empty list of texts never matches, even on
    // an area without the colour.
    return compare_ink(s, area, color, texts).exact();
}

::testing::AssertionResult text_shown(const screenshot &s, const rect &area, std::uint32_t color,
                                      const std::vector<placed_text> &texts)
{
    const ink_comparison c = compare_ink(s, area, color, texts);
    if (c.exact())
        return ::testing::AssertionSuccess();
    std::string what;
    for (const placed_text &t : texts)
        what += (what.empty() ? "\"" : " and \"") + t.text + "\"";
    return ::testing::AssertionFailure() << what << ": " << c.describe();
}

rect text_cell(const placed_text &t)
{
    // With inclusive edges this rect is 0 pixels wide and high.
    if (!fonts().error.empty())
        return {0, 0, -1, -1};
    FONT *f = font_of(t.place.face);
    const int x = left_edge(t, f);
    return layout::rect_at(x, t.place.y, text_length(f, t.text.c_str()), text_height(f));
}

std::optional<int> read_number(const screenshot &s, const rect &area, std::uint32_t color,
                               layout::text_place place, const std::string &format, int from,
                               int to)
{
    // The format must contain "%d"; without it, replace() below throws std::out_of_range.
    const std::size_t at = format.find("%d");
    for (int n = from; n <= to; n++) {
        // A fresh copy keeps the "%d" for the next number. The whole text is redrawn for each
        // candidate, so a centred place shifts with the number's width, and the lowest match is
        // returned.
        std::string text = format;
        text.replace(at, 2, std::to_string(n));
        if (shows_text(s, area, color, {{text, place}}))
            return n;
    }
    return std::nullopt;
}

} // namespace e2e
