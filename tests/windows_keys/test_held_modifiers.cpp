// The Windows keyboard driver's following of the modifier keys through a
// batch of DirectInput's events (wkeyheld.h, added to the library's tree by
// packaging/windows/build-allegro.sh): each key goes down with the modifiers
// its own place in the batch gives, not those of the batch's end.  Wine's
// keyboard takes another path, so these sequences are run here, natively.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wkeyheld.h"

namespace
{

// DirectInput's scancodes of the letters in the cases.
constexpr unsigned char DIK_A = 0x1E, DIK_C = 0x2E, DIK_E = 0x12, DIK_Z = 0x2C;
// Windows' Caps Lock, a lock key: toggled is bit 0 of its byte.
constexpr unsigned VK_CAPITAL = 0x14;

// One step of a sequence: a key going down or up, or the driver starting
// again from the modifiers the system has down (nothing, or AltGr, or the
// left Shift).
struct step {
    enum kind { down, up, system_has_none, system_has_shift } what;
    unsigned char scancode = 0;
};
step down(unsigned char scancode) { return {step::down, scancode}; }
step up(unsigned char scancode) { return {step::up, scancode}; }
const step SYSTEM_HAS_NONE{step::system_has_none};
const step SYSTEM_HAS_SHIFT{step::system_has_shift};

const unsigned char ALTGR = HELD_DIK_RMENU, LSHIFT = HELD_DIK_LSHIFT, RSHIFT = HELD_DIK_RSHIFT,
                    LCTRL = HELD_DIK_LCONTROL;

// The modifiers of a keyboard state as names, in a fixed order: "" when none.
std::string modifiers_of(const unsigned char *state)
{
    static const struct {
        unsigned vkey;
        const char *name;
    } names[] = {
        {HELD_VK_SHIFT, "Shift"},  {HELD_VK_LSHIFT, "LShift"},  {HELD_VK_RSHIFT, "RShift"},
        {HELD_VK_CONTROL, "Ctrl"}, {HELD_VK_LCONTROL, "LCtrl"}, {HELD_VK_RCONTROL, "RCtrl"},
        {HELD_VK_MENU, "Alt"},     {HELD_VK_LMENU, "LAlt"},     {HELD_VK_RMENU, "RAlt"}};
    std::string out;
    for (const auto &n : names) {
        if (state[n.vkey] & HELD_DOWN)
            out += (out.empty() ? "" : " ") + std::string(n.name);
    }
    return out;
}

int none_down(unsigned) { return 0; }
int left_shift_down(unsigned vkey) { return vkey == HELD_VK_LSHIFT; }

struct sequence_case {
    const char *name;
    std::vector<step> steps;
    // The modifiers each key that is no modifier went down with, in order,
    // as Windows' ToUnicode is given them (AltGr is Ctrl with right Alt) ...
    std::vector<std::string> on_windows;
    // ... and as Wine's is (right Alt alone: Wine finds AltGr itself).
    std::vector<std::string> on_wine;
};

void PrintTo(const sequence_case &c, std::ostream *os) { *os << c.name; }

// The modifiers of each key that went down and is no modifier, the batch
// followed from a start with none held.
std::vector<std::string> keys_with_modifiers(const std::vector<step> &steps, bool on_windows)
{
    unsigned char held[HELD_STATE_SIZE];
    held_reset(held, none_down);
    std::vector<std::string> keys;
    for (const step &s : steps) {
        if (s.what == step::system_has_none || s.what == step::system_has_shift) {
            held_reset(held, s.what == step::system_has_none ? none_down : left_shift_down);
            continue;
        }
        const bool modifier = held_follow(held, s.scancode, s.what == step::down);
        if (modifier || s.what != step::down)
            continue;
        unsigned char state[HELD_STATE_SIZE] = {};
        held_key_state(state, held, on_windows);
        keys.push_back(modifiers_of(state));
    }
    return keys;
}

const std::string ALTGR_ON_WINDOWS = "Ctrl Alt RAlt", ALTGR_ON_WINE = "Alt RAlt";

const sequence_case SEQUENCES[] = {
    {"AltGrDownAAltGrUpC",
     {down(ALTGR), down(DIK_A), up(DIK_A), up(ALTGR), down(DIK_C), up(DIK_C)},
     {ALTGR_ON_WINDOWS, ""},
     {ALTGR_ON_WINE, ""}},
    // "pączek" typed quickly: c, z and e stay plain, the a after AltGr is ą.
    {"QuickCZEThenAltGrA",
     {down(DIK_C), up(DIK_C), down(DIK_Z), down(DIK_E), up(DIK_Z), down(ALTGR), up(DIK_E),
      down(DIK_A), up(DIK_A), up(ALTGR)},
     {"", "", "", ALTGR_ON_WINDOWS},
     {"", "", "", ALTGR_ON_WINE}},
    // Either Shift holds Shift; letting one go while the other is down keeps it.
    {"ShiftOnEitherSide",
     {down(LSHIFT), down(DIK_A), up(DIK_A), down(RSHIFT), up(LSHIFT), down(DIK_C), up(RSHIFT),
      down(DIK_E)},
     {"Shift LShift", "Shift RShift", ""},
     {"Shift LShift", "Shift RShift", ""}},
    // A key going down again before it went up (a repeat) is one key held:
    // the letter repeats with AltGr, and one release of AltGr lets it go.
    {"RepeatedKeys",
     {down(ALTGR), down(DIK_A), down(DIK_A), down(ALTGR), down(DIK_A), up(DIK_A), up(ALTGR),
      down(DIK_A)},
     {ALTGR_ON_WINDOWS, ALTGR_ON_WINDOWS, ALTGR_ON_WINDOWS, ""},
     {ALTGR_ON_WINE, ALTGR_ON_WINE, ALTGR_ON_WINE, ""}},
    // Left Ctrl with AltGr is still Ctrl after AltGr goes.
    {"CtrlAndAltGr",
     {down(LCTRL), down(ALTGR), down(DIK_C), up(ALTGR), down(DIK_C)},
     {"Ctrl LCtrl Alt RAlt", "Ctrl LCtrl"},
     {"Ctrl LCtrl Alt RAlt", "Ctrl LCtrl"}},
    // AltGr's release is lost (events dropped, or it went up while another
    // window had the keyboard): the batch still says AltGr is held, until
    // the driver starts again from what the system has down.
    {"LostReleaseOfAltGr",
     {down(ALTGR), down(DIK_A), down(DIK_C), SYSTEM_HAS_NONE, down(DIK_E)},
     {ALTGR_ON_WINDOWS, ALTGR_ON_WINDOWS, ""},
     {ALTGR_ON_WINE, ALTGR_ON_WINE, ""}},
    // A Shift held as the driver starts again counts, and its release too.
    {"ShiftHeldAtAStart",
     {SYSTEM_HAS_SHIFT, down(DIK_A), up(LSHIFT), down(DIK_C)},
     {"Shift LShift", ""},
     {"Shift LShift", ""}},
};

class HeldModifiers : public ::testing::TestWithParam<sequence_case>
{
};

TEST_P(HeldModifiers, EachKeyGoesDownWithTheModifiersOfItsPlaceInTheBatch)
{
    const sequence_case &c = GetParam();
    EXPECT_EQ(keys_with_modifiers(c.steps, true), c.on_windows) << "on Windows";
    EXPECT_EQ(keys_with_modifiers(c.steps, false), c.on_wine) << "under Wine";
}

INSTANTIATE_TEST_SUITE_P(Sequences, HeldModifiers, ::testing::ValuesIn(SEQUENCES),
                         [](const ::testing::TestParamInfo<sequence_case> &info) {
                             return std::string(info.param.name);
                         });

// The lock keys stay as the system's state has them: Caps Lock toggled on
// goes to ToUnicode with the modifiers held.
TEST(HeldModifiersState, TheLockKeysStayAsTheSystemHasThem)
{
    unsigned char held[HELD_STATE_SIZE];
    held_reset(held, none_down);
    held_follow(held, LSHIFT, 1);
    unsigned char state[HELD_STATE_SIZE] = {};
    state[VK_CAPITAL] = 0x01;
    state[HELD_VK_RMENU] = HELD_DOWN; // the end of the batch had AltGr down
    held_key_state(state, held, 1);
    EXPECT_EQ(state[VK_CAPITAL], 0x01);
    EXPECT_EQ(modifiers_of(state), "Shift LShift");
}

} // namespace
