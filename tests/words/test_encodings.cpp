// Lists saved by a teacher's editor: UTF-8 with and without a byte-order
// mark, UTF-16 with one (little and big endian), and Windows-1250.  Each is
// found from its bytes and read as its UTF-8 text would be, by every way the
// game reads a list.
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "saved_text.h"
#include "word_files.h"
#include "words.h"

namespace
{

// Every Polish letter, small and capital, a word of four bytes of UTF-8 in
// UTF-16 (a surrogate pair), and plain words.
const std::vector<std::string> WORDS = {"Zażółć", "gęślą",    "jaźń",  "ZAŻÓŁĆ",     "GĘŚLĄ",
                                        "JAŹŃ",   "pszczoła", "kotek", "miś🙂ek", "żabka"};

using test_text::utf16;
using test_text::windows_1250;

// The words, each followed by one of four kinds of whitespace in turn.
std::string text_of(const std::vector<std::string> &words)
{
    static const char *const gaps[] = {"\n", " ", "\r\n", "\t \n"};
    std::string text;
    for (std::size_t i = 0; i < words.size(); i++)
        text += words[i] + gaps[i % 4];
    return text;
}

struct encoding_case {
    const char *name;
    text_encoding encoding;
    std::string (*encode)(const std::string &utf8);
};

const encoding_case ENCODINGS[] = {
    {"UTF-8", TEXT_UTF8, [](const std::string &t) { return t; }},
    {"UTF-8 with a BOM", TEXT_UTF8_BOM, [](const std::string &t) { return "\xEF\xBB\xBF" + t; }},
    {"UTF-16 LE", TEXT_UTF16_LE, [](const std::string &t) { return utf16(t, true); }},
    {"UTF-16 BE", TEXT_UTF16_BE, [](const std::string &t) { return utf16(t, false); }},
    {"Windows-1250", TEXT_WINDOWS_1250, windows_1250},
};

// The words the game reads from a list, one by one, each read again from the
// offset the reader gave it.
std::vector<std::string> words_read(const std::string &path)
{
    word_reader reader;
    EXPECT_TRUE(open_words(reader, path.c_str()));
    std::vector<std::string> words;
    std::vector<long long> offsets;
    for (std::string w; read_word(reader, w);) {
        words.push_back(w);
        offsets.push_back(reader.word_at);
    }
    EXPECT_FALSE(reader.error);
    for (std::size_t i = 0; i < words.size(); i++) {
        std::string again;
        EXPECT_TRUE(seek_word(reader, offsets[i]) && read_word(reader, again)) << i;
        EXPECT_EQ(again, words[i]) << "from the offset of word " << i;
    }
    close_words(reader);
    return words;
}

class Encodings : public WordFileTest
{
};

TEST_F(Encodings, EachIsFoundAndReadAsItsUtf8)
{
    for (const encoding_case &c : ENCODINGS) {
        // Windows-1250 has no letter beyond its own.
        std::vector<std::string> words = WORDS;
        if (c.encoding == TEXT_WINDOWS_1250)
            words.erase(words.begin() + 8);
        SCOPED_TRACE(c.name);
        const std::string path = put(c.encode(text_of(words)));
        text_encoding found = TEXT_UTF8;
        ASSERT_TRUE(detect_encoding(path.c_str(), found));
        EXPECT_EQ(found, c.encoding);
        read_list_as(path, found);
        EXPECT_EQ(words_read(path), words);
        std::string last;
        EXPECT_EQ(count_words_in(path.c_str(), last), static_cast<int>(words.size()));
        EXPECT_EQ(last, words.back());
        // A cycle of draws gives each playable word under its own number.
        std::srand(20261219);
        played_words played;
        for (int round = 0; round < 8; round++) {
            std::string word;
            const word_draw d =
                draw_unplayed_word(path.c_str(), static_cast<int>(words.size()), played, word);
            ASSERT_EQ(d.status, LIST_OK);
            EXPECT_EQ(word, words[static_cast<std::size_t>(d.number - 1)]);
            EXPECT_TRUE(is_playable(word)) << word;
        }
        EXPECT_EQ(check_word_list(path.c_str()), LIST_OK);
    }
}

// Long lists: the pieces the reader decodes at once end at every place of a
// letter, a pair of UTF-16 units and whitespace.
TEST_F(Encodings, LongListsReadAcrossEveryPieceOfTheFile)
{
    std::vector<std::string> words;
    for (int i = 0; i < 60000; i++)
        words.push_back(WORDS[static_cast<std::size_t>(i) % WORDS.size()] +
                        std::string(static_cast<std::size_t>(i % 3), 'a'));
    for (const encoding_case &c : ENCODINGS) {
        std::vector<std::string> expected;
        for (const std::string &w : words)
            if (c.encoding != TEXT_WINDOWS_1250 || w.find("🙂") == std::string::npos)
                expected.push_back(w);
        SCOPED_TRACE(c.name);
        const std::string path = put(c.encode(text_of(expected)));
        text_encoding found = TEXT_UTF8;
        ASSERT_TRUE(detect_encoding(path.c_str(), found));
        EXPECT_EQ(found, c.encoding);
        read_list_as(path, found);
        word_reader reader;
        ASSERT_TRUE(open_words(reader, path.c_str()));
        std::vector<std::string> read;
        for (std::string w; read_word(reader, w);)
            read.push_back(w);
        close_words(reader);
        EXPECT_TRUE(read == expected) << read.size() << " words of " << expected.size();
        // Skips count the same words, and the next one read is the right one.
        for (int k : {0, 1, 12345, 40001, static_cast<int>(expected.size()) - 1}) {
            ASSERT_TRUE(open_words(reader, path.c_str()));
            std::string next;
            EXPECT_EQ(skip_words(reader, k), k);
            EXPECT_TRUE(read_word(reader, next));
            EXPECT_EQ(next, expected[static_cast<std::size_t>(k)]) << "after " << k;
            close_words(reader);
        }
        std::string last;
        EXPECT_EQ(count_words_in(path.c_str(), last), static_cast<int>(expected.size()));
        EXPECT_EQ(last, expected.back());
    }
}

TEST_F(Encodings, TheBytesDecideWhenTheyAreNoClearText)
{
    const struct {
        const char *name;
        std::string bytes;
        text_encoding encoding;
        std::vector<std::string> words;
    } cases[] = {
        {"plain ASCII", "kotek motyl\n", TEXT_UTF8, {"kotek", "motyl"}},
        {"empty", "", TEXT_UTF8, {}},
        {"a byte-order mark alone", "\xEF\xBB\xBF", TEXT_UTF8_BOM, {}},
        {"UTF-16's mark alone", "\xFF\xFE", TEXT_UTF16_LE, {}},
        // A byte-order mark says UTF-8: a stray byte stays the fault it is.
        {"UTF-8 with a BOM and a stray byte",
         "\xEF\xBB\xBFkotek w\xB3zek",
         TEXT_UTF8_BOM,
         {"kotek", "w\xB3zek"}},
        {"UTF-8 cut inside its last letter",
         "kotek pszczo\xC5",
         TEXT_WINDOWS_1250,
         {"kotek", "pszczoĹ"}},
        {"an overlong form is not UTF-8", "k\xC0\xAFt", TEXT_WINDOWS_1250, {"kŔŻt"}},
        {"an unused byte of Windows-1250",
         "k\x81t\xA0x",
         TEXT_WINDOWS_1250,
         {"k\xEF\xBF\xBDt\xC2\xA0x"}},
        // Half a pair, and half a unit at the end.
        {"UTF-16 broken",
         std::string("\xFF\xFE"
                     "a\0\x3D\xD8 \0b\0c",
                     11),
         TEXT_UTF16_LE,
         {"a\xEF\xBF\xBD", "b\xEF\xBF\xBD"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = put(c.bytes);
        text_encoding found = TEXT_UTF8;
        ASSERT_TRUE(detect_encoding(path.c_str(), found));
        EXPECT_EQ(found, c.encoding);
        read_list_as(path, found);
        EXPECT_EQ(words_read(path), c.words);
    }
    // A list never named is read byte for byte, as the shipped one is.
    const std::string path = put("w\xB3zek\n");
    read_list_as(path, TEXT_UTF8);
    EXPECT_EQ(words_read(path), std::vector<std::string>{"w\xB3zek"});
    text_encoding found = TEXT_UTF8;
    EXPECT_FALSE(detect_encoding((dir.path + "/brak.txt").c_str(), found));
    EXPECT_FALSE(detect_encoding(dir.path.c_str(), found)); // a folder cannot be read
}

} // namespace
