// The word list's reader: a fast streaming scanner of whitespace-separated
// words, the decoding of lists saved in other encodings than UTF-8, and the
// count of a list's words.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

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

// ---------------------------------------------------------------------------
// Encodings.
// ---------------------------------------------------------------------------

const char *encoding_name(text_encoding encoding)
{
    switch (encoding) {
    case TEXT_UTF8:
        return "UTF-8";
    case TEXT_UTF8_BOM:
        return "UTF-8 z BOM";
    case TEXT_UTF16_LE:
        return "UTF-16 LE";
    case TEXT_UTF16_BE:
        return "UTF-16 BE";
    case TEXT_WINDOWS_1250:
        return "Windows-1250 (ANSI)";
    }
    return "?";
}

// The lists read in another encoding than plain UTF-8, by path.
static std::map<std::string, text_encoding> list_encodings;

void read_list_as(const std::string &path, text_encoding encoding)
{
    if (encoding == TEXT_UTF8)
        list_encodings.erase(path);
    else
        list_encodings[path] = encoding;
}

static text_encoding encoding_of(const char *path)
{
    const auto known = list_encodings.find(path);
    return known == list_encodings.end() ? TEXT_UTF8 : known->second;
}

// Where the text starts, past its byte-order mark.
static long long text_start(text_encoding encoding)
{
    switch (encoding) {
    case TEXT_UTF8_BOM:
        return 3;
    case TEXT_UTF16_LE:
    case TEXT_UTF16_BE:
        return 2;
    default:
        return 0;
    }
}

static bool is_decoded(text_encoding encoding)
{
    return encoding == TEXT_UTF16_LE || encoding == TEXT_UTF16_BE || encoding == TEXT_WINDOWS_1250;
}

// Strict UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF),
// fed piece by piece.
struct utf8_check {
    int needed = 0;                        // continuation bytes still to come
    unsigned char low = 0x80, high = 0xBF; // the range of the next one

    bool feed(const unsigned char *p, std::size_t n)
    {
        for (std::size_t i = 0; i < n; i++) {
            const unsigned char b = p[i];
            if (needed > 0) {
                if (b < low || b > high)
                    return false;
                needed--;
                low = 0x80;
                high = 0xBF;
                continue;
            }
            // Eight plain ASCII bytes at a time.
            if (i + 8 <= n && (load_lanes(p + i) & LANE_TOPS) == 0) {
                i += 7;
                continue;
            }
            if (b < 0x80)
                continue;
            if (b >= 0xC2 && b <= 0xDF) {
                needed = 1;
            } else if (b >= 0xE0 && b <= 0xEF) {
                needed = 2;
                low = b == 0xE0 ? 0xA0 : 0x80;
                high = b == 0xED ? 0x9F : 0xBF;
            } else if (b >= 0xF0 && b <= 0xF4) {
                needed = 3;
                low = b == 0xF0 ? 0x90 : 0x80;
                high = b == 0xF4 ? 0x8F : 0xBF;
            } else {
                return false;
            }
        }
        return true;
    }
};

bool detect_encoding(const char *path, text_encoding &encoding)
{
    const int fd = open_for_reading(path);
    if (fd < 0)
        return false;
    std::vector<unsigned char> chunk(WORD_BUFFER_SIZE);
    utf8_check check;
    encoding = TEXT_UTF8;
    bool first = true, valid = true;
    long long got = 0;
    while (valid && (got = read_bytes(fd, chunk.data(), chunk.size())) > 0) {
        const unsigned char *p = chunk.data();
        if (first && got >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
            encoding = TEXT_UTF8_BOM;
            break;
        }
        if (first && got >= 2 && p[0] == 0xFF && p[1] == 0xFE) {
            encoding = TEXT_UTF16_LE;
            break;
        }
        if (first && got >= 2 && p[0] == 0xFE && p[1] == 0xFF) {
            encoding = TEXT_UTF16_BE;
            break;
        }
        first = false;
        valid = check.feed(p, static_cast<std::size_t>(got));
    }
    // A letter cut off by the end of the file is not UTF-8 either.
    if (!valid || (got == 0 && check.needed > 0))
        encoding = TEXT_WINDOWS_1250;
    close_file(fd);
    return got >= 0;
}

// The characters of Windows-1250 from 0x80 up; its five unused bytes stand
// for the replacement character.
static const std::uint16_t WINDOWS_1250_HIGH[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, //
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, //
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, //
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, //
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, //
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, //
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, //
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, //
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, //
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, //
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, //
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, //
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, //
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, //
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, //
};

static const std::uint32_t REPLACEMENT_CHARACTER = 0xFFFD;

// The file's bytes read at once when decoding: their UTF-8 (at most three
// bytes for each byte of Windows-1250, and for each two of UTF-16) always
// fits the buffer.  Even, so that UTF-16's units never straddle it.
static const std::size_t RAW_SIZE = WORD_BUFFER_SIZE / 3 / 2 * 2;

// Append a character's UTF-8 to the buffer, each byte noted as coming from
// the character at raw index `from`.
static void put_character(word_reader &r, std::uint32_t code, std::size_t from)
{
    unsigned char bytes[4];
    std::size_t n;
    if (code < 0x80) {
        bytes[0] = static_cast<unsigned char>(code);
        n = 1;
    } else if (code < 0x800) {
        bytes[0] = static_cast<unsigned char>(0xC0 | (code >> 6));
        bytes[1] = static_cast<unsigned char>(0x80 | (code & 0x3F));
        n = 2;
    } else if (code < 0x10000) {
        bytes[0] = static_cast<unsigned char>(0xE0 | (code >> 12));
        bytes[1] = static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F));
        bytes[2] = static_cast<unsigned char>(0x80 | (code & 0x3F));
        n = 3;
    } else {
        bytes[0] = static_cast<unsigned char>(0xF0 | (code >> 18));
        bytes[1] = static_cast<unsigned char>(0x80 | ((code >> 12) & 0x3F));
        bytes[2] = static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F));
        bytes[3] = static_cast<unsigned char>(0x80 | (code & 0x3F));
        n = 4;
    }
    for (std::size_t k = 0; k < n; k++) {
        r.buffer[r.end] = bytes[k];
        r.source[r.end++] = static_cast<std::uint32_t>(from);
    }
}

// Decode raw[0..held) into the buffer; return how many raw bytes were used.
// A character cut by the end of what was read waits for the next read,
// unless the file has ended: then it stands as the replacement character.
static std::size_t decode(word_reader &r, std::size_t held, bool file_ended)
{
    const unsigned char *p = r.raw;
    std::size_t i = 0;
    if (r.encoding == TEXT_WINDOWS_1250) {
        for (; i < held; i++) {
            if (p[i] < 0x80) { // most of a list: one byte as it is
                r.buffer[r.end] = p[i];
                r.source[r.end++] = static_cast<std::uint32_t>(i);
            } else {
                put_character(r, WINDOWS_1250_HIGH[p[i] - 0x80], i);
            }
        }
        return i;
    }
    const bool little = r.encoding == TEXT_UTF16_LE;
    auto unit_at = [&](std::size_t k) -> std::uint32_t {
        return little ? p[k] | (p[k + 1] << 8) : (p[k] << 8) | p[k + 1];
    };
    while (i + 2 <= held) {
        const std::uint32_t unit = unit_at(i);
        if (unit < 0x80) {
            r.buffer[r.end] = static_cast<unsigned char>(unit);
            r.source[r.end++] = static_cast<std::uint32_t>(i);
            i += 2;
            continue;
        }
        if (unit < 0xD800 || unit > 0xDFFF) {
            put_character(r, unit, i);
            i += 2;
            continue;
        }
        if (unit <= 0xDBFF && i + 4 > held && !file_ended)
            return i; // the pair's second half comes with the next read
        const std::uint32_t next = i + 4 <= held ? unit_at(i + 2) : 0;
        if (unit <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
            put_character(r, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00), i);
            i += 4;
        } else {
            put_character(r, REPLACEMENT_CHARACTER, i);
            i += 2;
        }
    }
    if (i < held && file_ended) {
        put_character(r, REPLACEMENT_CHARACTER, i); // half a unit at the very end
        i = held;
    }
    return i;
}

// The file offset of the buffer's byte i.
static long long file_offset(const word_reader &r, std::size_t i)
{
    return r.offset + static_cast<long long>(r.source ? r.source[i] : i);
}

// Read and decode the next piece of the file into the buffer; false at its
// end or on a read error.
static bool refill_decoded(word_reader &r)
{
    r.start = r.end = 0;
    for (;;) {
        const long long got = read_bytes(r.fd, r.raw + r.raw_kept, RAW_SIZE - r.raw_kept);
        if (got < 0) {
            r.error = true;
            return false;
        }
        const std::size_t held = r.raw_kept + static_cast<std::size_t>(got);
        r.offset = r.raw_at;
        const std::size_t used = decode(r, held, got == 0);
        std::memmove(r.raw, r.raw + used, held - used);
        r.raw_kept = held - used;
        r.raw_at += static_cast<long long>(used);
        if (r.end > 0)
            return true;
        if (got == 0)
            return false;
    }
}

// ---------------------------------------------------------------------------
// The reader.
// ---------------------------------------------------------------------------

// Read the next piece of the file into the buffer; false at its end or on
// a read error.
static bool refill(word_reader &r)
{
    if (r.source)
        return refill_decoded(r);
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
    reader.encoding = encoding_of(path);
    if (is_decoded(reader.encoding)) {
        reader.raw = new unsigned char[RAW_SIZE];
        reader.source = new std::uint32_t[WORD_BUFFER_SIZE];
    }
    // The byte-order mark is no word's part.
    const long long text_at = text_start(reader.encoding);
    if (text_at > 0 && !seek_to(reader.fd, text_at))
        reader.error = true;
    reader.offset = reader.raw_at = text_at;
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
    reader.word_at = file_offset(reader, reader.start);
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
            reader.word_at = file_offset(reader, reader.start + last);
        if (wanted == 0) {
            reader.start += at;
            reader.word_at = file_offset(reader, reader.start);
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
    reader.offset = reader.raw_at = offset;
    reader.raw_kept = 0;
    reader.eof = reader.fail = false;
    return true;
}

void close_words(word_reader &reader)
{
    if (reader.fd >= 0)
        close_file(reader.fd);
    delete[] reader.buffer;
    delete[] reader.raw;
    delete[] reader.source;
    reader.buffer = reader.raw = nullptr;
    reader.source = nullptr;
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
