// The game's texts as the window must show them: each text drawn with the
// game's own fonts (from the asset pack in data/, loaded with Allegro without
// a display) at its place, and compared pixel for pixel with a screenshot.
// A wrong word, a wrong place or a wrong font all change the pixels.
//
//   EXPECT_TRUE(text_shown(s, MESSAGE_BOX, red, {{"Masz pecha", layout::MESSAGE}}));
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "harness.h"

namespace e2e
{

// A text, in UTF-8, at its place in the window.
struct placed_text {
    std::string text;
    layout::text_place place;
};

// How the pixels of one colour in an area compare with the ink of texts.
struct ink_comparison {
    int ink = 0;       // pixels of the area that the texts cover
    int missing = 0;   // of those, the ones not of the colour
    int stray = 0;     // pixels of the colour that no text covers
    std::string error; // why the fonts could not be used
    bool exact() const { return error.empty() && ink > 0 && missing == 0 && stray == 0; }
    std::string describe() const;
};

// The ink of the texts drawn together in area: a flag for each pixel, row by
// row from its top left corner; empty, with error saying why, when the fonts
// or the memory for the drawing are missing.
std::vector<bool> ink_of(const rect &area, const std::vector<placed_text> &texts,
                         std::string &error);

// In area, the pixels of colour against the ink of the texts together.
ink_comparison compare_ink(const screenshot &s, const rect &area, std::uint32_t color,
                           const std::vector<placed_text> &texts);

// Does the area show exactly these texts in this colour, and nothing else
// in it?
bool shows_text(const screenshot &s, const rect &area, std::uint32_t color,
                const std::vector<placed_text> &texts);

// The same, with the difference in the failure's message.
::testing::AssertionResult text_shown(const screenshot &s, const rect &area, std::uint32_t color,
                                      const std::vector<placed_text> &texts);

// The cell a text fills when drawn on a background: its width by the font's
// height.
rect text_cell(const placed_text &t);

// The number drawn at a place with this format's "%d" (e.g. "%d   "), among
// from to to: the one whose ink the area shows exactly in this colour.
std::optional<int> read_number(const screenshot &s, const rect &area, std::uint32_t color,
                               layout::text_place place, const std::string &format, int from,
                               int to);

} // namespace e2e
