// The words that come back: a game left after a lost round remembers its
// word (--remember), --revise plays it, --forget clears the record, and a
// bare game keeps nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "play.h"

using namespace e2e;

namespace
{

// Three words; "pszczoła" is the list's third.
const char THREE_WORDS[] = "kaczka\nmotyle\npszczoła\n";

// A game of the one-word list with these options: one round lost, then left.
void lose_one_round_and_leave(const std::string &home, const std::vector<std::string> &args)
{
    game_options o = with_files(text("pszczoła\n"));
    o.args = args;
    o.extra_env = {"XDG_DATA_HOME=" + home};
    game g(&shared_server(), o);
    ASSERT_TRUE(g.leave_intro());
    ASSERT_TRUE(lose_round(g));
    g.hold_key("Escape", 300ms);
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
}

// The game run to its end without a window: its status, and what it said.
program_run run_without_window(const std::string &home, const std::vector<std::string> &args)
{
    std::vector<std::string> argv = {ODGADNIJ_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    // Reads a small file and exits: a second at most even under load.
    return run_program(argv, {"XDG_DATA_HOME=" + home, "DISPLAY"}, 20s);
}

// "Haseł w zbiorze: n" on the idle board.
bool shows_count(const screenshot &s, int n)
{
    return shows_text(s, WORD_AREA, dark_grey,
                      {{"Haseł w zbiorze: " + std::to_string(n), WORD_COUNT}});
}

// The chooser with the tile for the words under review, the keys on
// "wszystkie".
bool shows_remembering_chooser(const screenshot &s)
{
    const rect &all = CHOOSER_REMEMBERING_ALL_TILE;
    return s.pixel(CHOOSER_OFF_TILES.x, CHOOSER_OFF_TILES.y) == dark_green &&
           shows_text(s, CHOOSER_REMEMBERING_TITLE_ROWS, grey,
                      {{"Wybierz temat albo zestaw ortograficzny", CHOOSER_TITLE}}) &&
           s.all({all.x1, all.y1, all.x2, all.y1 + 2}, green) &&
           s.any(CHOOSER_REVISE_TILE, dark_green);
}

// The chooser of a game with --remember on the three words, the record in home.
game_options choosing(const std::string &home)
{
    game_options o = with_files(text(THREE_WORDS));
    o.args = {"--remember", "--theme", "ask"};
    o.extra_env = {"XDG_DATA_HOME=" + home};
    return o;
}

} // namespace

TEST(Review, LostWordOfAGameLeftEarlyIsPlayedByReviseUntilForgotten)
{
    const scratch_dir home("odgadnij-data");
    ASSERT_FALSE(home.path().empty());
    const std::string record = home.path() + "/odgadnij/powtorki.txt";

    lose_one_round_and_leave(home.path(), {"--remember"});
    ASSERT_TRUE(std::filesystem::exists(record));
    EXPECT_NE(read_file(record).find("pszczoła\t1\t"), std::string::npos) << read_file(record);

    {
        game_options o = with_files(text(THREE_WORDS));
        o.args = {"--remember", "--revise"};
        o.extra_env = {"XDG_DATA_HOME=" + home.path()};
        game g(&shared_server(), o);
        ASSERT_TRUE(g.leave_intro());
        EXPECT_TRUE(shows_count(g.last_shot(), 1)) << "only the word under review";
        for (int round = 1; round <= 2; round++) {
            ASSERT_TRUE(start_round(g)) << "round " << round;
            EXPECT_TRUE(shows_word(g.last_shot(), WORD_AT_START)) << "round " << round;
            EXPECT_TRUE(shows_word_number(g.last_shot(), 3)) << "round " << round;
            ASSERT_TRUE(g.type(HIDDEN_LETTERS));
            // The win's screen: the letters typed and drawn, well within 5 s under load.
            ASSERT_TRUE(g.wait_for_screen(shows_win, STEP_LIMIT)) << "round " << round;
        }
        g.hold_key("Escape", 300ms);
        EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
    }

    const program_run forget = run_without_window(home.path(), {"--forget"});
    EXPECT_EQ(forget.result.describe(), "exit 0");
    EXPECT_FALSE(std::filesystem::exists(record));
    EXPECT_TRUE(std::filesystem::exists(home.path() + "/odgadnij")) << "only the record goes";

    const program_run none = run_without_window(home.path(), {"--revise"});
    EXPECT_EQ(none.result.describe(), "exit 1");
}

TEST(Review, BareGameKeepsNothing)
{
    const scratch_dir home("odgadnij-data");
    ASSERT_FALSE(home.path().empty());
    lose_one_round_and_leave(home.path(), {});
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}

TEST(Review, DamagedRecordIsSetAsideAndThePlayerTold)
{
    const scratch_dir home("odgadnij-data");
    ASSERT_FALSE(home.path().empty());
    const std::string record = home.path() + "/odgadnij/powtorki.txt";
    std::filesystem::create_directories(home.path() + "/odgadnij");
    std::ofstream(record) << "nie taki zapis\n";
    std::ofstream(home.path() + "/odgadnij/wyrazy.txt") << "kaczka\n";
    game_options o = with_files(text("pszczoła\n"));
    o.args = {"--remember"};
    o.extra_env = {"XDG_DATA_HOME=" + home.path()};
    game g(&shared_server(), o);
    ASSERT_TRUE(g.leave_intro());
    expect_player_told(g, "Nie mogę odczytać zapisu słów do powtórki " + record +
                              ". Odłożyłem go jako " + record +
                              ".uszkodzony i zaczynam nowy zapis; lista słów i wyniki "
                              "zostają bez zmian.");
    ASSERT_TRUE(lose_round(g));
    g.hold_key("Escape", 300ms);
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
    EXPECT_EQ(read_file(record + ".uszkodzony"), "nie taki zapis\n");
    EXPECT_EQ(read_file(home.path() + "/odgadnij/wyrazy.txt"), "kaczka\n");
    EXPECT_NE(read_file(record).find("pszczoła\t1\t"), std::string::npos);
}

TEST(Review, ChooserTileIsDimWithNothingUnderReviewAndPlaysTheLostWord)
{
    const scratch_dir home("odgadnij-data");
    ASSERT_FALSE(home.path().empty());
    const point inside{CHOOSER_REVISE_TILE.x1 + 10, CHOOSER_REVISE_TILE.y1 + 10};
    {
        game g(&shared_server(), choosing(home.path()));
        ASSERT_TRUE(g.wait_for_intro());
        ASSERT_TRUE(g.key("Return"));
        // The chooser after the intro: the list counted by themes, at once.
        ASSERT_TRUE(g.wait_for_screen(shows_remembering_chooser, STEP_LIMIT));
        EXPECT_EQ(g.last_shot().pixel(inside.x, inside.y), dark_grey) << "not dimmed";
        // Its text centred in it, dimmed too.
        const rect &tile = CHOOSER_REVISE_TILE;
        const rect line = text_cell({"0", CHOOSER_TITLE});
        const text_place centred{(tile.x1 + tile.x2 + 1) / 2,
                                 (tile.y1 + tile.y2 + 1 - (line.y2 - line.y1 + 1)) / 2,
                                 anchor::centre, typeface::game};
        EXPECT_TRUE(text_shown(g.last_shot(), tile, grey, {{"do powtórki (0)", centred}}));
        g.hold_key("Escape", 300ms);
        EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
    }
    lose_one_round_and_leave(home.path(), {"--remember"});
    game g(&shared_server(), choosing(home.path()));
    ASSERT_TRUE(g.wait_for_intro());
    ASSERT_TRUE(g.key("Return"));
    ASSERT_TRUE(g.wait_for_screen(shows_remembering_chooser, STEP_LIMIT));
    EXPECT_EQ(g.last_shot().pixel(inside.x, inside.y), grey) << "dimmed with a word under review";
    ASSERT_TRUE(g.mouse_move(inside.x, inside.y));
    ASSERT_TRUE(g.wait_for_pointer(inside, STEP_LIMIT));
    ASSERT_TRUE(g.click());
    // The board once the count of the record's words is drawn.
    ASSERT_TRUE(g.wait_for_screen(
        [](const screenshot &s) { return shows_board(s) && shows_count(s, 1); }, STEP_LIMIT));
    ASSERT_TRUE(start_round(g));
    EXPECT_TRUE(shows_word(g.last_shot(), WORD_AT_START));
    g.hold_key("Escape", 300ms);
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");
}

namespace
{

// The summary's screen: its title and first line grey, the words green, the
// way on dark grey, each line a font's height and 3 pixels below the last.
constexpr text_place SUMMARY_TITLE{400, 10, anchor::centre, typeface::game};
constexpr int SUMMARY_LEFT = 24, SUMMARY_TOP = 40;
constexpr text_place SUMMARY_NEXT{400, 376, anchor::centre, typeface::game};
constexpr rect WHOLE_PICTURE{0, 0, 799, 399};

text_place summary_line(int n)
{
    const rect cell = text_cell({"0", SUMMARY_TITLE});
    return {SUMMARY_LEFT, SUMMARY_TOP + n * (cell.y2 - cell.y1 + 1 + 3), anchor::left,
            typeface::game};
}

// "35 s", "1 min 05 s", as the summary gives the time of the game.
std::string game_time(int seconds)
{
    const int minutes = seconds / 60, rest = seconds % 60;
    return minutes == 0 ? std::to_string(rest) + " s"
                        : std::to_string(minutes) + " min " + (rest < 10 ? "0" : "") +
                              std::to_string(rest) + " s";
}

const char LOST_LINE[] = "  pszczoła – wpisano: b, b, d, e, f, g, h, i, j, k, m";

bool shows_summary_words(const screenshot &s)
{
    std::string on_screen = LOST_LINE;
    on_screen.replace(on_screen.find("–"), std::string("–").size(), "-");
    std::vector<placed_text> words;
    words.push_back({"Nieodgadnięte słowa:", summary_line(1)});
    words.push_back({on_screen, summary_line(2)});
    words.push_back({on_screen, summary_line(3)});
    std::vector<placed_text> next;
    next.push_back({"Dalej: dowolny klawisz albo kliknięcie", SUMMARY_NEXT});
    return s.pixel(5, 5) == dark_green && shows_text(s, WHOLE_PICTURE, green, words) &&
           shows_text(s, WHOLE_PICTURE, dark_grey, next);
}

} // namespace

TEST(Review, SummaryAfterTenRoundsWithTwoLossesIsShownAndAddedToTheResults)
{
    const scratch_dir home("odgadnij-data");
    ASSERT_FALSE(home.path().empty());
    game_options o = with_files(text("pszczoła\n"));
    o.args = {"--remember"};
    o.extra_env = {"XDG_DATA_HOME=" + home.path()};
    game g(&shared_server(), o);
    ASSERT_TRUE(g.leave_intro());
    for (int loss = 1; loss <= 2; loss++)
        ASSERT_TRUE(lose_round(g)) << "loss " << loss;
    for (int win = 1; win <= 10; win++)
        ASSERT_TRUE(win_round(g)) << "win " << win;
    // The tenth win shown for two seconds, then the summary at once.
    ASSERT_TRUE(g.wait_for_screen(shows_summary_words, STEP_LIMIT)) << "no summary";
    // A later grab: the first sight may come before the frame's lower strips.
    const screenshot s = g.shot();
    EXPECT_TRUE(shows_summary_words(s));
    bool heading = false;
    for (int seconds = 0; seconds < 600 && !heading; seconds++)
        heading = shows_text(s, {0, 0, 799, summary_line(1).y - 1}, grey,
                             {{"Podsumowanie gry", SUMMARY_TITLE},
                              {"Rundy: 12, czas gry: " + game_time(seconds) + ", nieodgadnięte: 2",
                               summary_line(0)}});
    EXPECT_TRUE(heading) << "the title and the line of rounds and time";

    ASSERT_TRUE(g.key("space"));
    ASSERT_TRUE(g.wait_for_screen(shows_replay_prompt, STEP_LIMIT)) << "no replay prompt after it";
    g.hold_key("n", 300ms);
    EXPECT_EQ(g.wait_exit(QUIT_LIMIT).describe(), "exit 0");

    const std::string results = read_file(home.path() + "/odgadnij/wyniki.txt");
    EXPECT_EQ(results.compare(0, 3, "\xEF\xBB\xBF"), 0) << "no byte-order mark";
    const std::string lost = std::string(LOST_LINE) + "\r\n";
    EXPECT_NE(results.find("\r\nNieodgadnięte słowa:\r\n" + lost + lost), std::string::npos)
        << results;
    const program_run printed = run_without_window(home.path(), {"--results"});
    EXPECT_EQ(printed.result.describe(), "exit 0");
    EXPECT_NE(printed.out.find("Rundy: 12, czas gry: "), std::string::npos) << printed.out;
    EXPECT_EQ(printed.out.find('\r'), std::string::npos);
}
