// Playing the game from the outside: see play.h.
#include "play.h"

#include <cstdlib>
#include <functional>
#include <iterator>
#include <stdexcept>

namespace e2e
{

screenshot picture_of(const screenshot &s, int n)
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < s.height() / n; y++)
        for (int x = 0; x < s.width() / n; x++)
            pixels.push_back(s.pixel(n * x, n * y));
    return screenshot(s.width() / n, s.height() / n, pixels);
}

// Does star slot s hold a star?  A star has about 180 coloured pixels; an
// empty or erased slot none.
bool has_star(const screenshot &s, int slot)
{
    return s.count_other(star_slot(slot), {black}) > 100;
}

// The shown word, in dark green on the grey word area.
bool shows_word(const screenshot &s, const std::string &word)
{
    return shows_text(s, WORD_AREA, dark_green, {{word, SHOWN_WORD}});
}

// The typed letter: its ink inside the letter box.
bool shows_typed_letter(const screenshot &s, const std::string &letter)
{
    return shows_text(s, LETTER_BOX, dark_green, {{letter, TYPED_LETTER}});
}

// A number printed as "%d   " in dark grey on a grey cell of its own.
static bool shows_number_on_grey(const screenshot &s, int n, layout::text_place place)
{
    const placed_text number{std::to_string(n) + "   ", place};
    const rect cell = text_cell(number);
    return shows_text(s, cell, dark_grey, {number}) && s.count_other(cell, {dark_grey, grey}) == 0;
}

bool shows_word_number(const screenshot &s, int n)
{
    return shows_number_on_grey(s, n, WORD_NUMBER);
}

bool shows_round_counter(const screenshot &s, int n)
{
    return shows_number_on_grey(s, n, ROUND_COUNTER);
}

// The word number shown during a round, read by trying every number.
std::optional<int> word_number(const screenshot &s, int most)
{
    for (int n = 1; n <= most; n++) {
        if (shows_word_number(s, n))
            return n;
    }
    return std::nullopt;
}

// A round in play: "Odgadnij to hasło" in the top band, the message box
// empty, the time bar running.
bool shows_round_in_play(const screenshot &s)
{
    return !s.any(TOP_BAND, dark_green) &&
           shows_text(s, TOP_BAND_RIGHT, dark_grey, {{ROUND_PROMPT_TEXT, ROUND_PROMPT}}) &&
           s.all(MESSAGE_BOX, black) && s.all(TIME_BAR_LEFT, red);
}

// An outcome's message in the message box, in its colour.
static bool shows_message(const screenshot &s, const char *message, std::uint32_t color)
{
    return shows_text(s, MESSAGE_BOX, color, {{message, MESSAGE}});
}

bool shows_win(const screenshot &s) { return shows_message(s, WIN_MESSAGE, green); }
bool shows_hanged(const screenshot &s) { return shows_message(s, HANGED_MESSAGE, red); }
bool shows_time_out(const screenshot &s) { return shows_message(s, TIME_OUT_MESSAGE, red); }
bool shows_loss(const screenshot &s) { return shows_hanged(s) || shows_time_out(s); }

// "SPACJA TO START" alone in the top band: no word in play.
bool shows_space_to_start(const screenshot &s)
{
    return shows_text(s, TOP_BAND, dark_green, {{SPACE_TO_START_TEXT, SPACE_TO_START}}) &&
           !s.any(TOP_BAND, dark_grey);
}

// The end of a game: the question alone in the top band.
bool shows_replay_prompt(const screenshot &s)
{
    return shows_text(s, TOP_BAND, dark_grey, {{REPLAY_QUESTION, REPLAY_PROMPT}}) &&
           !s.any(TOP_BAND, dark_green);
}

const rect &tile_box(const std::string &letter)
{
    if (const tile_place *t = tile_of(letter))
        return t->box;
    throw std::invalid_argument("no tile for " + letter);
}

bool shows_tiles(const screenshot &s, const std::string &tried)
{
    for (const tile_place &t : ALPHABET_TILES) {
        const bool was_tried = tried.find(t.letter) != std::string::npos;
        const point face = tile_face(t.box);
        if (s.pixel(face.x, face.y) != (was_tried ? TILE_FACE_TRIED : TILE_FACE))
            return false;
    }
    return true;
}

// Holds space until a round is in play, then lets it go: a space still held
// when the round ends would start the next one at once.
std::optional<steady::time_point> start_round(game &g, millis timeout)
{
    if (!g.key_down("space"))
        return std::nullopt;
    std::optional<steady::time_point> seen;
    wait_until(
        [&] {
            if (shows_round_in_play(g.shot()))
                seen = steady::now();
            return seen.has_value();
        },
        timeout);
    if (!g.key_up("space"))
        return std::nullopt;
    return seen;
}

// Starts a round and types the hidden letters; true when the round is won.
bool win_round(game &g, const std::string &hidden)
{
    return start_round(g) && g.type(hidden) && g.wait_for_screen(shows_win, 5s);
}

// Starts a round and types eleven wrong letters; true when the round is lost.
bool lose_round(game &g)
{
    return start_round(g) && g.type(ELEVEN_MISSES) && g.wait_for_screen(shows_hanged, 5s);
}

int taps_that_land(game &g, int taps, millis each)
{
    const auto tap_at = [&](point p, const std::function<bool(const screenshot &)> &seen) {
        return g.mouse_move(p.x, p.y) && g.wait_for_pointer(p, each) && g.tap() &&
               g.wait_for_screen(seen, each);
    };
    const auto tile_middle = [](const char *letter) {
        for (const tile_place &t : ALPHABET_TILES) {
            if (std::string(letter) == t.letter)
                return point{(t.box.x1 + t.box.x2) / 2, (t.box.y1 + t.box.y2) / 2};
        }
        throw std::invalid_argument(std::string("no tile for ") + letter);
    };
    // Eleven letters that are not in "pszczoła", each tried once.
    static const char *const misses[] = {"b", "d", "e", "f", "g", "h", "i", "j", "k", "m", "n"};

    if (!tap_at(OFF_THE_ARROWS,
                [](const screenshot &s) { return shows_board(s) && shows_space_to_start(s); }))
        return 0;
    int landed = 1;
    while (landed < taps) {
        if (!tap_at(ON_TOP_BAND, shows_round_in_play))
            return landed;
        landed++;
        std::string tried;
        for (const char *letter : misses) {
            if (landed == taps)
                return landed;
            tried += letter;
            const bool last = tried.size() == std::size(misses);
            if (!tap_at(tile_middle(letter), [&](const screenshot &s) {
                    return shows_tiles(s, tried) && (!last || shows_hanged(s));
                }))
                return landed;
            landed++;
        }
        if (!g.wait_for_screen(shows_space_to_start, each))
            return landed;
    }
    return landed;
}

// The left arrow's triangle points left from (510,300) to its upright side
// at x 518.
bool on_left_arrow(int x, int y) { return x >= 510 + std::abs(y - 300) && x <= 518; }

// The right arrow's triangle points right from (560,300) to its upright side
// at x 552.
bool on_right_arrow(int x, int y) { return x >= 552 && x <= 560 - std::abs(y - 300); }

// Pixels round an arrow whose colour is not what its triangle makes them:
// dark grey on the triangle, black beside it.
int arrow_mismatches(const screenshot &s, const rect &around, bool (*on_arrow)(int, int))
{
    int wrong = 0;
    for (int y = around.y1; y <= around.y2; y++) {
        for (int x = around.x1; x <= around.x2; x++)
            wrong += s.pixel(x, y) != (on_arrow(x, y) ? dark_grey : black);
    }
    return wrong;
}

// One for the whole test process, as the shared one.
x_server &big_server()
{
    static x_server server("2400x1400x24");
    return server;
}

// Pixels of the window that differ between two grabs, leaving one area out.
int differing_pixels_outside(const screenshot &a, const screenshot &b, const rect &left_out)
{
    return differing_pixels(a, b, WINDOW) - differing_pixels(a, b, left_out);
}

bool click_on(game &g, point p, millis hold)
{
    return g.mouse_move(p.x, p.y) && g.wait_for_pointer(p, 3s) &&
           (hold > 0ms ? g.click_for(hold) : g.click());
}

bool shows_sound_off(const screenshot &s) { return s.any(SOUND_SIGN, red); }

// The sign shows after one press and has gone after two.
static bool sound_sign_taken(game &g, bool pressed_once)
{
    return g.wait_for_screen(
        [pressed_once](const screenshot &s) { return shows_sound_off(s) == pressed_once; }, 5s);
}

// The window is 1600 wide after one press and 800 after two.
static bool window_size_taken(game &g, bool pressed_once)
{
    const int width = pressed_once ? 1600 : 800;
    return wait_until([&] { return g.refresh_geometry() && g.geometry().width == width; }, 5s);
}

// The tile "a" shows after one press and has gone after two.
static bool alphabet_taken(game &g, bool pressed_once)
{
    const point a = tile_face(ALPHABET_TILES[0].box);
    return g.wait_for_screen(
        [&](const screenshot &s) { return (s.pixel(a.x, a.y) == TILE_FACE) == pressed_once; }, 5s);
}

const own_key F2_KEY{"F2", shared_server, sound_sign_taken};
const own_key F3_KEY{"F3", shared_server, alphabet_taken};
const own_key F11_KEY{"F11", big_server, window_size_taken};

// Presses the key twice, waiting for each press's effect.
bool press_twice(game &g, const own_key &k)
{
    return g.key(k.keysym) && k.taken(g, true) && g.key(k.keysym) && k.taken(g, false);
}

::testing::AssertionResult quit_moment_reached(game &g, quit_from from, millis timeout)
{
    if (from == quit_from::idle)
        return ::testing::AssertionSuccess();
    if (!start_round(g, timeout))
        return ::testing::AssertionFailure() << "no round started";
    if (from == quit_from::round)
        return ::testing::AssertionSuccess();
    if (from == quit_from::won) {
        if (!g.type(ASCII_HIDDEN) || !g.wait_for_screen(shows_win, timeout))
            return ::testing::AssertionFailure() << "no \"GRATULACJE\"";
        if (!has_star(g.last_shot(), 0))
            return ::testing::AssertionFailure() << "no star";
    } else {
        if (!g.type(ASCII_MISSES) || !g.wait_for_screen(shows_loss, timeout))
            return ::testing::AssertionFailure() << "no \"Masz pecha\"";
        if (g.last_shot().count_other(GALLOWS_STAGE_ABOVE_BASE, {black}) == 0)
            return ::testing::AssertionFailure() << "no gallows";
    }
    if (!g.wait_for_screen(shows_space_to_start, timeout))
        return ::testing::AssertionFailure() << "no \"SPACJA TO START\" after the round";
    return ::testing::AssertionSuccess();
}

bool repeat_held_keys(const x_server &server)
{
    const std::string delay = std::to_string(KEY_REPEAT_DELAY_MS);
    const std::string rate = std::to_string(KEY_REPEATS_A_SECOND);
    const std::vector<std::string> display{"DISPLAY=" + server.display_name()};
    if (run_program({"xset", "r", "on", "r", "rate", delay, rate}, display, 10s).result.code != 0)
        return false;
    const program_run q = run_program({"xset", "q"}, display, 10s);
    return q.out.find("auto repeat:  on") != std::string::npos &&
           q.out.find("auto repeat delay:  " + delay + "    repeat rate:  " + rate) !=
               std::string::npos;
}

::testing::AssertionResult held_letter_is_one_miss(game &g, const held_key_case &c, millis timeout)
{
    const auto second_miss = [](const screenshot &s) {
        return s.count_other(GALLOWS_STAGE_ABOVE_BASE, {black}) > 0;
    };
    const millis repeats{KEY_REPEAT_DELAY_MS + c.repeats * 1000 / KEY_REPEATS_A_SECOND};
    if (!start_round(g))
        return ::testing::AssertionFailure() << "no round started";
    if (!g.key_down(c.letter) ||
        !g.wait_for_screen(
            [](const screenshot &s) { return s.count_other(GALLOWS_BASE, {black}) > 0; }, timeout))
        return ::testing::AssertionFailure() << c.letter << " was no miss";
    // The gallows' second stroke, had a repeat been taken, would show
    // while the repeats come.
    const bool repeat_missed = g.wait_for_screen(second_miss, repeats);
    if (!g.key_up(c.letter))
        return ::testing::AssertionFailure() << "xdotool failed";
    if (repeat_missed)
        return ::testing::AssertionFailure() << "a repeat of " << c.letter << " was a miss";
    // The game reads its keys in order: a "1" typed now, no letter, darkens
    // the red lamp the miss lit once it is read, and so once whatever the
    // game had still to read of the held key is read.
    if (!g.type("1") || !g.wait_for_screen(
                            [](const screenshot &s) {
                                return s.pixel(RED_LAMP.x, RED_LAMP.y) == dark_red &&
                                       s.pixel(GREEN_LAMP.x, GREEN_LAMP.y) == dark_green;
                            },
                            timeout))
        return ::testing::AssertionFailure() << "the 1 typed after the " << c.letter << " was not read";
    if (second_miss(g.last_shot()))
        return ::testing::AssertionFailure() << "a repeat of " << c.letter << " was a miss";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult own_key_keeps_intro(game &g, const own_key &k, millis timeout)
{
    // On a big screen keys go where the pointer is.
    if (!g.mouse_move(POINTER_START.x, POINTER_START.y) ||
        !g.wait_for_pointer(POINTER_START, timeout))
        return ::testing::AssertionFailure() << "the pointer did not come to its start";
    const screenshot before = g.shot();
    if (!press_twice(g, k))
        return ::testing::AssertionFailure() << k.keysym << " was not taken";
    if (!g.wait_for_screen([&](const screenshot &s) { return same_pixels(s, before, WINDOW); },
                           timeout))
        return ::testing::AssertionFailure()
               << (shows_board(g.last_shot()) ? "the intro was left" : "the intro changed");
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult own_key_keeps_miss(game &g, const own_key &k, millis timeout)
{
    const auto red_lamp_lit = [](const screenshot &s) {
        return s.pixel(RED_LAMP.x, RED_LAMP.y) == red;
    };
    // On a big screen keys go where the pointer is.
    if (!g.mouse_move(400, 200) || !start_round(g))
        return ::testing::AssertionFailure() << "no round started";
    if (!g.type("b") || !g.wait_for_screen(red_lamp_lit, timeout))
        return ::testing::AssertionFailure() << "b was no miss";
    const screenshot missed = g.last_shot();
    if (!press_twice(g, k))
        return ::testing::AssertionFailure() << k.keysym << " was not taken";
    if (!g.wait_for_screen(
            [&](const screenshot &s) {
                return differing_pixels_outside(s, missed, TIME_BAR_STRIP) == 0;
            },
            timeout))
        return ::testing::AssertionFailure() << "the board changed";
    if (!red_lamp_lit(g.last_shot()))
        return ::testing::AssertionFailure() << "the red lamp went dark";
    return ::testing::AssertionSuccess();
}

} // namespace e2e
