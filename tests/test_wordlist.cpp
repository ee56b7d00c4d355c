// The word list: the reader against formatted stream extraction, the rules of
// play, the shown word, the draw, the start-up check and the round start.
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <map>
#include <random>
#include <set>
#include <unordered_set>
#include <vector>

#include "board_fixture.h"
#include "wordlist.h"

// ---------------------------------------------------------------------------
// Scratch directories for word lists.
// ---------------------------------------------------------------------------

// A scratch directory; a test may work inside it for a while.
struct temp_dir {
    std::string path;
    std::string previous_cwd; // where to go back to; empty when not entered
};

// A new empty directory under the system's temporary directory.
static temp_dir make_temp_dir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "odgadnij-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data()))
        ADD_FAILURE() << "cannot make a scratch directory";
    return temp_dir{name.data(), ""};
}

// Write a file of exactly these bytes into the directory; return its path.
static std::string put_file(const temp_dir &dir, const std::string &name, const std::string &bytes)
{
    std::string path = dir.path + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Work inside the directory, as the game works in its own.
static void enter_dir(temp_dir &dir)
{
    dir.previous_cwd = std::filesystem::current_path().string();
    std::filesystem::current_path(dir.path);
}

// Go back where the test started and remove the directory.
static void remove_temp_dir(temp_dir &dir)
{
    if (!dir.previous_cwd.empty())
        std::filesystem::current_path(dir.previous_cwd);
    std::filesystem::remove_all(dir.path);
}

// A test with a scratch directory of its own.
class WordFileTest : public testing::Test
{
protected:
    void SetUp() override { dir = make_temp_dir(); }
    void TearDown() override { remove_temp_dir(dir); }
    std::string put(const std::string &bytes) { return put_file(dir, "wyrazy.txt", bytes); }
    temp_dir dir;
};

// ---------------------------------------------------------------------------
// The reader, checked against formatted extraction from an std::ifstream.
// ---------------------------------------------------------------------------

// The standard stream that the reader must behave like.
static void open_reference(std::ifstream &in, const std::string &path)
{
    in.imbue(std::locale::classic());
    in.open(path, std::ios::binary);
}

// Do the reader and the stream agree on every extraction, on the flags after
// each, and on a target left alone by a failed one?
static void expect_same_extractions(const std::string &path)
{
    std::ifstream in;
    open_reference(in, path);
    word_reader reader;
    ASSERT_TRUE(open_words(reader, path.c_str()));
    std::string theirs = "(before)", ours = "(before)";
    // Up to the first failure, and once more: failures change nothing.
    for (int n = 1, failures = 0; failures < 2; n++) {
        bool ref_ok = static_cast<bool>(in >> theirs);
        bool our_ok = read_word(reader, ours);
        ASSERT_EQ(our_ok, ref_ok) << "extraction " << n;
        ASSERT_EQ(ours, theirs) << "extraction " << n;
        ASSERT_EQ(reader.eof, in.eof()) << "extraction " << n;
        ASSERT_EQ(reader.fail, in.fail()) << "extraction " << n;
        failures += !ref_ok;
    }
    EXPECT_FALSE(reader.error);
    close_words(reader);
}

// After k extractions without a copy, do the flags and the next word agree
// with k + 1 extractions from the stream?
static void expect_same_skip(const std::string &path, int k)
{
    std::ifstream in;
    open_reference(in, path);
    std::string theirs;
    int ref_done = 0;
    while (ref_done < k && in >> theirs)
        ref_done++;
    bool ref_eof = in.eof(), ref_fail = in.fail();
    theirs = "(before)";
    bool ref_next = static_cast<bool>(in >> theirs);

    word_reader reader;
    ASSERT_TRUE(open_words(reader, path.c_str()));
    EXPECT_EQ(skip_words(reader, k), ref_done) << "skipping " << k;
    EXPECT_EQ(reader.eof, ref_eof) << "skipping " << k;
    EXPECT_EQ(reader.fail, ref_fail) << "skipping " << k;
    std::string ours = "(before)";
    EXPECT_EQ(read_word(reader, ours), ref_next) << "after skipping " << k;
    EXPECT_EQ(ours, theirs) << "after skipping " << k;
    close_words(reader);
}

// Every word of the file by the standard stream.
static std::vector<std::string> reference_words(const std::string &path)
{
    std::ifstream in;
    open_reference(in, path);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// The reader, the skipping path and the count all agree with the stream.
static void expect_reader_matches_stream(const std::string &path, const std::vector<int> &skips)
{
    expect_same_extractions(path);
    for (int k : skips)
        expect_same_skip(path, k);
    std::vector<std::string> words = reference_words(path);
    std::string last = "(before)";
    EXPECT_EQ(count_words_in(path.c_str(), last), static_cast<int>(words.size()));
    EXPECT_EQ(last, words.empty() ? "" : words.back());
}

// A list file and the words in it.
struct list_case {
    const char *name;
    std::string bytes;
    std::vector<std::string> words;
};

static const std::size_t BUF = WORD_BUFFER_SIZE;

// The files that show the reading rules, the buffer's edges among them.
static std::vector<list_case> list_cases()
{
    const std::string long_word(2 * BUF + 17, 'x');
    return {
        {"no final line feed", "kot pies\nmysz", {"kot", "pies", "mysz"}},
        {"final CR LF adds no word", "kot pies\nmysz\r\n", {"kot", "pies", "mysz"}},
        {"CR LF and a blank line", "kot\r\npies\r\n\r\nmysz", {"kot", "pies", "mysz"}},
        {"tabs, VT, FF and leading space", "  \tkot\t\tpies \v mysz\f", {"kot", "pies", "mysz"}},
        {"each of the six whitespace bytes",
         "a\tb\nc\vd\fe\rf g",
         {"a", "b", "c", "d", "e", "f", "g"}},
        {"bytes next to whitespace are word bytes",
         "a\x08\x0E\x1F\x21\x7F\x80\xFF\xA0z",
         {"a\x08\x0E\x1F\x21\x7F\x80\xFF\xA0z"}},
        {"byte-order mark glued to the first word",
         "\xEF\xBB\xBFkot pies",
         {"\xEF\xBB\xBFkot", "pies"}},
        {"no-break space joins words", "kot\xC2\xA0pies mysz", {"kot\xC2\xA0pies", "mysz"}},
        {"one word", "kotek", {"kotek"}},
        {"empty file", "", {}},
        {"whitespace only", " \n\t\r\n", {}},
        {"NUL bytes inside words",
         std::string("k\0t pies\0", 9),
         {std::string("k\0t", 3), std::string("pies\0", 5)}},
        {"a word longer than the buffer", long_word + " y", {long_word, "y"}},
        {"a word straddling the buffer's end",
         std::string(BUF - 3, ' ') + "abcdefgh\nz",
         {"abcdefgh", "z"}},
        {"a word starting right at the buffer's end", std::string(BUF, ' ') + "kot", {"kot"}},
        {"a word ending right at the buffer's end",
         std::string(BUF - 3, '\n') + "kot pies",
         {"kot", "pies"}},
        {"whitespace longer than the buffer", std::string(BUF + 100, '\n') + "kot\n", {"kot"}},
    };
}

TEST_F(WordFileTest, ReaderSplitsWordsAsFormattedExtractionDoes)
{
    for (const list_case &c : list_cases()) {
        SCOPED_TRACE(c.name);
        std::string path = put(c.bytes);
        word_reader reader;
        ASSERT_TRUE(open_words(reader, path.c_str()));
        std::vector<std::string> words;
        for (std::string w; read_word(reader, w);)
            words.push_back(w);
        close_words(reader);
        EXPECT_EQ(words, c.words);

        std::vector<int> skips;
        for (int k = 0; k <= static_cast<int>(c.words.size()) + 1; k++)
            skips.push_back(k);
        skips.push_back(INT_MAX);
        expect_reader_matches_stream(path, skips);
    }
}

// Random files over the bytes that matter, a few of them larger than the
// buffer: the fast paths must never part from the stream.
TEST_F(WordFileTest, ReaderMatchesTheStreamOnRandomFiles)
{
    static const std::string spaces = " \n\t\r\x0B\x0C";
    static const std::string word_bytes("az!\x08\x0E\x1F\x7F\x80\xC5\xFF\0", 11);
    std::mt19937 rng(20240611);
    for (int file = 0; file < 240; file++) {
        // Runs of one class; the long runs of the large files cross the buffer.
        const bool large = file % 60 == 59;
        const std::size_t size = large ? 2 * BUF + rng() % BUF : rng() % 300;
        const unsigned longest = large ? 40000 : 12;
        std::string bytes;
        while (bytes.size() < size) {
            const std::string &from = rng() % 2 ? spaces : word_bytes;
            for (unsigned run = 1 + rng() % longest; run > 0; run--)
                bytes.push_back(from[rng() % from.size()]);
        }
        SCOPED_TRACE("file " + std::to_string(file));
        std::string path = put(bytes);
        std::vector<int> skips = {0, 1, INT_MAX};
        const unsigned words = static_cast<unsigned>(reference_words(path).size());
        for (int i = 0; i < 6; i++)
            skips.push_back(static_cast<int>(rng() % (words + 2)));
        expect_reader_matches_stream(path, skips);
        if (HasFailure())
            break;
    }
}

TEST_F(WordFileTest, MissingOrUnreadableListsAreReported)
{
    std::string last;
    word_reader reader;
    EXPECT_FALSE(open_words(reader, (dir.path + "/none.txt").c_str()));
    close_words(reader);
    EXPECT_EQ(count_words_in((dir.path + "/none.txt").c_str(), last), -1);
    // A directory opens but cannot be read.
    EXPECT_EQ(count_words_in(dir.path.c_str(), last), -1);
}

// ---------------------------------------------------------------------------
// The rules of play.
// ---------------------------------------------------------------------------

struct rule_case {
    std::string word;
    bool accepted;
    bool playable;
};

TEST(WordRules, AcceptanceAndPlayability)
{
    static const rule_case cases[] = {
        // The acceptance rule: at most one wide letter before the last one.
        {"mąka", true, false}, // four letters
        {"gęś", true, false},  // three letters
        {"pszczoła", true, true},
        {"ćwierć", true, true},
        {"łąka", false, false},
        {"łódź", false, false},
        {"pięść", false, false},
        {"źródło", false, false},
        {"źdźbło", false, false},
        // Too few letters for three revealed places.
        {"", true, false},
        {"a", true, false},
        {"on", true, false},
        {"kot", true, false},
        {"żaba", true, false},
        {"kotek", true, true},
        // Too many to fit the board, or to scan on every pass.
        {std::string(20, 'a'), true, true},
        {std::string(21, 'a'), true, false},
        {std::string(10 * 1000 * 1000, 'a'), true, false},
        {"ślimak", true, true},
        {"ósemka", true, true},
        {"źrebak", true, true},
        // Only letters.
        {"kot12", true, false},
        {"12345", true, false},
        {"biało-czerwony", true, false},
        {"ko{ek", true, false},
        {"ko_ek", true, false},
        {"rock'n'roll", true, false},
        {std::string("kot\0ek", 6), true, false},
        {"kawéka", true, false},
        // Upper case: shown first or last letters only.
        {"Krowa", true, true},
        {"krowA", true, true},
        {"Polska", true, true},
        {"Łowicz", true, true},
        {"kotkĄ", true, true},
        {"ŻabkĄ", true, true},
        {"kRowa", true, false},
        {"POLSKA", true, false},
        {"kotŁek", true, false},
        // Valid two-byte UTF-8 of the Polish letters only.
        {"kotek\xC5", true, false},      // a lone lead byte at the end
        {"ko\xC5tek", true, false},      // a lead byte before ASCII
        {"kot\xC0\xAFtek", true, false}, // an overlong "/"
        {"kot\x85tek", true, false},     // a lone second byte
        {"kot\xC5\xBFtek", true, false}, // ſ: two bytes, not Polish
    };
    for (const rule_case &c : cases) {
        EXPECT_EQ(is_accepted(c.word), c.accepted) << c.word;
        EXPECT_EQ(is_playable(c.word), c.playable) << c.word;
    }
}

struct shown_case {
    std::string word;
    int wide_letters;
    std::string shown;
};

TEST(ShownWord, WorkedExamplesAndWordsTooShortForTheRule)
{
    static const shown_case cases[] = {
        {"kot", 0, "k_t"},
        {"mąka", 1, "m__a"},
        {"żaba", 1, "ż__a"},
        {"koń", 0, "k_ń"},
        {"ćwierć", 1, "ć____ć"},
        {"pszczoła", 1, "p______a"},
        {"on", 0, "on"},
        {"biało-czerwony", 1, "b___________ny"},
        {"b2b", 0, "b2b"},
        // No sound result exists for these; they must stay whole, not crash.
        {"", 0, ""},
        {"w", 0, "w"},
        {"\xC5", 0, "\xC5"},
        {"123", 0, "1"},
    };
    for (const shown_case &c : cases) {
        int wide = -7;
        EXPECT_EQ(make_shown_word(c.word, wide), c.shown) << c.word;
        EXPECT_EQ(wide, c.wide_letters) << c.word;
    }
}

// ---------------------------------------------------------------------------
// The draw and the checks of the list.
// ---------------------------------------------------------------------------

// Playable at 1, 4, 6 and 8; the file ends in whitespace.
static const std::vector<std::string> DRAW_LIST = {"kotek", "kot",    "mąka", "pszczoła",
                                                   "12345", "ćwierć", "łąka", "Łowicz"};

// The words one a line, with a final line feed.
static std::string lines_of(const std::vector<std::string> &words)
{
    std::string bytes;
    for (const std::string &w : words)
        bytes += w + "\n";
    return bytes;
}

TEST_F(WordFileTest, DrawsEveryPlayableWordByItsOwnNumberAndNoOther)
{
    std::string path = put(lines_of(DRAW_LIST));
    std::srand(7);
    std::map<int, int> times; // word number -> how often drawn
    const int draws = 800;
    for (int i = 0; i < draws; i++) {
        std::string word = "(before)";
        word_draw d = draw_playable_word(path.c_str(), static_cast<int>(DRAW_LIST.size()), word);
        ASSERT_EQ(d.status, LIST_OK);
        ASSERT_GE(d.number, 1);
        ASSERT_LE(d.number, static_cast<int>(DRAW_LIST.size()));
        EXPECT_EQ(word, DRAW_LIST[d.number - 1]);
        EXPECT_GE(d.attempts, 1);
        times[d.number]++;
    }
    // Each of the four comes up about a quarter of the time, the first and
    // the last no more often than the others: 200 each, give or take two
    // standard deviations of a fair draw (12).  The seed gives 198, 204, 218
    // and 180.
    EXPECT_EQ(times.size(), 4u);
    for (int number : {1, 4, 6, 8})
        EXPECT_NEAR(times[number], draws / 4, 25) << "word " << number;
}

TEST_F(WordFileTest, FewPlayableWordsAmongManyAreStillDrawnUniformly)
{
    // Three playable words lost among thousands: after a run of rejected
    // numbers the draw picks among the playable words themselves.
    std::string list;
    const std::map<int, std::string> playable = {{1, "kotek"}, {2500, "motyl"}, {5000, "rybka"}};
    for (int number = 1; number <= 5000; number++)
        list += (playable.count(number) ? playable.at(number) : "kot") + "\n";
    std::string path = put(list);
    std::srand(11);
    std::map<int, int> times;
    const int draws = 90;
    for (int i = 0; i < draws; i++) {
        std::string word;
        word_draw d = draw_playable_word(path.c_str(), 5000, word);
        ASSERT_EQ(d.status, LIST_OK);
        ASSERT_TRUE(playable.count(d.number)) << d.number;
        EXPECT_EQ(word, playable.at(d.number));
        times[d.number]++;
    }
    // 30 each, give or take two standard deviations of a fair draw (4.5);
    // the seed gives 27, 34 and 29.
    for (const auto &p : playable)
        EXPECT_NEAR(times[p.first], draws / 3, 9) << p.second;
}

TEST_F(WordFileTest, DrawWordSetsTheNumberAndTheWordInPlay)
{
    put(lines_of(DRAW_LIST));
    enter_dir(dir);
    word_count = static_cast<int>(DRAW_LIST.size());
    std::srand(3);
    for (int i = 0; i < 20; i++) {
        draw_word();
        ASSERT_GE(word_number, 1);
        ASSERT_LE(word_number, word_count);
        EXPECT_EQ(target_word, DRAW_LIST[word_number - 1]);
        EXPECT_TRUE(is_playable(target_word));
    }
}

struct check_case {
    const char *name;
    const char *bytes; // nullptr: no file at all
    list_status status;
};

TEST_F(WordFileTest, StartUpCheckFindsWhetherARoundCanEverStart)
{
    static const check_case cases[] = {
        {"missing file", nullptr, LIST_UNREADABLE},
        {"empty file", "", LIST_NO_PLAYABLE_WORD},
        {"whitespace only", "\n \r\n", LIST_NO_PLAYABLE_WORD},
        {"only unplayable words", "kot łąka 12345 kRowa mąka\n", LIST_NO_PLAYABLE_WORD},
        {"one playable word last", "kot łąka 12345 kotek", LIST_OK},
        {"one playable word first", "kotek\n", LIST_OK},
    };
    for (const check_case &c : cases) {
        std::string path = dir.path + "/" + c.name;
        if (c.bytes)
            put_file(dir, c.name, c.bytes);
        EXPECT_EQ(check_word_list(path.c_str()), c.status) << c.name;
    }
    EXPECT_EQ(check_word_list(dir.path.c_str()), LIST_UNREADABLE) << "a directory";
}

// A pattern for the whole of a death test's stderr: the game's line with
// this message and nothing more, so that a sanitizer's report after it (a
// leak found at exit also ends the process with status 1) fails the test.
static std::string only_the_line(const std::string &message)
{
    std::string pattern = "^odgadnij: ";
    for (char c : message) {
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern + "\n$";
}

struct lost_list_case {
    const char *name;
    const char *bytes; // nullptr: the list is gone
    int count;         // what count_words found at start-up
    const char *message;
};

// A list spoilt during a run ends the game with a message instead of hanging.
TEST_F(WordFileTest, DrawEndsTheGameWhenTheListCanNoLongerGiveAWord)
{
    static const lost_list_case cases[] = {
        {"list gone", nullptr, 3, MSG_NO_WORD_FILE},
        {"list emptied", "", 5, MSG_NO_PLAYABLE_WORD},
        {"only unplayable words left", "kot łąka 12345\n", 3, MSG_NO_PLAYABLE_WORD},
        {"playable word only past the count", "kot łąka 12345 kotek\n", 3, MSG_NO_PLAYABLE_WORD},
        {"nothing was counted", "kotek\n", 0, MSG_NO_PLAYABLE_WORD},
    };
    enter_dir(dir);
    for (const lost_list_case &c : cases) {
        std::filesystem::remove("wyrazy.txt");
        if (c.bytes)
            put(c.bytes);
        word_count = c.count;
        // The alarm turns a hang into a failure.
        EXPECT_EXIT((alarm(20), draw_word()), testing::ExitedWithCode(1), only_the_line(c.message))
            << c.name;
    }
}

// ---------------------------------------------------------------------------
// The shipped list.
// ---------------------------------------------------------------------------

TEST(ShippedList, EveryWordIsPlayableAndDifferent)
{
    std::vector<std::string> words = reference_words(source_path("data/wyrazy.txt"));
    EXPECT_GE(words.size(), 1500u);
    std::set<std::string> seen;
    for (const std::string &w : words) {
        EXPECT_TRUE(is_playable(w)) << w;
        EXPECT_TRUE(seen.insert(w).second) << "twice: " << w;
    }
}

TEST(ShippedList, EveryWordIsInThePolishDictionary)
{
    const char *dictionary = "/usr/share/dict/polish";
    if (!std::filesystem::exists(dictionary))
        GTEST_SKIP() << dictionary << " is not installed";
    std::vector<std::string> words = reference_words(source_path("data/wyrazy.txt"));
    std::unordered_set<std::string> unknown(words.begin(), words.end());
    std::ifstream in;
    open_reference(in, dictionary);
    for (std::string w; in >> w;)
        unknown.erase(w);
    for (const std::string &w : unknown)
        ADD_FAILURE() << "not in " << dictionary << ": " << w;
}

// ---------------------------------------------------------------------------
// What the board shows.
// ---------------------------------------------------------------------------

// Would printing this text again change no pixel of the bitmap?  Then the
// bitmap already shows exactly this text there.
static bool shows_text(BITMAP *bmp, FONT *f, board_point at, bool centred, int color, int bg,
                       const std::string &text)
{
    BITMAP *copy = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    blit(bmp, copy, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    if (centred)
        textprintf_centre_ex(copy, f, at.x, at.y, color, bg, "%s", text.c_str());
    else
        textprintf_ex(copy, f, at.x, at.y, color, bg, "%s", text.c_str());
    bool same = true;
    for (int y = 0; y < SCREEN_HEIGHT && same; y++)
        for (int x = 0; x < SCREEN_WIDTH && same; x++)
            same = getpixel(copy, x, y) == getpixel(bmp, x, y);
    destroy_bitmap(copy);
    return same;
}

// The board as the intro leaves it, working inside a scratch directory.
class RoundStartTest : public BoardTest
{
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        dir = make_temp_dir();
        enter_dir(dir);
    }
    void TearDown() override { remove_temp_dir(dir); }
    temp_dir dir;
};

TEST_F(RoundStartTest, CountShowsTheNumberOfWordsInTheFile)
{
    put_file(dir, "wyrazy.txt", "kot pies\nmysz\r\n");
    fill(back_buffer, WORD_AREA, color_grey);
    count_words();
    EXPECT_EQ(word_count, 3);
    EXPECT_EQ(target_word, "mysz");
    EXPECT_TRUE(shows_text(back_buffer, game_font(), WORD_COUNT_CENTRE, true, color_dark_grey,
                           color_transparent, "Haseł w zbiorze: 3"));
    EXPECT_FALSE(shows_text(back_buffer, game_font(), WORD_COUNT_CENTRE, true, color_dark_grey,
                            color_transparent, "Haseł w zbiorze: 4"));
}

TEST_F(RoundStartTest, RoundStartShowsTheFreshBoardWithTheWordInOneFrame)
{
    put_file(dir, "wyrazy.txt", "pszczoła\n");
    count_words();
    // The last game's round 14 and a key typed before the round.
    textprintf_ex(back_buffer, game_font(), ROUND_COUNTER_AT.x, ROUND_COUNTER_AT.y, color_dark_grey,
                  color_grey, "%d   ", 14);
    queue_key('a');
    revealed_count = 5;

    start_round();

    EXPECT_EQ(word_number, 1);
    EXPECT_EQ(target_word, "pszczoła");
    EXPECT_EQ(shown_word, "p______a");
    EXPECT_EQ(wide_letter_count, 1);
    EXPECT_EQ(revealed_count, 0);
    EXPECT_EQ(round_count, 1);
    EXPECT_FALSE(keypressed());

    // Everything reached the screen.
    for (int y = TIME_BAR_FULL.y1; y <= TIME_BAR_FULL.y2; y++) {
        for (int x = TIME_BAR_FULL.x1; x <= TIME_BAR_FULL.x2; x++)
            ASSERT_EQ(getpixel(screen, x, y), color_red) << x << "," << y;
        EXPECT_EQ(getpixel(screen, TIME_BAR_STRIP.x2, y), color_black);
    }
    EXPECT_TRUE(shows_text(screen, game_font(), WORD_NUMBER_AT, false, color_dark_grey, color_grey,
                           "1   "));
    EXPECT_TRUE(shows_text(screen, game_font(), ROUND_COUNTER_AT, false, color_dark_grey,
                           color_grey, "1   "));
    EXPECT_TRUE(shows_text(screen, game_font(), ROUND_PROMPT_CENTRE, true, color_dark_grey,
                           color_transparent, "Odgadnij to hasło"));
    EXPECT_TRUE(shows_text(screen, large_font(), WORD_CENTRE, true, color_dark_green,
                           color_transparent, "p______a"));
    int green = 0;
    for (int y = WORD_AREA.y1; y <= WORD_AREA.y2; y++)
        for (int x = WORD_AREA.x1; x <= WORD_AREA.x2; x++)
            green += getpixel(screen, x, y) == color_dark_green;
    EXPECT_GT(green, 0);
}
