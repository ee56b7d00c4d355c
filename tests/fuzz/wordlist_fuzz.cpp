// Fuzz target for the word list: the input becomes a file in memory that the
// game's scanner reads every way the game reads wyrazy.txt (the start-up
// check, the count with the last word, word by word, skipping, the draw, a
// cycle of draws that play no word twice), and each answer is compared with
// a plain split of the same bytes.  Every word also goes through the playable
// rule and the shown word, and a playable word must be winnable by typing its
// hidden letters.
//
// Each input is read twice: as it is, and behind blank lines that put the end
// of the reader's first buffer a few bytes into it, so that words, spaces and
// the 64-byte blocks of the fast counter all meet a refill.  It is then read
// as a list of a player's own in each encoding the game decodes, against a
// plain decoder (the C library's iconv for Windows-1250).
#include <iconv.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "words.h"

// Stops the run with the input saved when a check fails.
#define REQUIRE(condition)                                                                         \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

namespace
{

// A word of the file and where it starts.
struct placed_word {
    std::string text;
    long long offset;
};

// The words as formatted extraction in the classic locale sees them: runs of
// bytes other than 0x09-0x0D and 0x20.
std::vector<placed_word> split_words(const std::string &bytes)
{
    std::vector<placed_word> words;
    bool in_word = false;
    for (std::size_t i = 0; i < bytes.size(); i++) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        const bool space = b == 0x20 || (b >= 0x09 && b <= 0x0D);
        if (!space && !in_word)
            words.push_back({"", static_cast<long long>(i)});
        if (!space)
            words.back().text += static_cast<char>(b);
        in_word = !space;
    }
    return words;
}

// A file in memory that the scanner opens by its path like any other.
class memory_file
{
public:
    memory_file() : fd_(memfd_create("wyrazy.txt", MFD_CLOEXEC))
    {
        REQUIRE(fd_ >= 0);
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    ~memory_file() { close(fd_); }
    memory_file(const memory_file &) = delete;
    memory_file &operator=(const memory_file &) = delete;

    void hold(const std::string &bytes)
    {
        REQUIRE(ftruncate(fd_, 0) == 0);
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n =
                pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
            REQUIRE(n > 0);
            done += static_cast<std::size_t>(n);
        }
    }
    const char *path() const { return path_.c_str(); }

private:
    int fd_;
    std::string path_;
};

// A word made only of letters, taken apart: a letter is one byte, or two
// from a lead byte on.
struct letters {
    std::size_t count = 0;
    std::string first, last;
    std::set<std::string> inside; // the hidden letters, each once
};

// The letters of a word made only of letters.
letters letters_of(const std::string &word)
{
    letters l;
    for (std::size_t i = 0; i < word.size();) {
        const std::size_t n = static_cast<unsigned char>(word[i]) < 0x80 ? 1 : 2;
        std::string letter = word.substr(i, n);
        i += n;
        if (l.count++ == 0)
            l.first = letter;
        else if (i < word.size())
            l.inside.insert(letter);
        else
            l.last = letter;
    }
    return l;
}

// The code point a key gives for a letter of one or two UTF-8 bytes.
int code_of(const std::string &letter)
{
    const unsigned char lead = static_cast<unsigned char>(letter[0]);
    if (letter.size() == 1)
        return lead;
    return ((lead & 0x1F) << 6) | (static_cast<unsigned char>(letter[1]) & 0x3F);
}

// Plays a round with the word: each hidden letter typed once, its places
// revealed as the game's scan reveals them; won when the shown word is the
// word after at least three reveals.
bool round_can_be_won(const std::string &word, const letters &l, std::string shown)
{
    int reveals = 0;
    for (const std::string &letter : l.inside) {
        std::string typed;
        int guess = 0;
        if (!letter_for_key(code_of(letter), typed, guess))
            return false;
        reveal_cursor cursor;
        int hits = 0;
        for (int place; (place = next_reveal(word, shown, guess, cursor, hits)) >= 0; reveals++)
            shown.replace(static_cast<std::size_t>(place), 1, typed);
    }
    return shown == word && reveals >= 3;
}

// The same round outside the bare game: the letter scan seeks the typed
// letter's text.
bool round_can_be_won_by_letters(const std::string &word, const letters &l, std::string shown)
{
    int reveals = 0;
    for (const std::string &letter : l.inside) {
        std::string typed;
        int guess = 0;
        if (!letter_for_key(code_of(letter), typed, guess))
            return false;
        letter_cursor cursor;
        int hits = 0;
        for (int place; (place = next_letter_reveal(word, shown, typed, cursor, hits)) >= 0;
             reveals++)
            shown.replace(static_cast<std::size_t>(place), 1, typed);
    }
    return shown == word && reveals >= 3;
}

// The playable rule and the shown word on one word; true when it is playable.
bool check_word(const std::string &word)
{
    // Outside the bare game every word of letters plays, those of the bare
    // game among them, and each can be won letter by letter.
    const word_fault by_letters = judge_word(word, ANY_ROOM_LETTERS);
    REQUIRE(fault_text(by_letters, word).empty() == (by_letters == WORD_PLAYABLE));
    REQUIRE(by_letters != WORD_TWO_POLISH_LETTERS);
    if (by_letters == WORD_PLAYABLE) {
        const letters l = letters_of(word);
        int wide = 0;
        const std::string shown = make_shown_word(word, wide);
        REQUIRE(l.count >= 5);
        REQUIRE(shown == l.first + std::string(l.count - 2, '_') + l.last);
        REQUIRE(round_can_be_won_by_letters(word, l, shown));
    }
    const bool accepted = is_accepted(word);
    const bool playable = is_playable(word);
    int wide = 0;
    const std::string shown = make_shown_word(word, wide);
    // The check's reason: one exactly for the words the game never plays,
    // and a printable form without control bytes.
    const word_fault fault = judge_word(word);
    REQUIRE((fault == WORD_PLAYABLE) == playable);
    REQUIRE(fault_text(fault, word).empty() == playable);
    for (char c : printable_word(word))
        REQUIRE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    if (!playable)
        return false;
    REQUIRE(by_letters == WORD_PLAYABLE);
    REQUIRE(accepted);
    const letters l = letters_of(word);
    REQUIRE(l.count >= 5);
    REQUIRE(shown == l.first + std::string(l.count - 2, '_') + l.last);
    REQUIRE(round_can_be_won(word, l, shown));
    return true;
}

// Every word read one by one: the split's words at the split's offsets, then
// a failed extraction that keeps the last word.
void check_word_by_word(const char *path, const std::vector<placed_word> &words)
{
    word_reader reader;
    REQUIRE(open_words(reader, path));
    std::string word = "(none yet)";
    for (const placed_word &expected : words) {
        REQUIRE(read_word(reader, word));
        REQUIRE(word == expected.text);
        REQUIRE(reader.word_at == expected.offset);
    }
    const std::string last = word;
    REQUIRE(!read_word(reader, word));
    REQUIRE(word == last);
    REQUIRE(reader.eof && reader.fail && !reader.error);
    REQUIRE(!read_word(reader, word));
    close_words(reader);
}

// On a fresh reader skip_words(k) passes min(k, count) words; the next
// extraction gives the word after them, or fails at the end.
void check_skip(const char *path, const std::vector<placed_word> &words, int k)
{
    word_reader reader;
    REQUIRE(open_words(reader, path));
    const int count = static_cast<int>(words.size());
    REQUIRE(skip_words(reader, k) == std::min(std::max(k, 0), count));
    std::string word;
    if (k >= 0 && k < count) {
        REQUIRE(read_word(reader, word));
        REQUIRE(word == words[static_cast<std::size_t>(k)].text);
    } else if (k >= count) {
        REQUIRE(!read_word(reader, word));
        REQUIRE(reader.eof && reader.fail);
    }
    close_words(reader);
}

// Skips and extractions mixed on one reader as `steps` says (an odd byte: one
// extraction; an even one: skip half its value), each checked against the
// split from where the reader stands.
void check_steps(const char *path, const std::vector<placed_word> &words, const std::string &steps)
{
    word_reader reader;
    REQUIRE(open_words(reader, path));
    const std::size_t count = words.size();
    std::size_t at = 0; // words passed so far
    std::string word;
    for (const char c : steps) {
        const unsigned char step = static_cast<unsigned char>(c);
        if (step & 1) {
            const bool got = read_word(reader, word);
            REQUIRE(got == (at < count));
            if (!got)
                break;
            REQUIRE(word == words[at].text);
            REQUIRE(reader.word_at == words[at].offset);
            at++;
        } else {
            const std::size_t want = step >> 1;
            const std::size_t passed = static_cast<std::size_t>(skip_words(reader, step >> 1));
            REQUIRE(passed == std::min(want, count - at));
            at += passed;
            if (passed < want)
                break;
        }
    }
    close_words(reader);
}

// A draw from a fixed seed gives a playable word under its own number.
void check_draw(const char *path, const std::vector<placed_word> &words)
{
    std::srand(20240601);
    std::string word;
    const word_draw draw = draw_playable_word(path, static_cast<int>(words.size()), word);
    REQUIRE(draw.status == LIST_OK);
    REQUIRE(draw.number >= 1 && draw.number <= static_cast<int>(words.size()));
    REQUIRE(draw.attempts >= 1);
    REQUIRE(word == words[static_cast<std::size_t>(draw.number - 1)].text);
    REQUIRE(is_playable(word));
}

// Draws that remember what they played, from a fixed seed, through one cycle
// of the list and into the next: each a playable word under its own number,
// every different playable word once in the cycle, then the list starts over
// with another word than the last (unless it has one playable word only).
void check_cycle(const char *path, const std::vector<placed_word> &words,
                 const std::set<std::string> &playable)
{
    std::srand(20240602);
    played_words played;
    std::set<std::string> seen;
    std::string word, last;
    for (std::size_t round = 0; round <= playable.size(); round++) {
        const word_draw draw =
            draw_unplayed_word(path, static_cast<int>(words.size()), played, word);
        REQUIRE(draw.status == LIST_OK);
        REQUIRE(draw.number >= 1 && draw.number <= static_cast<int>(words.size()));
        REQUIRE(word == words[static_cast<std::size_t>(draw.number - 1)].text);
        REQUIRE(playable.count(word) == 1);
        const bool new_cycle = round == playable.size();
        REQUIRE(draw.started_over == new_cycle);
        if (new_cycle)
            REQUIRE(word != last || playable.size() == 1);
        else
            REQUIRE(seen.insert(word).second);
        REQUIRE(played.words.size() == (new_cycle ? 1 : seen.size()));
        last = word;
    }
}

// Every check of the scanner on one file: its words are `words`, `playable`
// of them are playable, `different` the different playable ones, and `steps`
// mix skips and extractions.  Only a thorough check skips on fresh readers,
// draws and plays a cycle.
void check_scanner(memory_file &file, const std::string &bytes,
                   const std::vector<placed_word> &words, std::size_t playable,
                   const std::set<std::string> &different, const std::string &steps, bool thorough)
{
    file.hold(bytes);
    const int count = static_cast<int>(words.size());
    std::string last = "(before)";
    REQUIRE(count_words_in(file.path(), last) == count);
    REQUIRE(last == (words.empty() ? std::string() : words.back().text));
    check_word_by_word(file.path(), words);
    check_steps(file.path(), words, steps);
    if (!thorough)
        return;

    REQUIRE(check_word_list(file.path()) == (playable > 0 ? LIST_OK : LIST_NO_PLAYABLE_WORD));
    check_skip(file.path(), words, count - 1);
    check_skip(file.path(), words, count + 1);
    // Each attempt of a draw reads the list again: only lists where a few
    // attempts find a word (the draw that finds none is a test of its own).
    if (playable > 0 && words.size() <= 16 * playable)
        check_draw(file.path(), words);
    // A cycle reads the list a few times a word, and some hundred times at
    // its end: only short cycles on lists mostly of their words.
    if (!different.empty() && different.size() <= 5 && words.size() <= 4 * different.size())
        check_cycle(file.path(), words, different);
}

// A character of a decoded list: its UTF-8 and the file offset it starts at.
struct placed_character {
    std::string utf8;
    long long offset;
};

std::string utf8_of(unsigned code)
{
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

const char REPLACEMENT[] = "\xEF\xBF\xBD";

// The characters of bytes in Windows-1250, one byte at a time through iconv;
// a byte it has no character for stands for the replacement character.
std::vector<placed_character> windows_1250_characters(const std::string &bytes)
{
    static iconv_t to_utf8 = iconv_open("UTF-8", "CP1250");
    REQUIRE(to_utf8 != reinterpret_cast<iconv_t>(-1));
    std::vector<placed_character> out;
    for (std::size_t i = 0; i < bytes.size(); i++) {
        char in = bytes[i], utf8[8];
        char *from = &in, *to = utf8;
        std::size_t left = 1, room = sizeof utf8;
        iconv(to_utf8, nullptr, nullptr, nullptr, nullptr);
        const bool done = iconv(to_utf8, &from, &left, &to, &room) != static_cast<std::size_t>(-1);
        out.push_back({done ? std::string(utf8, to) : REPLACEMENT, static_cast<long long>(i)});
    }
    return out;
}

// The characters of UTF-16 from offset 2 on: pairs joined, half a pair or
// half a unit standing for the replacement character.
std::vector<placed_character> utf16_characters(const std::string &bytes, bool little)
{
    auto unit = [&](std::size_t k) {
        const unsigned a = static_cast<unsigned char>(bytes[k]),
                       b = static_cast<unsigned char>(bytes[k + 1]);
        return little ? a | (b << 8) : (a << 8) | b;
    };
    std::vector<placed_character> out;
    std::size_t i = 2;
    while (i + 2 <= bytes.size()) {
        const unsigned u = unit(i);
        const bool high = u >= 0xD800 && u <= 0xDBFF;
        const unsigned next = i + 4 <= bytes.size() ? unit(i + 2) : 0;
        if (high && next >= 0xDC00 && next <= 0xDFFF) {
            out.push_back({utf8_of(0x10000 + ((u - 0xD800) << 10) + (next - 0xDC00)),
                           static_cast<long long>(i)});
            i += 4;
        } else {
            out.push_back(
                {u >= 0xD800 && u <= 0xDFFF ? REPLACEMENT : utf8_of(u), static_cast<long long>(i)});
            i += 2;
        }
    }
    if (i < bytes.size())
        out.push_back({REPLACEMENT, static_cast<long long>(i)});
    return out;
}

// The words of decoded characters, each at its first character's offset.
std::vector<placed_word> split_characters(const std::vector<placed_character> &characters)
{
    std::vector<placed_word> words;
    bool in_word = false;
    for (const placed_character &c : characters) {
        const unsigned char b = static_cast<unsigned char>(c.utf8[0]);
        const bool space = c.utf8.size() == 1 && (b == 0x20 || (b >= 0x09 && b <= 0x0D));
        if (!space && !in_word)
            words.push_back({"", c.offset});
        if (!space)
            words.back().text += c.utf8;
        in_word = !space;
    }
    return words;
}

// The input read as a player's own list in each encoding the game decodes:
// the same words at the same offsets, counted, skipped and read one by one.
void check_encodings(memory_file &file, const std::string &bytes, const std::string &steps)
{
    file.hold(bytes);
    for (text_encoding e : {TEXT_UTF8_BOM, TEXT_UTF16_LE, TEXT_UTF16_BE, TEXT_WINDOWS_1250}) {
        std::vector<placed_word> words;
        if (e == TEXT_UTF8_BOM) {
            words = split_words(bytes.substr(std::min<std::size_t>(3, bytes.size())));
            for (placed_word &w : words)
                w.offset += 3;
        } else if (e == TEXT_WINDOWS_1250) {
            words = split_characters(windows_1250_characters(bytes));
        } else {
            words = split_characters(utf16_characters(bytes, e == TEXT_UTF16_LE));
        }
        read_list_as(file.path(), e);
        std::string last = "(before)";
        REQUIRE(count_words_in(file.path(), last) == static_cast<int>(words.size()));
        REQUIRE(last == (words.empty() ? std::string() : words.back().text));
        check_word_by_word(file.path(), words);
        check_steps(file.path(), words, steps);
        if (!words.empty())
            check_skip(file.path(), words, static_cast<int>(words.size()) / 2);
    }
    read_list_as(file.path(), TEXT_UTF8);
    // The encoding found is one that reads the bytes as they are.
    text_encoding found = TEXT_UTF8;
    REQUIRE(detect_encoding(file.path(), found));
    const bool marked = bytes.size() >= 2 && (bytes.compare(0, 2, "\xFF\xFE") == 0 ||
                                              bytes.compare(0, 2, "\xFE\xFF") == 0 ||
                                              bytes.compare(0, 3, "\xEF\xBB\xBF") == 0);
    if (!marked)
        REQUIRE(found == TEXT_UTF8 || found == TEXT_WINDOWS_1250);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static memory_file file;
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    std::vector<placed_word> words = split_words(bytes);
    std::map<std::string, bool> playable_words; // each word checked once
    std::set<std::string> different;            // the different playable words
    std::size_t playable = 0;
    for (const placed_word &w : words) {
        auto known = playable_words.find(w.text);
        if (known == playable_words.end())
            known = playable_words.emplace(w.text, check_word(w.text)).first;
        playable += known->second;
        if (known->second)
            different.insert(w.text);
    }
    // The last bytes of the input steer the mixed skips and extractions.
    const std::string steps = bytes.substr(bytes.size() - std::min<std::size_t>(bytes.size(), 8));
    check_scanner(file, bytes, words, playable, different, steps, true);

    if (size > 0) {
        // The same words behind blank lines that end the reader's first
        // buffer data[0] % 128 bytes into the input.
        const std::size_t into = data[0] % 128;
        const std::size_t filler = WORD_BUFFER_SIZE - into;
        for (placed_word &w : words)
            w.offset += static_cast<long long>(filler);
        // Every opening reads the whole buffer here: only the essential checks.
        check_scanner(file, std::string(filler, '\n') + bytes, words, playable, different, steps,
                      false);
    }
    check_encodings(file, bytes, steps);
    return 0;
}
