// The asset pack as the game loads it: ten objects in their places, a sprite
// sheet whose pictures fit the board and the game's drawing, fonts that hold
// and fit every text, and samples that play cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "allegro_env.h"
#include "words.h"

namespace
{

// A pixel as 0xRRGGBB, whichever channel order the loaded bitmap uses.
int rgb_of(BITMAP *bmp, int x, int y)
{
    const int p = getpixel(bmp, x, y);
    return (getr_depth(24, p) << 16) | (getg_depth(24, p) << 8) | getb_depth(24, p);
}

// A 0xRRGGBB colour as a pixel value of the loaded bitmaps.
int pixel_of(int rgb)
{
    return makecol_depth(24, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Decodes UTF-8 into code points.
std::vector<int> code_points(const std::string &s)
{
    std::vector<int> out;
    const char *p = s.c_str();
    for (int ch; (ch = ugetxc(&p)) != 0;)
        out.push_back(ch);
    return out;
}

// Encodes code points back into UTF-8.
std::string utf8(const std::vector<int> &cps)
{
    std::string out;
    for (int cp : cps) {
        char buf[8] = {};
        usetc(buf, cp);
        out += buf;
    }
    return out;
}

// A word as the round shows it: first and last letter, "_" for the rest.
std::string shown_form(const std::string &word)
{
    std::vector<int> cps = code_points(word);
    for (size_t k = 1; k + 1 < cps.size(); k++)
        cps[k] = '_';
    return utf8(cps);
}

struct ink_box {
    int x1 = 1 << 20, y1 = 1 << 20, x2 = -(1 << 20), y2 = -(1 << 20);
    bool empty() const { return x2 < x1; }
};

// Where a text's ink lands when the game prints it at (x, y); a centred text
// starts where textprintf_centre_ex puts it, half its length to the left.
ink_box ink_of(FONT *f, const std::string &text, int x, int y, bool centred)
{
    constexpr int MARGIN = 20; // room for ink outside the glyph boxes
    const int length = text_length(f, text.c_str());
    const int left = centred ? x - length / 2 : x;
    BITMAP *canvas = create_bitmap(length + 2 * MARGIN, text_height(f) + 2 * MARGIN);
    clear_to_color(canvas, 0);
    textprintf_ex(canvas, f, MARGIN, MARGIN, 0xFFFFFF, -1, "%s", text.c_str());
    ink_box box;
    for (int j = 0; j < canvas->h; j++)
        for (int i = 0; i < canvas->w; i++)
            if (getpixel(canvas, i, j) != 0) {
                box.x1 = std::min(box.x1, left + i - MARGIN);
                box.x2 = std::max(box.x2, left + i - MARGIN);
                box.y1 = std::min(box.y1, y + j - MARGIN);
                box.y2 = std::max(box.y2, y + j - MARGIN);
            }
    destroy_bitmap(canvas);
    return box;
}

// Does the ink lie inside the rectangle (corners included)?
bool inside(const ink_box &b, const board_rect &r)
{
    return !b.empty() && b.x1 >= r.x1 && b.x2 <= r.x2 && b.y1 >= r.y1 && b.y2 <= r.y2;
}

// The board as the intro leaves it: dark green, with the board picture.
BITMAP *fresh_board()
{
    BITMAP *b = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    clear_to_color(b, color_dark_green);
    blit(sheet(), b, SHEET_BOARD.x, SHEET_BOARD.y, BOARD_AT.x, BOARD_AT.y, SHEET_BOARD.w,
         SHEET_BOARD.h);
    return b;
}

// Are two bitmaps of one size equal pixel for pixel?
bool same_pixels(BITMAP *a, BITMAP *b)
{
    for (int y = 0; y < a->h; y++)
        for (int x = 0; x < a->w; x++)
            if (getpixel(a, x, y) != getpixel(b, x, y))
                return false;
    return true;
}

// Counts the mask and the other pixels of a sheet region.
struct pixel_census {
    int masked = 0, solid = 0;
};
pixel_census census(const sheet_region &r)
{
    pixel_census c;
    for (int y = r.y; y < r.y + r.h; y++)
        for (int x = r.x; x < r.x + r.w; x++)
            (rgb_of(sheet(), x, y) == color_mask ? c.masked : c.solid)++;
    return c;
}

// Gallows stage k, as the sheet holds it.
sheet_region stage(int k)
{
    sheet_region r = SHEET_FIRST_STAGE;
    r.x += k * SHEET_STAGE_STRIDE;
    return r;
}

// The board rectangle covered by the solid pixels of a sheet region at (x, y).
board_rect solid_extent(const sheet_region &r, int at_x, int at_y)
{
    board_rect e{1 << 20, 1 << 20, -1, -1};
    for (int y = 0; y < r.h; y++)
        for (int x = 0; x < r.w; x++)
            if (rgb_of(sheet(), r.x + x, r.y + y) != color_mask) {
                e.x1 = std::min(e.x1, at_x + x);
                e.y1 = std::min(e.y1, at_y + y);
                e.x2 = std::max(e.x2, at_x + x);
                e.y2 = std::max(e.y2, at_y + y);
            }
    return e;
}

// Is the rectangle inside the other?
bool within(const board_rect &inner, const board_rect &outer)
{
    return inner.x1 >= outer.x1 && inner.y1 >= outer.y1 && inner.x2 <= outer.x2 &&
           inner.y2 <= outer.y2;
}

// A sample's value at i as signed 16-bit (the library stores it unsigned).
int sample_at(const SAMPLE *s, unsigned long i)
{
    return static_cast<const unsigned short *>(s->data)[i] - 0x8000;
}

constexpr int ASSET_TYPES[ASSET_COUNT] = {DAT_BITMAP, DAT_SAMPLE, DAT_SAMPLE, DAT_SAMPLE,
                                          DAT_SAMPLE, DAT_SAMPLE, DAT_SAMPLE, DAT_SAMPLE,
                                          DAT_FONT,   DAT_FONT};

} // namespace

TEST(AssetPack, HoldsTheTenObjectsInTheirPlaces)
{
    for (int i = 0; i < ASSET_COUNT; i++) {
        ASSERT_NE(asset_pack()[i].type, DAT_END) << "entry " << i;
        EXPECT_EQ(asset_pack()[i].type, ASSET_TYPES[i]) << "entry " << i;
    }
    EXPECT_EQ(asset_pack()[ASSET_COUNT].type, DAT_END) << "the pack holds nothing else";
    EXPECT_GE(sheet()->w, SHEET_MIN_WIDTH);
    EXPECT_GE(sheet()->h, SHEET_MIN_HEIGHT);
    EXPECT_EQ(bitmap_color_depth(sheet()), 24);
}

// A lamp is flood-filled at run time: it must be one closed area of its dark
// colour, and lighting it and darkening it again must leave the board as it was.
TEST(BoardPicture, LampsAreClosedAreasOfOneColour)
{
    const struct {
        board_point seed;
        int dark, lit;
    } lamps[] = {{GREEN_LAMP_SEED, color_dark_green, color_green},
                 {RED_LAMP_SEED, color_dark_red, color_red}};
    constexpr int PROBE = 0x123456, REACH = 30;
    for (const auto &l : lamps) {
        SCOPED_TRACE(l.seed.y);
        BITMAP *board = fresh_board();
        EXPECT_EQ(rgb_of(board, l.seed.x, l.seed.y), l.dark);
        BITMAP *probed = fresh_board();
        floodfill(probed, l.seed.x, l.seed.y, PROBE);
        board_rect area{l.seed.x, l.seed.y, l.seed.x, l.seed.y};
        int pixels = 0;
        for (int y = 0; y < probed->h; y++)
            for (int x = 0; x < probed->w; x++)
                if (getpixel(probed, x, y) == PROBE) {
                    pixels++;
                    area = {std::min(area.x1, x), std::min(area.y1, y), std::max(area.x2, x),
                            std::max(area.y2, y)};
                }
        EXPECT_GE(pixels, 300) << "a lamp big enough to see";
        EXPECT_TRUE(
            within(area, {l.seed.x - REACH, l.seed.y - REACH, l.seed.x + REACH, l.seed.y + REACH}));
        BITMAP *cycled = fresh_board();
        floodfill(cycled, l.seed.x, l.seed.y, pixel_of(l.lit));
        floodfill(cycled, l.seed.x, l.seed.y, pixel_of(l.dark));
        EXPECT_TRUE(same_pixels(cycled, board)) << "lit and darkened, the board changed";
        destroy_bitmap(board);
        destroy_bitmap(probed);
        destroy_bitmap(cycled);
    }
}

// Until the first round resets them, the board shows the picture's panels.
TEST(BoardPicture, PanelsHaveTheColoursTheGamePaintsThem)
{
    const board_rect base{GALLOWS_BASE_AT.x, GALLOWS_BASE_AT.y,
                          GALLOWS_BASE_AT.x + SHEET_GALLOWS_BASE.w - 1,
                          GALLOWS_BASE_AT.y + SHEET_GALLOWS_BASE.h - 1};
    const int counter_w = text_length(game_font(), "999   ");
    const struct {
        const char *name;
        board_rect r;
        int colour;
    } panels[] = {
        {"top band", TOP_BAND, color_grey},
        {"shown-word area", WORD_AREA, color_grey},
        {"letter box", LETTER_BOX, color_grey},
        {"round counter",
         {ROUND_COUNTER_AT.x, ROUND_COUNTER_AT.y, ROUND_COUNTER_AT.x + counter_w - 1,
          ROUND_COUNTER_AT.y + text_height(game_font()) - 1},
         color_grey},
        {"message box", MESSAGE_BOX, color_black},
        {"star row", STAR_ROW, color_black},
        {"time-bar strip", TIME_BAR_STRIP, color_black},
        {"gallows area", GALLOWS_AREA, color_black},
    };
    BITMAP *board = fresh_board();
    for (const auto &p : panels) {
        int wrong = 0;
        for (int y = p.r.y1; y <= p.r.y2; y++)
            for (int x = p.r.x1; x <= p.r.x2; x++)
                if (!within({x, y, x, y}, base))
                    wrong += rgb_of(board, x, y) != p.colour;
        EXPECT_EQ(wrong, 0) << p.name;
    }
    destroy_bitmap(board);
}

// A lost round paints the eraser over a star slot, which must stay black.
TEST(BoardPicture, TheStarEraserIsBlackLikeTheStarRow)
{
    const sheet_region &e = SHEET_STAR_ERASER;
    for (int y = e.y; y < e.y + e.h; y++)
        for (int x = e.x; x < e.x + e.w; x++)
            ASSERT_EQ(rgb_of(sheet(), x, y), color_black);
}

// The first miss copies the base back from the picture: it must be drawn
// there, opaque, and the post of the next stage must stand on it.
TEST(BoardPicture, TheGallowsStandsOnItsBase)
{
    const pixel_census base = census(SHEET_GALLOWS_BASE);
    int ink = 0;
    for (int y = 0; y < SHEET_GALLOWS_BASE.h; y++)
        for (int x = 0; x < SHEET_GALLOWS_BASE.w; x++)
            ink += rgb_of(sheet(), SHEET_GALLOWS_BASE.x + x, SHEET_GALLOWS_BASE.y + y) != 0;
    EXPECT_EQ(base.masked, 0);
    EXPECT_GT(ink, SHEET_GALLOWS_BASE.w * SHEET_GALLOWS_BASE.h / 2);
    const board_rect post = solid_extent(stage(0), GALLOWS_STAGE_AT.x, GALLOWS_STAGE_AT.y);
    EXPECT_GE(post.y2, GALLOWS_BASE_AT.y);
    EXPECT_GE(post.x1, GALLOWS_BASE_AT.x);
    EXPECT_LT(post.x2, GALLOWS_BASE_AT.x + SHEET_GALLOWS_BASE.w);
}

// Every masked picture lands inside the black or grey panel it is drawn on.
TEST(Sprites, MaskedPicturesHaveShapeAndStayOnTheirPanels)
{
    const board_rect word_area_above_rating{WORD_AREA_INNER.x1, WORD_AREA_INNER.y1,
                                            WORD_AREA_INNER.x2, RATING_CENTRE.y - 1};
    const struct {
        const char *name;
        sheet_region r;
        board_point at;
        board_rect panel;
    } pictures[] = {
        {"left end picture", SHEET_END_LEFT, END_LEFT_AT, GALLOWS_AREA},
        {"upper end picture", SHEET_END_UPPER, END_UPPER_AT, word_area_above_rating},
    };
    for (const auto &p : pictures) {
        const pixel_census c = census(p.r);
        EXPECT_GT(c.masked, 0) << p.name;
        EXPECT_GT(c.solid, 0) << p.name;
        const board_rect e = solid_extent(p.r, p.at.x, p.at.y);
        EXPECT_TRUE(within(e, p.panel))
            << p.name << " covers " << e.x1 << "," << e.y1 << " to " << e.x2 << "," << e.y2;
    }
}

// A star is drawn on black in any of the ten slots, and wiped by the 20 by 20
// eraser, so it must keep within that corner.
TEST(Sprites, TheStarLandsOnBlackAndFitsUnderTheEraser)
{
    const pixel_census c = census(SHEET_STAR);
    EXPECT_GT(c.masked, 0);
    EXPECT_GT(c.solid, 0);
    const board_rect e = solid_extent(SHEET_STAR, 0, 0);
    EXPECT_TRUE(within(e, {0, 0, SHEET_STAR_ERASER.w - 1, SHEET_STAR_ERASER.h - 1}));
    BITMAP *board = fresh_board();
    for (int s = 0; s < STAR_SLOTS; s++) {
        const int x = STAR_SLOT_X + STAR_SLOT_STRIDE * s;
        int off_black = 0;
        for (int y = e.y1; y <= e.y2; y++)
            for (int i = e.x1; i <= e.x2; i++)
                off_black += rgb_of(board, x + i, STAR_SLOT_Y + y) != color_black;
        EXPECT_EQ(off_black, 0) << "slot " << s;
    }
    destroy_bitmap(board);
}

// Each stage is blitted over the last: it keeps every earlier piece and adds
// one, and it stays inside the gallows area.
TEST(Sprites, EachGallowsStageAddsToTheLastOne)
{
    int last_solid = 0;
    for (int k = 0; k < GALLOWS_STAGES; k++) {
        SCOPED_TRACE(k);
        const pixel_census c = census(stage(k));
        EXPECT_GT(c.masked, 0);
        EXPECT_GT(c.solid, last_solid);
        last_solid = c.solid;
        EXPECT_TRUE(
            within(solid_extent(stage(k), GALLOWS_STAGE_AT.x, GALLOWS_STAGE_AT.y), GALLOWS_AREA));
        if (k == 0)
            continue;
        int lost = 0;
        for (int y = 0; y < SHEET_FIRST_STAGE.h; y++)
            for (int x = 0; x < SHEET_FIRST_STAGE.w; x++)
                lost += rgb_of(sheet(), stage(k - 1).x + x, stage(k).y + y) != color_mask &&
                        rgb_of(sheet(), stage(k).x + x, stage(k).y + y) == color_mask;
        EXPECT_EQ(lost, 0);
    }
}

// The banner is copied opaque onto the intro's black: its edge must be black.
TEST(Sprites, TheBannerMeltsIntoTheIntrosBlack)
{
    const sheet_region &b = SHEET_BANNER;
    int lit_edge = 0;
    for (int x = b.x; x < b.x + b.w; x++)
        lit_edge += (rgb_of(sheet(), x, b.y) != 0) + (rgb_of(sheet(), x, b.y + b.h - 1) != 0);
    for (int y = b.y; y < b.y + b.h; y++)
        lit_edge += (rgb_of(sheet(), b.x, y) != 0) + (rgb_of(sheet(), b.x + b.w - 1, y) != 0);
    EXPECT_EQ(lit_edge, 0);
    EXPECT_GT(census(b).solid, 0);
}

// Both fonts are one-colour, so the game's colour argument paints them, and
// they hold every character of the game's texts and of the word list.
TEST(Fonts, AreMonoAndHoldEveryCharacterTheGameShows)
{
    std::string all = "0123456789abcdefghijklmnopqrstuvwxyz{|}~_ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"
                      "SPACJA TO START Odgadnij to hasło Haseł w zbiorze: GRATULACJE Masz pecha "
                      "Koniec czasu Chcesz jeszcze zagrać ?  T-tak / N-nie ...pa, pa "
                      "Genialny wynik - pozazdrościć No, nieźle - język polski dla Ciebie to "
                      "pestka Wynik całkiem dobry choć mógłby być lepszy ...ale nie ma co "
                      "ukrywać - wynik kiepski to tak na zachętę bo powinna być raczej nagana "
                      "Gra stara jak świat, dla dzieci... i nie tylko. Gra polega na "
                      "odgadnięciu losowo wybranego hasła wpisując brakujące litery prosto z "
                      "klawiatury Powodzenia Czas na odgadnięcie hasła sek.";
    for (const std::string &w : shipped_words())
        all += w;
    const std::vector<int> cps = code_points(all);
    const std::set<int> chars(cps.begin(), cps.end());
    for (FONT *f : {game_font(), large_font()}) {
        SCOPED_TRACE(f == game_font() ? "ASSET_FONT" : "ASSET_FONT_LARGE");
        EXPECT_TRUE(is_mono_font(f));
        EXPECT_FALSE(is_color_font(f));
        for (int ch : chars) {
            bool held = false;
            for (int r = 0; r < get_font_ranges(f); r++)
                held |= ch >= get_font_range_begin(f, r) && ch <= get_font_range_end(f, r);
            EXPECT_TRUE(held) << "U+" << std::hex << ch;
            EXPECT_GT(text_length(f, utf8({ch}).c_str()), 0) << "U+" << std::hex << ch;
            if (ch == ' ')
                continue;
            EXPECT_FALSE(ink_of(f, utf8({ch}), 0, 0, false).empty()) << "U+" << std::hex << ch;
        }
    }
}

// Every text of the small font lands inside the panel or window it is printed on.
TEST(Fonts, TextsFitWhereTheGamePrintsThem)
{
    const board_rect window_with_margin{20, 0, SCREEN_WIDTH - 21, SCREEN_HEIGHT - 1};
    const struct {
        std::string text;
        board_point at;
        board_rect bounds;
    } texts[] = {
        {"SPACJA TO START", TOP_TEXT_CENTRE, TOP_BAND},
        {"Odgadnij to hasło", ROUND_PROMPT_CENTRE, TOP_BAND},
        {"Chcesz jeszcze zagrać ?  T-tak / N-nie", TOP_TEXT_CENTRE, TOP_BAND},
        {"Haseł w zbiorze: 12345", WORD_COUNT_CENTRE, WORD_AREA_INNER},
        {"Genialny wynik - pozazdrościć", RATING_CENTRE, WORD_AREA_INNER},
        {"No, nieźle - język polski dla Ciebie to pestka", RATING_CENTRE, WORD_AREA_INNER},
        {"Wynik całkiem dobry choć mógłby być lepszy", RATING_CENTRE, WORD_AREA_INNER},
        {"...ale nie ma co ukrywać - wynik kiepski ", RATING_CENTRE, WORD_AREA_INNER},
        {"to tak na zachętę bo powinna być raczej nagana", RATING_CENTRE, WORD_AREA_INNER},
        {"GRATULACJE", MESSAGE_CENTRE, MESSAGE_BOX},
        {"Masz pecha", MESSAGE_CENTRE, MESSAGE_BOX},
        {"Koniec czasu", MESSAGE_CENTRE, MESSAGE_BOX},
        {"Gra stara jak świat, dla dzieci... i nie tylko.", {400, 130}, window_with_margin},
        {"Gra polega na odgadnięciu losowo wybranego hasła", {400, 190}, window_with_margin},
        {"wpisując brakujące litery prosto z klawiatury", {400, 210}, window_with_margin},
        {"Powodzenia", {410, 240}, window_with_margin},
        {"...pa, pa", FAREWELL_CENTRE, window_with_margin},
    };
    for (const auto &t : texts) {
        EXPECT_TRUE(inside(ink_of(game_font(), t.text, t.at.x, t.at.y, true), t.bounds)) << t.text;
    }
}

// The widest word of the list, and the row of underscores it starts as, fit
// the shown-word area; so does a word of fourteen broad letters.
TEST(Fonts, TheWidestWordFitsTheShownWordArea)
{
    std::vector<std::string> words = shipped_words();
    words.push_back("przedszkolanka");
    const auto widest = *std::max_element(
        words.begin(), words.end(), [](const std::string &a, const std::string &b) {
            return text_length(large_font(), a.c_str()) < text_length(large_font(), b.c_str());
        });
    for (const std::string &w : {widest, shown_form(widest), std::string(14, 'w')}) {
        const ink_box ink = ink_of(large_font(), w, WORD_CENTRE.x, WORD_CENTRE.y, true);
        EXPECT_TRUE(inside(ink, WORD_AREA_INNER)) << w;
    }
}

// Every note of the shipped spelling sets fits the bands around the board,
// alone and joined with the word's other notes, as when all sets are played:
// in one line under the board, or in two, above it and under it.
TEST(Fonts, EverySpellingNoteFitsTheBandsAroundTheBoard)
{
    theme_table themes;
    ASSERT_TRUE(load_theme_table(source_path("data/wyrazy-tematy.tsv").c_str(), themes));
    ASSERT_TRUE(load_spelling_notes(source_path("data/wyrazy-uwagi.tsv").c_str(), themes));
    std::map<std::string, std::vector<std::string>> of_word; // a word's notes, set by set
    std::vector<std::string> notes;
    for (int g = 0; g < WORD_GROUP_COUNT; g++)
        for (const auto &w : themes.sets_of) {
            const std::string note = spelling_note(g, &themes, w.first);
            if (WORD_GROUPS[g].key || note.empty())
                continue;
            of_word[w.first].push_back(note);
            notes.push_back(note);
        }
    ASSERT_GT(of_word.size(), 700u);
    for (const auto &w : of_word)
        notes.push_back(join_notes(w.second)); // as the board joins them
    // And the longest a teacher's own word gets from the rules.
    notes.push_back(
        "ó w zakończeniu -ówka; u na początku wyrazu; rz po spółgłosce; ż po l, ł, r, n");
    int two_lines = 0;
    for (const std::string &note : notes) {
        const std::vector<std::string> lines = note_lines(note);
        const auto parts = [](const std::string &text) {
            std::multiset<std::string> found;
            for (std::size_t start = 0; start <= text.size();) {
                std::size_t end = text.find("; ", start);
                if (end == std::string::npos)
                    end = text.size();
                found.insert(text.substr(start, end - start));
                start = end + 2;
            }
            return found;
        };
        std::multiset<std::string> shown;
        for (const std::string &line : lines)
            for (const std::string &part : parts(line))
                shown.insert(part);
        std::string dashed = note; // as the board writes a dash
        for (std::size_t at; (at = dashed.find("–")) != std::string::npos;)
            dashed.replace(at, std::strlen("–"), "-");
        EXPECT_EQ(shown, parts(dashed)) << "a part left out";
        for (const std::string &line : lines)
            for (int ch : code_points(line)) {
                bool held = false;
                for (int r = 0; r < get_font_ranges(game_font()); r++)
                    held |= ch >= get_font_range_begin(game_font(), r) &&
                            ch <= get_font_range_end(game_font(), r);
                EXPECT_TRUE(held) << "U+" << std::hex << ch << " in " << line;
            }
        two_lines += lines.size() == 2;
        const board_point *at[] = {lines.size() > 1 ? &UPPER_NOTE_CENTRE : &NOTE_CENTRE,
                                   &NOTE_CENTRE};
        const board_rect *band[] = {lines.size() > 1 ? &UPPER_NOTE_BAND : &NOTE_BAND, &NOTE_BAND};
        for (std::size_t i = 0; i < lines.size(); i++) {
            const ink_box ink = ink_of(game_font(), lines[i], at[i]->x, at[i]->y, true);
            EXPECT_TRUE(inside(ink, *band[i]))
                << lines[i] << ": " << ink.x1 << "-" << ink.x2 << ", " << ink.y1 << "-" << ink.y2;
        }
    }
    EXPECT_GT(two_lines, 0) << "no note tried the upper band";
}

// The chooser's tiles as they read for the shipped list: each name, with
// its count of words, inside its tile's frame (a tile 246 by 40 pixels with
// a frame of 3, three to a row; the spelling sets 168 wide, "wszystkie" 232).
TEST(Fonts, TheChoosersTilesHoldTheirNamesAndCounts)
{
    theme_table themes;
    ASSERT_TRUE(load_theme_table(source_path("data/wyrazy-tematy.tsv").c_str(), themes));
    std::vector<int> in_group;
    int playable = 0;
    ASSERT_TRUE(count_groups(source_path("data/wyrazy.txt").c_str(), &themes, in_group, playable));
    struct tile {
        std::string text;
        board_rect box;
    };
    std::vector<tile> tiles;
    int theme = 0, set = 0;
    for (int g = 0; g < WORD_GROUP_COUNT; g++) {
        const std::string text = std::string(WORD_GROUPS[g].name) + " (" +
                                 std::to_string(in_group[static_cast<std::size_t>(g)]) + ")";
        if (WORD_GROUPS[g].key) {
            const int x = 20 + 257 * (theme % 3), y = 36 + 44 * (theme / 3);
            tiles.push_back({text, {x, y, x + 245, y + 39}});
            theme++;
        } else {
            const int x = 20 + 176 * set++;
            tiles.push_back({text, {x, 344, x + 167, 383}});
        }
    }
    tiles.push_back({"wszystkie (" + std::to_string(playable) + ")", {548, 344, 779, 383}});
    for (const tile &t : tiles) {
        const board_rect &b = t.box;
        const int text_y = (b.y1 + b.y2 + 1 - text_height(game_font())) / 2;
        const board_rect inner{b.x1 + 3, b.y1 + 3, b.x2 - 3, b.y2 - 3};
        EXPECT_TRUE(inside(ink_of(game_font(), t.text, (b.x1 + b.x2 + 1) / 2, text_y, true), inner))
            << t.text;
    }
}

// Every letter a key can make sits inside the letter box.
TEST(Fonts, TypedLettersFitTheLetterBox)
{
    const std::string typed = "abcdefghijklmnopqrstuvwxyz{|}~ąćęłńóśźż";
    for (int ch : code_points(typed)) {
        const ink_box ink = ink_of(large_font(), utf8({ch}), LETTER_AT.x, LETTER_AT.y, false);
        EXPECT_TRUE(inside(ink, LETTER_BOX)) << utf8({ch});
    }
}

// The intro's time line keeps a gap of seven spaces for the two arrows and the
// number drawn between x 509 and 561.
TEST(Fonts, TheIntroTimeLineLeavesRoomForTheArrows)
{
    const ink_box ink = ink_of(game_font(), "Czas na odgadnięcie hasła", 0, 289, false);
    const int line = text_length(game_font(), "Czas na odgadnięcie hasła       sek.");
    const int left = 410 - line / 2;
    const int gap_end = left + line - text_length(game_font(), "sek.");
    EXPECT_LT(left + ink.x2, 509 - 1);
    EXPECT_GT(gap_end, 561 + 1);
}

// The samples are short, clean 16-bit mono sounds, each of its own.
TEST(Samples, AreQuietCleanAndDistinct)
{
    std::vector<const SAMPLE *> all;
    for (int i = ASSET_SND_NEW_ROUND; i <= ASSET_SND_KEY; i++) {
        SCOPED_TRACE(i);
        const SAMPLE *s = static_cast<const SAMPLE *>(asset_pack()[i].dat);
        ASSERT_EQ(s->bits, 16);
        EXPECT_EQ(s->stereo, 0);
        EXPECT_TRUE(s->freq == 22050 || s->freq == 44100);
        ASSERT_GT(s->len, 0u);
        int peak = 0;
        for (unsigned long k = 0; k < s->len; k++)
            peak = std::max(peak, std::abs(sample_at(s, k)));
        EXPECT_LE(peak, 18000) << "about -6 dBFS at most";
        EXPECT_GE(peak, 6000) << "loud enough to hear";
        EXPECT_LE(std::abs(sample_at(s, 0)), 300) << "starts without a click";
        EXPECT_LE(std::abs(sample_at(s, s->len - 1)), 300) << "ends without a click";
        EXPECT_LE(s->len, static_cast<unsigned long>(s->freq) * 5 / 2);
        all.push_back(s);
    }
    const SAMPLE *key = all.back();
    EXPECT_LE(key->len * 1000 / key->freq, 40u) << "a key click is short";
    for (size_t a = 0; a < all.size(); a++)
        for (size_t b = a + 1; b < all.size(); b++)
            EXPECT_FALSE(all[a]->len == all[b]->len &&
                         std::equal(static_cast<const unsigned short *>(all[a]->data),
                                    static_cast<const unsigned short *>(all[a]->data) + all[a]->len,
                                    static_cast<const unsigned short *>(all[b]->data)))
                << a << " and " << b;
}
