// The word library: the reader against formatted stream extraction, the rules
// of play, the shown word, the draw and the start-up check.  Built without
// Allegro, as the library itself.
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

#include "word_files.h"
#include "words.h"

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

// The reader, the skipping path and the count all agree with the stream.
static void expect_reader_matches_stream(const std::string &path, const std::vector<int> &skips)
{
    expect_same_extractions(path);
    for (int k : skips)
        expect_same_skip(path, k);
    std::vector<std::string> words = words_in(path);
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
        const unsigned words = static_cast<unsigned>(words_in(path).size());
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

// ---------------------------------------------------------------------------
// The draw that plays no word twice until the list is used up.
// ---------------------------------------------------------------------------

// n different playable words: "kot" and two more letters.
static std::vector<std::string> made_up_words(int n)
{
    std::vector<std::string> words;
    for (int i = 0; i < n; i++)
        words.push_back(std::string("kot") + static_cast<char>('a' + i / 26 % 26) +
                        static_cast<char>('a' + i % 26));
    return words;
}

// The different playable words of a list.
static std::set<std::string> playable_in(const std::vector<std::string> &words)
{
    std::set<std::string> playable;
    for (const std::string &w : words)
        if (is_playable(w))
            playable.insert(w);
    return playable;
}

struct cycle_case {
    const char *name;
    std::vector<std::string> words;
    int count; // the count handed to the draw; 0: the number of words
};

static std::vector<cycle_case> cycle_cases()
{
    std::vector<std::string> many_words = made_up_words(300);
    many_words.insert(many_words.begin() + 100, 200, "kot"); // unplayable among them
    return {
        {"playable and unplayable words", DRAW_LIST, 0},
        {"a word listed three times, another twice",
         {"kotek", "motyl", "kotek", "kot", "rybka", "motyl", "kotek"},
         0},
        {"two playable words take turns", {"kot", "kotek", "mąka", "motyl"}, 0},
        {"one playable word plays every round", {"kot", "pszczoła", "mąka"}, 0},
        {"a count at the int limit, far past the list", {"kotek", "motyl", "rybka"}, INT_MAX},
        {"three hundred words", many_words, 0},
    };
}

// Three cycles through each list: every playable word once in each, the
// list starting over right after the last of them and never with the word
// just played, the memory exactly the words of the cycle so far (one a round,
// never the list).
TEST_F(WordFileTest, EachCyclePlaysEveryPlayableWordOnce)
{
    std::srand(5);
    for (const cycle_case &c : cycle_cases()) {
        SCOPED_TRACE(c.name);
        const std::string path = put(lines_of(c.words));
        const int count = c.count > 0 ? c.count : static_cast<int>(c.words.size());
        const std::set<std::string> playable = playable_in(c.words);
        const std::size_t cycle = playable.size();
        played_words played;
        std::set<std::string> this_cycle;
        std::string previous;
        for (std::size_t round = 0; round < 3 * cycle; round++) {
            const bool first_of_cycle = round % cycle == 0;
            std::string word;
            const word_draw d = draw_unplayed_word(path.c_str(), count, played, word);
            ASSERT_EQ(d.status, LIST_OK) << "round " << round;
            ASSERT_GE(d.number, 1);
            ASSERT_LE(d.number, static_cast<int>(c.words.size()));
            EXPECT_EQ(word, c.words[d.number - 1]);
            EXPECT_EQ(d.started_over, first_of_cycle && round > 0) << "round " << round;
            if (first_of_cycle) {
                this_cycle.clear();
                if (cycle > 1) {
                    EXPECT_NE(word, previous) << "the new cycle began with the last word";
                }
            }
            EXPECT_TRUE(playable.count(word)) << word;
            EXPECT_TRUE(this_cycle.insert(word).second) << "twice in a cycle: " << word;
            EXPECT_EQ(std::set<std::string>(played.words.begin(), played.words.end()), this_cycle)
                << "round " << round;
            EXPECT_EQ(played.last, word);
            previous = word;
            if (HasFailure())
                return;
        }
    }
}

struct unplayed_case {
    const char *name;
    std::vector<std::string> words;
    int count; // 0: the number of words
    std::vector<std::string> played;
    std::string last;
    std::set<int> expected; // the numbers that may come up
    bool starts_over;
};

// Each number of an unplayed word is drawn about as often as every other;
// no played word ever is.  The bounds are as tight as the fixed seed allows:
// 400 draws a number, one standard deviation about 18, and the seed's widest
// miss 42; a number favoured by an eighth more would fail.
TEST_F(WordFileTest, DrawIsUniformAmongTheUnplayedWords)
{
    const std::vector<std::string> ten = made_up_words(10);
    std::vector<std::string> ten_and_more = ten;
    ten_and_more.insert(ten_and_more.begin() + 3, {"kot", "12345", "łąka"});
    const unplayed_case cases[] = {
        // Numbers 1-3 and 7-13 hold the ten playable words.
        {"four of ten played",
         ten_and_more,
         0,
         {ten[0], ten[4], ten[5], ten[9]},
         ten[9],
         {2, 3, 7, 10, 11, 12},
         false},
        {"a word listed twice: both numbers",
         {"kotek", "motyl", "rybka", "kotek", "żabka"},
         0,
         {"rybka"},
         "rybka",
         {1, 2, 4, 5},
         false},
        {"a word listed twice and played: neither number",
         {"kotek", "motyl", "rybka", "kotek", "żabka"},
         0,
         {"kotek"},
         "kotek",
         {2, 3, 5},
         false},
        {"right after a start-over: any but the last word",
         DRAW_LIST,
         0,
         {},
         "pszczoła",
         {1, 6, 8},
         false},
        {"all played: the list starts over without the last word",
         DRAW_LIST,
         0,
         {"kotek", "pszczoła", "ćwierć", "Łowicz"},
         "ćwierć",
         {1, 4, 8},
         true},
        // Nearly every number lies past the list: drawn among the words.
        {"few numbers hold a word", DRAW_LIST, INT_MAX, {"Łowicz"}, "Łowicz", {1, 4, 6}, false},
    };
    std::srand(13);
    for (const unplayed_case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = put(lines_of(c.words));
        const int count = c.count > 0 ? c.count : static_cast<int>(c.words.size());
        played_words before;
        before.words.insert(c.played.begin(), c.played.end());
        before.last = c.last;
        const int per_number = 400;
        const int draws = per_number * static_cast<int>(c.expected.size());
        std::map<int, int> times;
        for (int i = 0; i < draws; i++) {
            played_words played = before;
            std::string word;
            const word_draw d = draw_unplayed_word(path.c_str(), count, played, word);
            ASSERT_EQ(d.status, LIST_OK);
            ASSERT_TRUE(c.expected.count(d.number)) << d.number << " " << word;
            ASSERT_EQ(d.started_over, c.starts_over);
            times[d.number]++;
        }
        for (int number : c.expected)
            EXPECT_NEAR(times[number], per_number, 50) << "number " << number;
    }
}

struct spoilt_case {
    const char *name;
    const char *bytes; // the list after two rounds; nullptr: gone
    list_status status;
    std::set<std::string> may_come; // when LIST_OK
    bool starts_over;
};

// A list changed on disk during a run: the draw goes on with what the list
// now holds within the count, or says that it cannot, and never hangs.
TEST_F(WordFileTest, DrawGoesOnOrGivesUpWhenTheListChangesDuringARun)
{
    const spoilt_case cases[] = {
        {"only played words left", "kotek motyl\n", LIST_OK, {"kotek", "motyl"}, true},
        {"shorter, with new words", "pszczoła\nćwierć\n", LIST_OK, {"pszczoła", "ćwierć"}, false},
        {"new playable words only past the count",
         "kot kot kot kot mąka pszczoła\n",
         LIST_NO_PLAYABLE_WORD,
         {},
         false},
        {"emptied", "", LIST_NO_PLAYABLE_WORD, {}, false},
        {"gone", nullptr, LIST_UNREADABLE, {}, false},
    };
    for (const spoilt_case &c : cases) {
        SCOPED_TRACE(c.name);
        std::srand(17);
        std::string path = put("kotek\nmotyl\n");
        played_words played;
        std::string word;
        for (int round = 0; round < 2; round++)
            ASSERT_EQ(draw_unplayed_word(path.c_str(), 5, played, word).status, LIST_OK);
        std::filesystem::remove(path);
        if (c.bytes)
            put(c.bytes);
        word = "(before)";
        const std::string last = played.last;
        const word_draw d = draw_unplayed_word(path.c_str(), 5, played, word);
        ASSERT_EQ(d.status, c.status);
        if (c.status != LIST_OK)
            continue;
        EXPECT_TRUE(c.may_come.count(word)) << word;
        EXPECT_EQ(d.started_over, c.starts_over);
        EXPECT_NE(word, last);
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

// ---------------------------------------------------------------------------
// The shipped list.
// ---------------------------------------------------------------------------

// Every shipped word plays outside the bare game (the letter scan), the way
// the launchers start it.
TEST(ShippedList, EveryWordIsPlayableAndDifferent)
{
    std::vector<std::string> words = shipped_words();
    EXPECT_GE(words.size(), 1500u);
    std::set<std::string> seen;
    for (const std::string &w : words) {
        EXPECT_TRUE(is_playable(w, ANY_ROOM_LETTERS)) << w;
        EXPECT_TRUE(seen.insert(w).second) << "twice: " << w;
    }
}

// The bare game plays the shipped words with at most one Polish letter
// before the last letter and skips the others; those it plays still make a
// full game.
TEST(ShippedList, TheBareGamePlaysItsWordsWithOnePolishLetterBeforeTheLast)
{
    std::size_t bare = 0;
    for (const std::string &w : shipped_words()) {
        int polish = 0;
        std::size_t last = 0; // where the last letter begins
        for (std::size_t i = 0; i < w.size(); i++) {
            const unsigned char b = static_cast<unsigned char>(w[i]);
            if ((b & 0xC0) == 0x80)
                continue;
            last = i;
            polish += b >= 0xC3;
        }
        polish -= static_cast<unsigned char>(w[last]) >= 0xC3;
        EXPECT_EQ(is_playable(w, ANY_ROOM), polish <= 1) << w;
        bare += polish <= 1;
    }
    EXPECT_GE(bare, 1500u);
}

TEST(ShippedList, EveryWordIsInThePolishDictionary)
{
    const char *dictionary = "/usr/share/dict/polish";
    if (!std::filesystem::exists(dictionary))
        GTEST_SKIP() << dictionary << " is not installed";
    std::vector<std::string> words = shipped_words();
    std::unordered_set<std::string> unknown(words.begin(), words.end());
    for (const std::string &w : words_in(dictionary))
        unknown.erase(w);
    for (const std::string &w : unknown)
        ADD_FAILURE() << "not in " << dictionary << ": " << w;
}
