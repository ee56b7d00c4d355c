// End-to-end tests of guessing: letters typed into a round, reveals and
// misses, the won and the lost round, ten stars with the rating and the replay
// prompt, Polish letters typed with AltGr on a Polish keyboard, and what the
// sound device hears.  Every game plays the one-word list "pszczoła" unless a
// case says otherwise.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "captured_sound.h"
#include "play.h"
#include "polish_keyboard.h"

using namespace e2e;

namespace
{

// A fresh board after the replay prompt: "SPACJA TO START", no stars, the
// gallows area black, the word area plain grey, the time bar empty.
bool shows_new_game(const screenshot &s)
{
    return shows_space_to_start(s) && s.all(STAR_ROW, black) && s.all(GALLOWS_AREA, black) &&
           s.all(WORD_AREA, grey) && !s.any(TIME_BAR, red);
}

// ---------------------------------------------------------------------------
// One round: reveals and the win, misses and the loss.
// ---------------------------------------------------------------------------

TEST(GuessingRound, RevealsLightTheGreenLampAndTheCompletedWordWinsAStar)
{
    game g(&shared_server());
    ASSERT_TRUE(g.leave_intro());
    ASSERT_TRUE(start_round(g)) << "space did not start a round";
    const screenshot started = g.last_shot();
    // The one word of the list is word 1, in round 1.
    EXPECT_TRUE(text_shown(started, WORD_AREA, dark_green, {{WORD_AT_START, SHOWN_WORD}}));
    EXPECT_TRUE(shows_word_number(started, 1)) << "no word number 1 at (100,40)";
    EXPECT_TRUE(shows_round_counter(started, 1)) << "no round counter 1 at (600,264)";
    // Every panel of the board in its place, with nothing in it but its texts.
    EXPECT_EQ(started.count_other(TOP_BAND, {grey, dark_grey}), 0) << "top band";
    EXPECT_EQ(started.count_other(WORD_AREA, {grey, dark_green}), 0) << "word area";
    EXPECT_TRUE(started.all(LETTER_BOX, grey)) << "letter box";
    EXPECT_TRUE(started.all(MESSAGE_BOX, black)) << "message box";
    EXPECT_TRUE(started.all(STAR_ROW, black)) << "star row";
    EXPECT_TRUE(started.all(GALLOWS_AREA, black)) << "gallows area";
    EXPECT_TRUE(started.all({TIME_BAR.x1, TIME_BAR.y1, 600, TIME_BAR.y2}, red)) << "time bar";
    EXPECT_TRUE(
        started.all({TIME_BAR_NEVER_RED_X, TIME_BAR.y1, TIME_BAR_NEVER_RED_X, TIME_BAR.y2}, black));
    EXPECT_EQ(started.pixel(GREEN_LAMP.x, GREEN_LAMP.y), dark_green);
    EXPECT_EQ(started.pixel(RED_LAMP.x, RED_LAMP.y), dark_red);

    // "z" stands in two hidden places.
    ASSERT_TRUE(g.type("z"));
    ASSERT_TRUE(g.wait_for_screen(
        [&](const screenshot &s) {
            return shows_word(s, "p_z_z__a") && s.pixel(GREEN_LAMP.x, GREEN_LAMP.y) == green;
        },
        STEP_LIMIT))
        << "z was not revealed with the green lamp";
    screenshot s = g.last_shot();
    EXPECT_EQ(s.pixel(RED_LAMP.x, RED_LAMP.y), dark_red);
    EXPECT_TRUE(text_shown(s, LETTER_BOX, dark_green, {{"z", TYPED_LETTER}}));
    EXPECT_TRUE(s.all(MESSAGE_BOX, black)) << "the round ended early";
    EXPECT_TRUE(s.all(GALLOWS_AREA, black)) << "a hit was counted as a miss";

    ASSERT_TRUE(g.type("scoł"));
    ASSERT_TRUE(g.wait_for_screen(shows_win, STEP_LIMIT)) << "the completed word did not win";
    s = g.last_shot();
    EXPECT_TRUE(text_shown(s, MESSAGE_BOX, green, {{WIN_MESSAGE, MESSAGE}}));
    EXPECT_TRUE(text_shown(s, WORD_AREA, dark_green, {{WORD, SHOWN_WORD}}));
    EXPECT_TRUE(has_star(s, 0)) << "no star in slot 0";
    for (int slot = 1; slot < 10; slot++)
        EXPECT_TRUE(s.all(star_slot(slot), black)) << "slot " << slot;
    EXPECT_EQ(s.pixel(GREEN_LAMP.x, GREEN_LAMP.y), dark_green);
    EXPECT_EQ(s.pixel(RED_LAMP.x, RED_LAMP.y), dark_red);
    EXPECT_TRUE(s.all(GALLOWS_AREA, black));

    // The round is over: the board offers the next round, and the time bar
    // stands still.  Each key typed on the idle board wakes the game for a
    // pass, and the keys are dropped when the next round starts; a bar still
    // running (a column every 124 ms) would lose a column in the passes of
    // the four letters, and the column would stay on the window until the
    // next round shows its full bar, 200 ms after space is taken.
    const int bar_at_win = s.count(TIME_BAR, red);
    ASSERT_TRUE(g.wait_for_screen(shows_space_to_start, STEP_LIMIT));
    ASSERT_TRUE(g.type("bdfg", 100));
    int least = bar_at_win;
    ASSERT_TRUE(g.key_down("space"));
    // As long as start_round waits for a round: its 200 ms and a loaded machine.
    const bool next_round = g.wait_for_screen(
        [&](const screenshot &shot) {
            if (shows_round_in_play(shot))
                return true;
            least = std::min(least, shot.count(TIME_BAR, red));
            return false;
        },
        STEP_LIMIT);
    ASSERT_TRUE(g.key_up("space"));
    ASSERT_TRUE(next_round) << "space did not start the next round";
    EXPECT_EQ(least, bar_at_win) << "the time bar still ran after the win";
}

TEST(GuessingRound, ElevenMissesBuildTheGallowsLoseTheRoundTakeTheStarAndShowTheWord)
{
    game g(&shared_server());
    ASSERT_TRUE(g.leave_intro());
    ASSERT_TRUE(win_round(g));

    ASSERT_TRUE(start_round(g));
    EXPECT_TRUE(has_star(g.last_shot(), 0)) << "the star of the won round is gone";
    ASSERT_TRUE(g.last_shot().all(GALLOWS_AREA, black));
    for (int miss = 1; miss <= 11; miss++) {
        SCOPED_TRACE("miss " + std::to_string(miss));
        const screenshot before = g.shot();
        ASSERT_TRUE(g.type(std::string(1, ELEVEN_MISSES[miss - 1])));
        ASSERT_TRUE(g.wait_for_screen(
            [&](const screenshot &s) { return !same_pixels(s, before, GALLOWS_AREA); }, STEP_LIMIT))
            << "the gallows did not grow";
        if (miss == 11)
            break;
        ASSERT_TRUE(g.wait_for_screen(
            [](const screenshot &s) { return s.pixel(RED_LAMP.x, RED_LAMP.y) == red; }, STEP_LIMIT))
            << "the red lamp is not lit";
        const screenshot s = g.last_shot();
        EXPECT_EQ(s.pixel(GREEN_LAMP.x, GREEN_LAMP.y), dark_green);
        EXPECT_TRUE(s.all(MESSAGE_BOX, black)) << "the round ended early";
        if (miss == 1) {
            EXPECT_GT(s.count_other(GALLOWS_BASE, {black}), 0) << "no gallows base";
            EXPECT_TRUE(s.all(GALLOWS_STAGE_ABOVE_BASE, black)) << "more than the base";
        }
        if (miss == 2) {
            EXPECT_FALSE(s.all(GALLOWS_STAGE_ABOVE_BASE, black)) << "no first stage";
        }
    }

    ASSERT_TRUE(g.wait_for_screen(shows_loss, STEP_LIMIT)) << "no message after eleven misses";
    const screenshot lost = g.last_shot();
    EXPECT_TRUE(text_shown(lost, MESSAGE_BOX, red, {{HANGED_MESSAGE, MESSAGE}}));
    EXPECT_TRUE(lost.all(star_slot(0), black)) << "the loss did not take the star";
    // The whole word alone where the shown word stood.
    EXPECT_TRUE(text_shown(lost, WORD_AREA, dark_green, {{WORD, SHOWN_WORD}}));
    EXPECT_EQ(lost.pixel(GREEN_LAMP.x, GREEN_LAMP.y), dark_green);
    EXPECT_EQ(lost.pixel(RED_LAMP.x, RED_LAMP.y), dark_red);
    EXPECT_TRUE(g.wait_for_screen(shows_space_to_start, STEP_LIMIT));

    // The next round starts with no misses: one miss draws only the base.
    ASSERT_TRUE(start_round(g));
    EXPECT_TRUE(g.last_shot().all(GALLOWS_AREA, black));
    ASSERT_TRUE(g.type("b"));
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) { return s.count_other(GALLOWS_BASE, {black}) > 0; }, STEP_LIMIT));
    // A miss draws its whole stage at once: the picture showing the base is
    // the one to check.
    const screenshot s = g.last_shot();
    EXPECT_TRUE(s.all(GALLOWS_STAGE_ABOVE_BASE, black)) << "misses carried over";
    EXPECT_TRUE(s.all(MESSAGE_BOX, black));
}

// F2, F3 and F11 never reach a round: each, twice pressed after a miss,
// leaves the red lamp lit and the board as it was.
class OwnKeysInARound : public ::testing::TestWithParam<own_key>
{
};

TEST_P(OwnKeysInARound, PressedTwiceAfterAMissLeaveTheRedLampLit)
{
    const own_key &k = GetParam();
    game g(&k.server());
    ASSERT_TRUE(g.leave_intro());
    EXPECT_TRUE(own_key_keeps_miss(g, k, STEP_LIMIT));
}

INSTANTIATE_TEST_SUITE_P(GuessingRound, OwnKeysInARound, ::testing::Values(F2_KEY, F3_KEY, F11_KEY),
                         own_key_name);

// A letter held down, as a child leans on a key: the server repeats it, and
// the game counts the press once.  The cases are every edition's (scenarios.h).
class HeldKey : public ::testing::TestWithParam<held_key_case>
{
};

TEST_P(HeldKey, CountsOnce)
{
    const held_key_case &c = GetParam();
    x_server server;
    ASSERT_TRUE(repeat_held_keys(server));
    game g(&server, with_files(text(std::string(c.word) + "\n")));
    ASSERT_TRUE(g.leave_intro());
    EXPECT_TRUE(held_letter_is_one_miss(g, c, STEP_LIMIT));
}

INSTANTIATE_TEST_SUITE_P(GuessingRound, HeldKey, ::testing::ValuesIn(held_key_cases()),
                         case_name<::testing::TestParamInfo<held_key_case>>);

// ---------------------------------------------------------------------------
// Ten stars: the rating, the replay prompt and the answer.
// ---------------------------------------------------------------------------

// How long the replay prompt may take to come after the tenth win: the
// game's two seconds on "GRATULACJE", then the end pictures and the rating
// (at most 1.99 s in all, measured beside the other tests on a loaded
// machine); 10 s leaves room for a slower one.
constexpr millis PROMPT_LIMIT = 10s;

// Wins rounds until the tenth star, each star checked in its slot, then
// waits for the replay prompt.
void win_ten_rounds_to_the_prompt(game &g)
{
    for (int star = 0; star < 10; star++) {
        SCOPED_TRACE("win " + std::to_string(star + 1));
        ASSERT_TRUE(win_round(g));
        EXPECT_TRUE(has_star(g.last_shot(), star)) << "no star in slot " << star;
    }
    ASSERT_TRUE(g.wait_for_screen(shows_replay_prompt, PROMPT_LIMIT)) << "no replay prompt";
    // A screenshot taken after the one that showed the prompt: the library
    // sends a large frame to the X server in strips from the top, and the
    // first sight of the prompt may come before the strips below it.
    const screenshot s = g.shot();
    for (int star = 0; star < 10; star++)
        EXPECT_TRUE(has_star(s, star)) << "slot " << star;
    // The end pictures: the left one over the gallows area, the upper one in
    // the word area above the rating, nothing of it outside its place.
    EXPECT_GT(s.count_other(END_PICTURE_LEFT, {black}), 5000) << "no left end picture";
    const rect above_rating{WORD_AREA_INNER.x1, WORD_AREA_INNER.y1, WORD_AREA_INNER.x2, 127};
    const auto upper = s.bounds_where(above_rating, [](std::uint32_t c) { return c != grey; });
    ASSERT_TRUE(upper) << "no upper end picture";
    EXPECT_GE(upper->x1, END_PICTURE_UPPER.x1);
    EXPECT_GE(upper->y1, END_PICTURE_UPPER.y1);
    EXPECT_LE(upper->x2, END_PICTURE_UPPER.x2);
}

struct game_end_case {
    const char *name;
    int losses;         // rounds lost before ten won in a row
    int rating;         // which rating the game earns
    const char *answer; // the key held at the replay prompt: "n" or "t"
};

// The case's name in gtest's messages.
void PrintTo(const game_end_case &c, std::ostream *os) { *os << c.name; }

class GameEnd : public ::testing::TestWithParam<game_end_case>
{
};

// N ends the program with the farewell; T starts a new game, whose rounds
// and stars count from zero again.
TEST_P(GameEnd, TheRatingFollowsTheRoundsPlayedAndTheAnswerIsTaken)
{
    const game_end_case &c = GetParam();
    game g(&shared_server());
    ASSERT_TRUE(g.leave_intro());
    for (int loss = 1; loss <= c.losses; loss++)
        ASSERT_TRUE(lose_round(g)) << "loss " << loss;
    if (c.losses > 0) {
        EXPECT_TRUE(g.last_shot().all(STAR_ROW, black)) << "a loss with no star drew something";
    }
    win_ten_rounds_to_the_prompt(g);
    if (HasFatalFailure())
        return;
    const screenshot end = g.last_shot();
    EXPECT_TRUE(shows_round_counter(end, c.losses + 10)) << "the round counter";
    EXPECT_TRUE(text_shown(end, RATING_LINE, dark_green, {{RATINGS[c.rating], RATING}}));
    EXPECT_TRUE(text_shown(end, TOP_BAND, dark_grey, {{REPLAY_QUESTION, REPLAY_PROMPT}}));

    ASSERT_TRUE(g.key_down(c.answer));
    if (c.answer == std::string("n")) {
        const bool farewell = g.wait_for_screen(shows_farewell_text, QUIT_LIMIT);
        g.key_up(c.answer);
        EXPECT_TRUE(farewell) << "no \"...pa, pa\"";
        EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
        return;
    }
    const bool new_game = g.wait_for_screen(shows_new_game, STEP_LIMIT);
    g.key_up(c.answer);
    ASSERT_TRUE(new_game) << "T did not bring back a fresh board";
    ASSERT_TRUE(start_round(g));
    EXPECT_TRUE(shows_round_counter(g.last_shot(), 1)) << "the round counter did not start again";
    ASSERT_TRUE(g.type(HIDDEN_LETTERS));
    ASSERT_TRUE(g.wait_for_screen(shows_win, STEP_LIMIT));
    EXPECT_TRUE(has_star(g.last_shot(), 0));
    EXPECT_TRUE(g.last_shot().all(star_slot(1), black));
}

// The fewest rounds that earn each rating.
const game_end_case GAME_END_CASES[] = {
    {"TenRoundsThenN", 0, 0, "n"},        {"ElevenRoundsThenT", 1, 1, "t"},
    {"SixteenRoundsThenN", 6, 2, "n"},    {"TwentyOneRoundsThenT", 11, 3, "t"},
    {"ThirtyOneRoundsThenN", 21, 4, "n"},
};

// The case's name as the test's name.
std::string game_end_name(const ::testing::TestParamInfo<game_end_case> &info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Guessing, GameEnd, ::testing::ValuesIn(GAME_END_CASES), game_end_name);

// "GRATULACJE" of the tenth win stays two seconds before the prompt comes
// (timed against the clock: the label timing runs it alone).
TEST(GameEndPause, TheTenthWinStaysTwoSecondsBeforeThePrompt)
{
    game g(&shared_server());
    ASSERT_TRUE(g.leave_intro());
    for (int star = 0; star < 10; star++)
        ASSERT_TRUE(win_round(g)) << "win " << star + 1;
    const auto tenth_win = steady::now();
    ASSERT_TRUE(g.wait_for_screen(shows_replay_prompt, PROMPT_LIMIT)) << "no replay prompt";
    EXPECT_GE(millis_since(tenth_win), 1500) << "the tenth win was not shown for two seconds";
}

// ---------------------------------------------------------------------------
// The draw is seeded from the clock.
// ---------------------------------------------------------------------------

// Five hundred playable words of five letters, each with a first and last
// letter of its own: "aotea", "botea", ... "zotea", "aoteb", ...
std::vector<std::string> five_hundred_words()
{
    std::vector<std::string> words;
    for (int i = 0; i < 500; i++)
        words.push_back(std::string(1, static_cast<char>('a' + i % 26)) + "ote" +
                        static_cast<char>('a' + i / 26));
    return words;
}

TEST(RandomDraw, GamesStartedInDifferentSecondsDrawDifferentWords)
{
    const std::vector<std::string> words = five_hundred_words();
    std::string list;
    for (const std::string &w : words)
        list += w + "\n";
    std::vector<int> drawn;
    std::time_t started_by = 0;
    for (int run = 1; run <= 3; run++) {
        SCOPED_TRACE("game " + std::to_string(run));
        // Each game starts in a later second than the one before had started.
        ASSERT_TRUE(wait_until([&] { return std::time(nullptr) > started_by; }, STEP_LIMIT));
        game g(&shared_server(), with_files(text(list)));
        ASSERT_TRUE(g.wait_for_intro()); // start-up is over
        started_by = std::time(nullptr);
        ASSERT_TRUE(g.leave_intro());
        ASSERT_TRUE(start_round(g));
        const screenshot s = g.last_shot();
        const auto number = word_number(s, static_cast<int>(words.size()));
        ASSERT_TRUE(number) << "no word number from 1 to 500 at (100,40)";
        const std::string &word = words[static_cast<std::size_t>(*number - 1)];
        EXPECT_TRUE(shows_word(s, word.substr(0, 1) + "___" + word.substr(4)))
            << "not the word of number " << *number << ", " << word;
        drawn.push_back(*number);
    }
    // Three draws of one among five hundred agree by chance once in 250000.
    EXPECT_FALSE(drawn[0] == drawn[1] && drawn[1] == drawn[2])
        << "three games drew word " << drawn[0] << " first: the draw does not follow the clock";
}

// Classroom computers are started together: two games seeded in the same
// second still draw words of their own (the cases every edition plays,
// scenarios.h).
class GamesStartedTogether : public ::testing::TestWithParam<same_second_case>
{
};

TEST_P(GamesStartedTogether, DrawDifferentWords)
{
    const same_second_case &c = GetParam();
    const std::vector<std::string> words = same_second_words(c);
    std::string list;
    for (const std::string &w : words)
        list += w + "\n";
    // Both start right after the clock's second has turned, so that both
    // start-ups, which take well under a second, seed their draws in it.
    const std::time_t before = std::time(nullptr);
    ASSERT_TRUE(wait_until([&] { return std::time(nullptr) != before; }, 3s, 1ms));
    const std::time_t started = std::time(nullptr);
    game first(&shared_server(), with_files(text(list)));
    game second(&big_server(), with_files(text(list)));
    ASSERT_TRUE(first.wait_for_intro());
    ASSERT_TRUE(second.wait_for_intro());
    RecordProperty("started_up_in_one_second", std::time(nullptr) == started ? "yes" : "no");
    std::vector<int> drawn[2];
    game *games[] = {&first, &second};
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i == 0 ? "the first game" : "the second game");
        game &g = *games[i];
        ASSERT_TRUE(g.leave_intro());
        for (int round = 1; round <= c.rounds; round++) {
            ASSERT_TRUE(start_round(g)) << "round " << round;
            const auto number = word_number(g.last_shot(), static_cast<int>(words.size()));
            ASSERT_TRUE(number) << "no word number from 1 to " << words.size() << " at (100,40)";
            drawn[i].push_back(*number);
            ASSERT_TRUE(g.type(c.misses));
            ASSERT_TRUE(g.wait_for_screen(shows_hanged, STEP_LIMIT)) << "round " << round;
        }
        EXPECT_EQ(g.quit_with_escape().describe(), "exit 0");
    }
    EXPECT_NE(drawn[0], drawn[1]) << "both games drew " << ::testing::PrintToString(drawn[0])
                                  << ": the draw follows the clock's second alone";
}

INSTANTIATE_TEST_SUITE_P(RandomDraw, GamesStartedTogether, ::testing::ValuesIn(same_second_cases()),
                         case_name<::testing::TestParamInfo<same_second_case>>);

// ---------------------------------------------------------------------------
// A Polish keyboard: letters typed with AltGr.
// ---------------------------------------------------------------------------

// Runs a command against a server; its standard output, or nothing when it failed.
std::optional<std::string> x_client_output(const x_server &server, const std::string &command)
{
    const std::string line = "DISPLAY=" + server.display_name() + " timeout 10 " + command;
    FILE *pipe = popen(line.c_str(), "r");
    if (!pipe)
        return std::nullopt;
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    return pclose(pipe) == 0 ? std::optional<std::string>(output) : std::nullopt;
}

// The line of "xmodmap -pke" for one key code, e.g. "keycode  46 = l L l L lstroke ...".
std::string keymap_line(const std::string &keymap, int keycode)
{
    std::istringstream lines(keymap);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string word;
        int code = -1;
        if (fields >> word >> code && word == "keycode" && code == keycode)
            return line;
    }
    return "";
}

// The cases run on a server of their own with the Polish layout, so that the
// shared one keeps its layout; its -noreset keeps the layout between games.
class PolishKeyboard : public ::testing::TestWithParam<altgr_case>
{
protected:
    static x_server &server()
    {
        static x_server polish;
        return polish;
    }
    static void SetUpTestSuite() { x_client_output(server(), "setxkbmap -layout pl"); }
};

TEST_P(PolishKeyboard, ALetterTypedWithAltGrCompletesTheWord)
{
    const altgr_case &c = GetParam();
    const auto query = x_client_output(server(), "setxkbmap -query");
    ASSERT_TRUE(query);
    ASSERT_NE(query->find("layout:     pl"), std::string::npos) << *query;
    const auto keymap = x_client_output(server(), "xmodmap -pke");
    ASSERT_TRUE(keymap);
    EXPECT_NE(keymap_line(*keymap, c.letter_keycode).find(c.keysym), std::string::npos)
        << keymap_line(*keymap, c.letter_keycode);
    ASSERT_NE(keymap_line(*keymap, ALTGR_KEYCODE).find("ISO_Level3_Shift"), std::string::npos);

    game g(&server(), with_files(text(std::string(c.word) + "\n")));
    ASSERT_TRUE(g.leave_intro());
    EXPECT_TRUE(altgr_round_won(g, server(), c, STEP_LIMIT));
}

// The case's name as the test's name.
std::string altgr_name(const ::testing::TestParamInfo<altgr_case> &info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Guessing, PolishKeyboard, ::testing::ValuesIn(ALTGR_CASES), altgr_name);

// Letters typed quickly and an AltGr letter straight after the last of them,
// round after round: each letter counts as typed, not as its AltGr letter.
class PolishQuickTyping : public PolishKeyboard
{
};

TEST_P(PolishQuickTyping, LettersTypedRightBeforeAltGrStayPlain)
{
    const altgr_case &c = GetParam();
    game g(&server(), with_files(text(std::string(c.word) + "\n")));
    ASSERT_TRUE(g.leave_intro());
    for (int round = 1; round <= QUICK_ROUNDS; round++)
        ASSERT_TRUE(quick_round_won(g, server(), c, STEP_LIMIT)) << "round " << round;
}

INSTANTIATE_TEST_SUITE_P(Guessing, PolishQuickTyping, ::testing::ValuesIn(quick_typing_cases()),
                         altgr_name);

// ---------------------------------------------------------------------------
// Outside the bare game (--every-word): a word with Polish letters to spare,
// and capitals typed.
// ---------------------------------------------------------------------------

// A word the bare game never plays (ę and ż before the last letter), won
// with its letters typed as xdotool types text (a letter the layout lacks
// reaches the game as its Unicode), capitals and a Polish capital among
// them: each capital is its small letter, B a miss, I both of its places.
TEST(EveryWord, AWordWithTwoPolishLettersInsideIsWonWithCapitalsTyped)
{
    game_options o = with_files(text("księżniczka\n"));
    o.args = {"--every-word"};
    game g(&shared_server(), o);
    ASSERT_TRUE(g.leave_intro());
    ASSERT_TRUE(start_round(g)) << "space did not start a round";
    ASSERT_TRUE(g.type("B"));
    // Each wait covers a letter or two typed by xdotool and the frame that
    // shows them, well under a second on a loaded machine.
    ASSERT_TRUE(g.wait_for_screen([](const screenshot &s) { return !s.all(GALLOWS_BASE, black); },
                                  STEP_LIMIT))
        << "B was no miss";
    ASSERT_TRUE(g.type("Ęż"));
    ASSERT_TRUE(g.wait_for_screen([](const screenshot &s) { return shows_word(s, "k__ęż_____a"); },
                                  STEP_LIMIT))
        << "Ę and ż were not revealed";
    ASSERT_TRUE(g.type("SI"));
    ASSERT_TRUE(g.wait_for_screen([](const screenshot &s) { return shows_word(s, "księż_i___a"); },
                                  STEP_LIMIT))
        << "S and I were not revealed as s and i";
    ASSERT_TRUE(g.type("nCzK"));
    ASSERT_TRUE(g.wait_for_screen(shows_win, STEP_LIMIT)) << "the whole word did not win";
    const screenshot won = g.last_shot();
    EXPECT_TRUE(text_shown(won, WORD_AREA, dark_green, {{"księżniczka", SHOWN_WORD}}));
    EXPECT_TRUE(won.all(GALLOWS_STAGE_ABOVE_BASE, black)) << "a letter of the word was a miss";
}

// ---------------------------------------------------------------------------
// Sound: what reaches the sound device, through an ALSA file sink.
// ---------------------------------------------------------------------------

TEST(Sound, TheBoardIsSilentUntilARoundAndAWonRoundIsHeardThenSilenceAgain)
{
    captured_sound sound;
    game_options options;
    options.extra_env = {"ALSA_CONFIG_PATH=" + sound.config_path()};
    game g(&shared_server(), options);
    ASSERT_TRUE(g.leave_intro());
    ASSERT_TRUE(wait_until([&] { return sound.samples().size() > SECOND; }, STEP_LIMIT))
        << "the game wrote no sound stream";
    const std::size_t idle = sound.samples().size();
    EXPECT_EQ(sounding(sound.samples(), 0, idle), 0u) << "sound before any round";

    ASSERT_TRUE(win_round(g));
    // Three seconds of stream past the win: longer than any of its samples.
    const std::size_t won = sound.samples().size();
    ASSERT_TRUE(wait_until([&] { return sound.samples().size() > won + 3 * SECOND; }, 10s));
    const std::vector<std::uint16_t> after = sound.samples();
    EXPECT_GT(sounding(after, idle, after.size()), 0u) << "the round was not heard";
    EXPECT_EQ(sounding(after, after.size() - SECOND / 2, after.size()), 0u)
        << "the sound goes on after the round";
}

// No loudspeaker: the board's bottom-right margin is plain dark green.
bool shows_sound_on(const screenshot &s) { return s.all(SOUND_SIGN, dark_green); }

TEST(Sound, F2AndMuteSilenceEverySampleAndShowTheLoudspeaker)
{
    captured_sound sound;
    game_options options;
    options.extra_env = {"ALSA_CONFIG_PATH=" + sound.config_path()};
    options.args = {"--mute"};
    game g(&shared_server(), options);
    ASSERT_TRUE(g.wait_for_intro());
    EXPECT_TRUE(
        g.wait_for_screen([](const screenshot &s) { return s.any(SOUND_SIGN, red); }, STEP_LIMIT))
        << "no loudspeaker on the intro";
    ASSERT_TRUE(g.leave_intro());
    EXPECT_TRUE(g.wait_for_screen(shows_sound_off, STEP_LIMIT)) << "no loudspeaker on the board";

    // A whole round with the sounds off: the stream stays silent.
    ASSERT_TRUE(wait_until([&] { return sound.samples().size() > SECOND; }, STEP_LIMIT));
    ASSERT_TRUE(win_round(g));
    const std::size_t won = sound.samples().size();
    ASSERT_TRUE(wait_until([&] { return sound.samples().size() > won + 3 * SECOND; }, 10s));
    EXPECT_EQ(sounding(sound.samples(), 0, sound.samples().size()), 0u) << "heard while muted";

    // F2: the loudspeaker goes and the next round is heard.
    ASSERT_TRUE(g.key("F2"));
    EXPECT_TRUE(g.wait_for_screen(shows_sound_on, STEP_LIMIT)) << "the loudspeaker stayed";
    const std::size_t before = sound.samples().size();
    ASSERT_TRUE(win_round(g));
    ASSERT_TRUE(wait_until([&] { return sound.samples().size() > before + 3 * SECOND; }, 10s));
    EXPECT_GT(sounding(sound.samples(), before, sound.samples().size()), 0u)
        << "not heard after F2";

    // F2 again in the middle of a round: silence from the next key on.
    ASSERT_TRUE(start_round(g));
    ASSERT_TRUE(g.key("F2"));
    EXPECT_TRUE(g.wait_for_screen(shows_sound_off, STEP_LIMIT));
    const std::size_t off = sound.samples().size();
    ASSERT_TRUE(g.type(HIDDEN_LETTERS));
    ASSERT_TRUE(g.wait_for_screen(shows_win, STEP_LIMIT)) << "F2 reached the round as a letter";
    ASSERT_TRUE(wait_until([&] { return sound.samples().size() > off + 3 * SECOND; }, 10s));
    const std::vector<std::uint16_t> after = sound.samples();
    // The round's opening sample may still ring out in the first moments.
    EXPECT_EQ(sounding(after, off + SECOND, after.size()), 0u) << "heard after F2";
}

} // namespace
