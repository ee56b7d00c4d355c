// The word list: a fast streaming reader for wyrazy.txt, the rules that tell
// which words can be played, the random draw, and the start of a round.
#include "wordlist.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "shell.h"

// Rejected draws after which a draw picks among the playable words directly:
// a list with few of them among many words, or one spoilt during a run, must
// not hold the game.
static const int REJECTS_BEFORE_RECHECK = 200;

// The scanners take eight bytes at a time as the lanes of one number; a
// finding in a lane is marked by the lane's top bit.
static const std::uint64_t LANE_ONES = 0x0101010101010101ULL;
static const std::uint64_t LANE_TOPS = LANE_ONES * 0x80;
static const std::uint64_t LANE_LOWS = LANE_ONES * 0x7F;
static const std::size_t NO_INDEX = static_cast<std::size_t>(-1);

// A two-byte Polish letter: its UTF-8 bytes and whether a key types it.
struct polish_letter {
    unsigned char lead, tail;
    bool typed;
};

static const polish_letter POLISH_LETTERS[] = {
    {0xC4, 0x85, true}, {0xC4, 0x84, false}, // ą Ą
    {0xC4, 0x87, true}, {0xC4, 0x86, false}, // ć Ć
    {0xC4, 0x99, true}, {0xC4, 0x98, false}, // ę Ę
    {0xC5, 0x82, true}, {0xC5, 0x81, false}, // ł Ł
    {0xC5, 0x84, true}, {0xC5, 0x83, false}, // ń Ń
    {0xC3, 0xB3, true}, {0xC3, 0x93, false}, // ó Ó
    {0xC5, 0x9B, true}, {0xC5, 0x9A, false}, // ś Ś
    {0xC5, 0xBA, true}, {0xC5, 0xB9, false}, // ź Ź
    {0xC5, 0xBC, true}, {0xC5, 0xBB, false}, // ż Ż
};

// Is this byte whitespace to formatted extraction in the classic locale?
static bool is_space(unsigned char b) { return b == 0x20 || (b >= 0x09 && b <= 0x0D); }

// Eight bytes from p as one number, the first byte in the lowest lane.
static std::uint64_t load_lanes(const unsigned char *p)
{
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    x = __builtin_bswap64(x);
#endif
    return x;
}

// The top bit of every lane of x that holds a whitespace byte.
static std::uint64_t space_lanes(std::uint64_t x)
{
    // With the top bits cleared no sum below can carry into the next lane.
    std::uint64_t low = x & LANE_LOWS;
    std::uint64_t blank = low ^ (LANE_ONES * 0x20);
    std::uint64_t is_blank = ~((blank + LANE_LOWS) | blank) & LANE_TOPS;
    std::uint64_t from_tab = (low + LANE_ONES * (0x80 - 0x09)) & LANE_TOPS;
    std::uint64_t past_cr = (low + LANE_ONES * (0x80 - 0x0E)) & LANE_TOPS;
    return (is_blank | (from_tab & ~past_cr)) & ~x & LANE_TOPS;
}

// Index of the first byte of p[0..n) whose class is `space`, or n.
static std::size_t find_class(const unsigned char *p, std::size_t n, bool space)
{
    std::uint64_t flip = space ? 0 : LANE_TOPS;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t found = space_lanes(load_lanes(p + i)) ^ flip;
        if (found)
            return i + __builtin_ctzll(found) / 8;
    }
    while (i < n && is_space(p[i]) != space)
        i++;
    return i;
}

// Read the next piece of the file into the buffer; false at its end or on
// a read error.
static bool refill(word_reader &r)
{
    r.offset += static_cast<long long>(r.end);
    r.start = r.end = 0;
    ssize_t got;
    do
        got = read(r.fd, r.buffer, WORD_BUFFER_SIZE);
    while (got < 0 && errno == EINTR);
    if (got < 0)
        r.error = true;
    if (got <= 0)
        return false;
    r.end = static_cast<std::size_t>(got);
    return true;
}

// Note that the file has ended; an error always fails the extraction too.
static void met_end(word_reader &r, bool failed)
{
    r.eof = true;
    r.fail = r.fail || failed || r.error;
}

// Skip whitespace up to the next word; false when the file ends first.
static bool reach_word(word_reader &r)
{
    for (;;) {
        r.start += find_class(r.buffer + r.start, r.end - r.start, false);
        if (r.start < r.end)
            return true;
        if (!refill(r))
            return false;
    }
}

// Move past the rest of the word under the reader, copying it if asked.
static void pass_word(word_reader &r, std::string *copy)
{
    for (;;) {
        std::size_t n = find_class(r.buffer + r.start, r.end - r.start, true);
        if (copy)
            copy->append(reinterpret_cast<char *>(r.buffer + r.start), n);
        r.start += n;
        if (r.start < r.end)
            return;
        if (!refill(r)) {
            met_end(r, false);
            return;
        }
    }
}

// Open the list for reading from its first byte (the reader must be closed).
bool open_words(word_reader &reader, const char *path)
{
    reader = word_reader{};
    reader.fd = open(path, O_RDONLY | O_CLOEXEC);
    if (reader.fd < 0) {
        reader.fail = true;
        return false;
    }
    posix_fadvise(reader.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    reader.buffer = new unsigned char[WORD_BUFFER_SIZE];
    return true;
}

// Extract one word into `word`; on failure `word` keeps its value.
bool read_word(word_reader &reader, std::string &word)
{
    if (reader.eof || reader.fail) {
        reader.fail = true;
        return false;
    }
    if (!reach_word(reader)) {
        met_end(reader, true);
        return false;
    }
    reader.word_at = reader.offset + static_cast<long long>(reader.start);
    word.clear();
    pass_word(reader, &word);
    return !reader.error;
}

// The number of bits set in x.
static int bit_count(std::uint64_t x)
{
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * LANE_ONES) >> 56);
}

#if defined(__SSE2__)
// Bit k set when p[k] is whitespace, for k from 0 to 63.
static std::uint64_t space_bits(const unsigned char *p)
{
    const __m128i blank = _mm_set1_epi8(0x20);
    const __m128i tab = _mm_set1_epi8(0x09);
    const __m128i four = _mm_set1_epi8(4);
    std::uint64_t bits = 0;
    for (int k = 0; k < 4; k++) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * k));
        // x - 9 is at most 4, unsigned, exactly for the bytes 0x09 to 0x0D.
        __m128i from_tab = _mm_sub_epi8(x, tab);
        __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(from_tab, four), from_tab);
        __m128i space = _mm_or_si128(control, _mm_cmpeq_epi8(x, blank));
        std::uint64_t lanes = static_cast<unsigned>(_mm_movemask_epi8(space));
        bits |= lanes << (16 * k);
    }
    return bits;
}
#else
// Bit k set when p[k] is whitespace, for k from 0 to 63.
static std::uint64_t space_bits(const unsigned char *p)
{
    std::uint64_t bits = 0;
    for (int k = 0; k < 8; k++) {
        std::uint64_t lanes = space_lanes(load_lanes(p + 8 * k)) >> 7;
        // Gathers the lowest bit of each lane into the top byte.
        bits |= ((lanes * 0x0102040810204080ULL) >> 56) << (8 * k);
    }
    return bits;
}
#endif

// Count the word starts in p[0..n) up to the wanted-th one and return its
// index, or n when fewer start there.  `wanted` drops by the starts counted,
// `last` gets the index of the last start counted, and `after_space` carries
// the class of the byte before p[0] in and that of p[n - 1] out.
static std::size_t count_starts(const unsigned char *p, std::size_t n, int &wanted,
                                std::size_t &last, bool &after_space)
{
    std::uint64_t carry = after_space ? 1 : 0;
    std::uint64_t last_starts = 0; // the last block with a start, and where
    std::size_t last_at = 0;
    std::size_t i = 0;
    // No branch here depends on the data: mispredictions would cost more
    // than the arithmetic.
    for (; i + 64 <= n; i += 64) {
        std::uint64_t spaces = space_bits(p + i);
        std::uint64_t starts = ~spaces & ((spaces << 1) | carry);
        carry = spaces >> 63;
        int here = bit_count(starts);
        if (here >= wanted) {
            for (; wanted > 1; wanted--)
                starts &= starts - 1;
            wanted = 0;
            return i + static_cast<std::size_t>(__builtin_ctzll(starts));
        }
        wanted -= here;
        last_at = starts ? i : last_at;
        last_starts = starts ? starts : last_starts;
    }
    if (last_starts)
        last = last_at + static_cast<std::size_t>(63 - __builtin_clzll(last_starts));
    bool space_before = carry != 0;
    for (; i < n; i++) {
        bool space = is_space(p[i]);
        if (!space && space_before) {
            if (--wanted == 0)
                return i;
            last = i;
        }
        space_before = space;
    }
    after_space = space_before;
    return n;
}

// Make up to `limit` extractions without keeping the words, as fast as the
// file can be read; return how many succeeded.
int skip_words(word_reader &reader, int limit)
{
    if (limit <= 0)
        return 0;
    if (reader.eof || reader.fail) {
        reader.fail = true;
        return 0;
    }
    int wanted = limit;
    // The reader always stands at whitespace, at a word's first byte, or at
    // the end of the file: a byte under it is never in mid-word.
    bool after_space = true;
    while (reader.start < reader.end || refill(reader)) {
        std::size_t last = NO_INDEX;
        std::size_t at = count_starts(reader.buffer + reader.start, reader.end - reader.start,
                                      wanted, last, after_space);
        if (last != NO_INDEX)
            reader.word_at = reader.offset + static_cast<long long>(reader.start + last);
        if (wanted == 0) {
            reader.start += at;
            reader.word_at = reader.offset + static_cast<long long>(reader.start);
            pass_word(reader, nullptr);
            return reader.error ? 0 : limit;
        }
        reader.start = reader.end;
    }
    met_end(reader, true);
    return limit - wanted;
}

// Read the list again from `offset`, with its flags cleared.
static bool seek_word(word_reader &reader, long long offset)
{
    if (reader.error || lseek(reader.fd, offset, SEEK_SET) < 0) {
        reader.error = reader.fail = true;
        return false;
    }
    reader.start = reader.end = 0;
    reader.offset = offset;
    reader.eof = reader.fail = false;
    return true;
}

// Close the file and let the buffer go.
void close_words(word_reader &reader)
{
    if (reader.fd >= 0)
        close(reader.fd);
    delete[] reader.buffer;
    reader.buffer = nullptr;
    reader.fd = -1;
}

// At most one lead byte among all bytes but the last two.
bool is_accepted(const std::string &word)
{
    if (word.size() == 2)
        return true;
    int wide = 0;
    for (std::size_t i = 0; i + 2 < word.size(); i++)
        if (static_cast<unsigned char>(word[i]) >= 0xC3)
            wide++;
    return wide < 2;
}

// Bytes of the letter that starts at word[i] (1 or 2), or 0 when no letter
// starts there; `typed` tells whether a key makes it.
static int letter_at(const std::string &word, std::size_t i, bool &typed)
{
    unsigned char b = static_cast<unsigned char>(word[i]);
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z')) {
        typed = b >= 'a';
        return 1;
    }
    if (i + 1 >= word.size())
        return 0;
    unsigned char tail = static_cast<unsigned char>(word[i + 1]);
    for (const polish_letter &letter : POLISH_LETTERS) {
        if (letter.lead == b && letter.tail == tail) {
            typed = letter.typed;
            return 2;
        }
    }
    return 0;
}

// The most letters a word in play may have: a longer one would not fit the
// word area (no word of the shipped list has more than 14), and a huge one
// would hold every pass of the game over its letters.
static const int MAX_WORD_LETTERS = 20;

// Accepted, made only of letters, five to MAX_WORD_LETTERS of them (a win
// needs three revealed places), and a key types every letter that starts hidden.
bool is_playable(const std::string &word)
{
    if (!is_accepted(word))
        return false;
    int letters = 0;
    int untyped_after_first = 0;
    bool last_typed = true;
    for (std::size_t i = 0; i < word.size();) {
        bool typed = false;
        int bytes = letter_at(word, i, typed);
        if (bytes == 0 || letters == MAX_WORD_LETTERS)
            return false;
        if (letters > 0 && !typed)
            untyped_after_first++;
        last_typed = typed;
        letters++;
        i += static_cast<std::size_t>(bytes);
    }
    int untyped_inside = untyped_after_first - (last_typed ? 0 : 1);
    return letters >= 5 && untyped_inside <= 0;
}

// Does this byte stand for one letter of a word (each letter has one)?
static bool is_letter_byte(unsigned char b) { return (b >= 0x41 && b <= 0x7E) || b >= 0xC3; }

// The word with its first and last letter and one "_" for each letter
// between; `wide_letters` gets the two-byte letters other than the last.
std::string make_shown_word(const std::string &word, int &wide_letters)
{
    long length = static_cast<long>(word.size());
    long letters = 0;
    wide_letters = 0;
    for (char c : word) {
        unsigned char b = static_cast<unsigned char>(c);
        letters += is_letter_byte(b);
        wide_letters += b >= 0xC3;
    }
    if (length > 0 && static_cast<unsigned char>(word.back()) >= 0x80)
        wide_letters--;
    long first_wide = length > 0 && static_cast<unsigned char>(word[0]) >= 0x80 ? 1 : 0;
    // Clamped so that a word too short for its first letter stays whole.
    long first = std::min(1 + first_wide, length);
    long hidden = letters - 2 + wide_letters - first_wide;
    if (hidden < 0 || hidden > length - first)
        hidden = length - first;
    std::string shown = word;
    shown.erase(first, hidden);
    shown.insert(first, std::max(letters - 2, 0L), '_');
    return shown;
}

// The number of words in the list and its last word; -1 when unreadable.
int count_words_in(const char *path, std::string &last_word)
{
    word_reader reader;
    if (!open_words(reader, path))
        return -1;
    int count = skip_words(reader, INT_MAX);
    last_word.clear();
    if (count > 0 && seek_word(reader, reader.word_at))
        read_word(reader, last_word);
    bool readable = !reader.error;
    close_words(reader);
    return readable ? count : -1;
}

// A number from 1 to n, each as likely as every other.
static int draw_number(int n)
{
    const std::uint64_t base = static_cast<std::uint64_t>(RAND_MAX) + 1;
    const std::uint64_t count = static_cast<std::uint64_t>(n);
    for (;;) {
        // A small RAND_MAX takes several calls to reach every number.
        std::uint64_t range = 1, value = 0;
        for (; range < count; range *= base)
            value = value * base + static_cast<std::uint64_t>(std::rand());
        // The values past the last whole multiple of n would favour the
        // small numbers: draw again instead.
        if (value < range - range % count)
            return static_cast<int>(value % count) + 1;
    }
}

// Read word `number` of the list into `word`: LIST_OK when it is there,
// LIST_NO_PLAYABLE_WORD when the list ends before it.
static list_status read_numbered(const char *path, int number, std::string &word)
{
    word_reader reader;
    if (!open_words(reader, path))
        return LIST_UNREADABLE;
    bool found = skip_words(reader, number - 1) == number - 1 && read_word(reader, word);
    bool readable = !reader.error;
    close_words(reader);
    if (!readable)
        return LIST_UNREADABLE;
    return found ? LIST_OK : LIST_NO_PLAYABLE_WORD;
}

// Read the first `count` words of the list and call `visit` with each
// playable one and its number until it returns true; false when unreadable.
template <typename Visit> static bool for_each_playable(const char *path, int count, Visit visit)
{
    word_reader reader;
    if (!open_words(reader, path))
        return false;
    std::string candidate;
    for (int number = 1; number <= count && read_word(reader, candidate); number++) {
        if (is_playable(candidate) && visit(candidate, number))
            break;
    }
    const bool readable = !reader.error;
    close_words(reader);
    return readable;
}

// Can a round ever start with this list?
list_status check_word_list(const char *path)
{
    bool found = false;
    if (!for_each_playable(path, INT_MAX, [&](std::string &, int) { return found = true; }))
        return LIST_UNREADABLE;
    return found ? LIST_OK : LIST_NO_PLAYABLE_WORD;
}

// Draw among the playable words of the first `count` themselves, each as
// likely as every other: one read of the list counts them, a second one
// stops at the drawn one.
static void draw_among_playable(const char *path, int count, std::string &word, word_draw &draw)
{
    int playable = 0;
    if (!for_each_playable(path, count, [&](std::string &, int) { return ++playable, false; })) {
        draw.status = LIST_UNREADABLE;
        return;
    }
    if (playable == 0) {
        draw.status = LIST_NO_PLAYABLE_WORD;
        return;
    }
    int wanted = draw_number(playable);
    const bool readable = for_each_playable(path, count, [&](std::string &candidate, int number) {
        if (--wanted > 0)
            return false;
        word.swap(candidate);
        draw.number = number;
        return true;
    });
    draw.status = !readable ? LIST_UNREADABLE : draw.number > 0 ? LIST_OK : LIST_NO_PLAYABLE_WORD;
}

// Draw numbers from 1 to count until the word with that number is playable;
// after many misses draw among the playable words directly.
word_draw draw_playable_word(const char *path, int count, std::string &word)
{
    word_draw draw;
    if (count < 1) {
        draw.status = LIST_NO_PLAYABLE_WORD;
        return draw;
    }
    std::string candidate;
    for (;;) {
        draw.attempts++;
        int number = draw_number(count);
        list_status found = read_numbered(path, number, candidate);
        if (found == LIST_UNREADABLE) {
            draw.status = found;
            return draw;
        }
        if (found == LIST_OK && is_playable(candidate)) {
            word.swap(candidate);
            draw.number = number;
            return draw;
        }
        // Few playable words among many, or none left: only the words within
        // the count can ever be drawn.
        if (draw.attempts == REJECTS_BEFORE_RECHECK) {
            draw_among_playable(path, count, word, draw);
            return draw;
        }
    }
}

// Count the list, keep its last word, and show the count on the board.
void count_words()
{
    int count = count_words_in(WORD_FILE, target_word);
    if (count < 0)
        fatal_error(MSG_NO_WORD_FILE);
    word_count = count;
    textprintf_centre_ex(back_buffer, game_font(), WORD_COUNT_CENTRE.x, WORD_COUNT_CENTRE.y,
                         color_dark_grey, color_transparent, "Haseł w zbiorze: %d", word_count);
}

// Draw the round's word; end the game when the list can no longer give one.
void draw_word()
{
    word_draw draw = draw_playable_word(WORD_FILE, word_count, target_word);
    if (draw.status == LIST_UNREADABLE)
        fatal_error(MSG_NO_WORD_FILE);
    if (draw.status == LIST_NO_PLAYABLE_WORD)
        fatal_error(MSG_NO_PLAYABLE_WORD);
    word_number = draw.number;
    word_counter = draw.number; // the accepted reading went through this many
}

// Reset the board, draw a word, and show the new round in one frame.
void start_round()
{
    clear_keybuf();
    draw_board();
    fill(back_buffer, TIME_BAR_FULL, color_red);
    rest(200);
    draw_word();
    shown_word = make_shown_word(target_word, wide_letter_count);
    textprintf_ex(back_buffer, game_font(), WORD_NUMBER_AT.x, WORD_NUMBER_AT.y, color_dark_grey,
                  color_grey, "%d   ", word_number);
    textprintf_centre_ex(back_buffer, game_font(), ROUND_PROMPT_CENTRE.x, ROUND_PROMPT_CENTRE.y,
                         color_dark_grey, color_transparent, "%s", "Odgadnij to hasło");
    textprintf_centre_ex(back_buffer, large_font(), WORD_CENTRE.x, WORD_CENTRE.y, color_dark_green,
                         color_transparent, "%s", shown_word.c_str());
    play(ASSET_SND_NEW_ROUND);
    clear_keybuf();
    revealed_count = 0;
    round_count++;
    textprintf_ex(back_buffer, game_font(), ROUND_COUNTER_AT.x, ROUND_COUNTER_AT.y, color_dark_grey,
                  color_grey, "%d   ", round_count);
    show_frame();
}
