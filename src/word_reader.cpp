// The word list's reader: a fast streaming scanner of whitespace-separated
// words, and the count of a list's words.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform.h"
#include "words.h"

// The scanners take eight bytes at a time as the lanes of one number; a
// finding in a lane is marked by the lane's top bit.
static const std::uint64_t LANE_ONES = 0x0101010101010101ULL;
static const std::uint64_t LANE_TOPS = LANE_ONES * 0x80;
static const std::uint64_t LANE_LOWS = LANE_ONES * 0x7F;
static const std::size_t NO_INDEX = static_cast<std::size_t>(-1);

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
    const long long got = read_bytes(r.fd, r.buffer, WORD_BUFFER_SIZE);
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

bool open_words(word_reader &reader, const char *path)
{
    reader = word_reader{};
    reader.fd = open_for_reading(path);
    if (reader.fd < 0) {
        reader.fail = true;
        return false;
    }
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

bool seek_word(word_reader &reader, long long offset)
{
    if (reader.error || !seek_to(reader.fd, offset)) {
        reader.error = reader.fail = true;
        return false;
    }
    reader.start = reader.end = 0;
    reader.offset = offset;
    reader.eof = reader.fail = false;
    return true;
}

void close_words(word_reader &reader)
{
    if (reader.fd >= 0)
        close_file(reader.fd);
    delete[] reader.buffer;
    reader.buffer = nullptr;
    reader.fd = -1;
}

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
