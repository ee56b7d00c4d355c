// The dictation's voice: glos.dat read whole, a word's samples decoded by
// stb_vorbis when its round starts, and played as a sample of the library.
#include "voice.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>

#include "options.h"
#include "pack.h"
#include "platform.h"
#include "sound.h"
#include "voice_format.h"

extern "C" {
#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>
}

// The book is either whole or empty: parse fills the index before it reaches the checksum, so a
// failure must clear what was gathered, and has() then finds no word.
bool voice_book::read(std::string bytes)
{
    const bool whole = parse(bytes);
    if (!whole) {
        index_.clear();
        stream_.clear();
    }
    return whole;
}

// The next line of bytes from at, without its line end; false when no line
// end is left.  Plain string work, no streams: the web page's program would
// carry the streams' locales.
static bool next_line(const std::string &bytes, std::size_t &at, std::string &line)
{
    // On false, at and line keep their old values.
    const std::size_t end = bytes.find('\n', at);
    if (end == std::string::npos)
        return false;
    line = bytes.substr(at, end - at);
    at = end + 1;
    return true;
}

// A whole decimal number, nothing else.
static bool whole_number(const std::string &text, std::size_t &value)
{
    // Twelve digits at most keep strtoull far from overflow, and the digit test refuses the signs
    // and blanks it would accept.
    if (text.empty() || text.size() > 12 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = static_cast<std::size_t>(std::strtoull(text.c_str(), nullptr, 10));
    return true;
}

bool voice_book::parse(const std::string &bytes)
{
    index_.clear();
    std::size_t at = 0;
    std::string magic, counts;
    if (!next_line(bytes, at, magic) || magic + "\n" != VOICE_MAGIC ||
        !next_line(bytes, at, counts))
        return false;
    // "<words> <bytes of the stream> <its checksum>"
    const std::size_t space1 = counts.find(' ');
    // A missing first space makes space2 npos too, so one test below covers both. With "3 5000 ab"
    // the spaces are at 1 and 6: the count is "3", the size is the 4 characters from 2, and the
    // checksum is the rest.
    const std::size_t space2 = space1 == std::string::npos ? space1 : counts.find(' ', space1 + 1);
    std::size_t count = 0, stream_bytes = 0;
    if (space2 == std::string::npos || !whole_number(counts.substr(0, space1), count) ||
        !whole_number(counts.substr(space1 + 1, space2 - space1 - 1), stream_bytes))
        return false;
    const std::string checksum = counts.substr(space2 + 1);
    for (std::size_t i = 0; i < count; i++) {
        std::string line;
        if (!next_line(bytes, at, line))
            return false;
        const std::size_t tab = line.find('\t');
        int first = -1, samples = -1;
        // The cap of ten seconds, 220500 samples, bounds what decode allocates for one word.
        if (tab == std::string::npos ||
            std::sscanf(line.c_str() + tab + 1, "%d\t%d", &first, &samples) != 2 || first < 0 ||
            samples <= 0 || samples > 10 * VOICE_RATE)
            return false;
        // A word listed twice keeps its last line.
        index_[line.substr(0, tab)] = {first, samples};
    }
    // Here at stands just past the last index line, so everything left must be the stream, not a
    // byte more or less.
    if (bytes.size() - at != stream_bytes)
        return false;
    stream_ = bytes.substr(at);
    char sum[17];
    // The checksum is compared as text: sixteen lowercase hex digits with leading zeros, and one
    // more char for the terminator.
    std::snprintf(sum, sizeof sum, "%016llx", voice_checksum(stream_.data(), stream_.size()));
    return checksum == sum;
}

bool voice_book::decode(const std::string &word, std::vector<std::int16_t> &pcm) const
{
    const auto it = index_.find(word);
    if (it == index_.end())
        return false;
    int error = 0;
    stb_vorbis *v = stb_vorbis_open_memory(reinterpret_cast<const unsigned char *>(stream_.data()),
                                           static_cast<int>(stream_.size()), &error, nullptr);
    if (!v)
        return false;
    const int first = it->second.first, samples = it->second.second;
    // The buffer has its full size before decoding starts, so after a false return it may hold a
    // partial word padded with zeros and must not be played.
    pcm.assign(static_cast<std::size_t>(samples), 0);
    // The index counts samples of the whole stream, so its numbers fit only a mono stream at
    // VOICE_RATE; the seek comes last.
    bool whole = stb_vorbis_get_info(v).channels == 1 &&
                 stb_vorbis_get_info(v).sample_rate == static_cast<unsigned>(VOICE_RATE) &&
                 stb_vorbis_seek(v, static_cast<unsigned>(first)) != 0;
    int got = 0;
    // One call may give fewer samples than asked for; a call that gives none means the stream
    // ended inside the word.
    while (whole && got < samples) {
        const int n =
            stb_vorbis_get_samples_short_interleaved(v, 1, pcm.data() + got, samples - got);
        if (n <= 0)
            whole = false;
        got += n;
    }
    stb_vorbis_close(v);
    return whole;
}

// ---------------------------------------------------------------------------
// The game's voice
// ---------------------------------------------------------------------------

static voice_book book;
static bool book_open = false;
static std::string file_problem;          // the board's line when the file is not usable
static SAMPLE *word_alone = nullptr;      // F4's: the word from its start
static SAMPLE *after_new_round = nullptr; // the round start's: silence, then the word

void open_voice()
{
    const int fd = open_for_reading(VOICE_FILE);
    if (fd < 0) {
        file_problem = "Brak pliku glos.dat: gram bez głosu.";
    } else {
        std::string bytes;
        unsigned char chunk[64 * 1024];
        long long got;
        while ((got = read_bytes(fd, chunk, sizeof chunk)) > 0)
            bytes.append(reinterpret_cast<const char *>(chunk), static_cast<std::size_t>(got));
        close_file(fd);
        // The loop also ends on a negative result, so only a final 0 lets the bytes be parsed.
        book_open = got == 0 && book.read(std::move(bytes));
        if (!book_open)
            file_problem = "Plik glos.dat jest uszkodzony: gram bez głosu.";
    }
    if (!book_open)
        std::fprintf(stderr, "odgadnij: %s\n", file_problem.c_str());
}

// A 16-bit sample of the library (unsigned, mono) of this much silence,
// then the samples.
static SAMPLE *sample_of(const std::vector<std::int16_t> &pcm, int silence)
{
    SAMPLE *s = create_sample(16, 0, VOICE_RATE, silence + static_cast<int>(pcm.size()));
    if (!s)
        return nullptr;
    auto *out = static_cast<unsigned short *>(s->data);
    // Unsigned samples rest at the middle of their range, so silence is 0x8000 and not 0.
    for (int i = 0; i < silence; i++)
        out[i] = 0x8000;
    // Flipping the top bit moves signed values to unsigned ones: -32768 becomes 0, 0 becomes
    // 0x8000 and 32767 becomes 0xFFFF.
    for (std::size_t i = 0; i < pcm.size(); i++)
        out[silence + i] = static_cast<unsigned short>(pcm[i] ^ 0x8000);
    return s;
}

void forget_round_word()
{
    // The pointers return to null, so a second call does nothing and say_word_again stays silent
    // until the next word.
    for (SAMPLE **s : {&word_alone, &after_new_round}) {
        if (*s) {
            stop_sample(*s);
            destroy_sample(*s);
            *s = nullptr;
        }
    }
}

// The new-round sound's length in the voice's samples, and a little more.
static int new_round_lead()
{
    // The asset pack must be open by now. A sound of 11025 samples at 44100 Hz lasts 5512 samples
    // at the voice's rate, and the twentieth of a second added (1102) makes 6614. The product is
    // taken in long long because a sound of some 97400 samples would already overflow an int.
    const auto *new_round = static_cast<const SAMPLE *>(asset(ASSET_SND_NEW_ROUND));
    const long long len =
        new_round && new_round->freq > 0
            ? static_cast<long long>(new_round->len) * VOICE_RATE / new_round->freq
            : 0;
    return static_cast<int>(len) + VOICE_RATE / 20;
}

std::string say_round_word(const std::string &word)
{
    // The last word goes first, so on the early returns below F4 cannot repeat the word of an
    // earlier round.
    forget_round_word();
    if (!book_open)
        return file_problem;
    if (!book.has(word))
        return "Tego hasła nie ma w nagraniu: odgadnij je bez głosu.";
    std::vector<std::int16_t> pcm;
    if (!book.decode(word, pcm))
        return "Plik glos.dat jest uszkodzony: gram bez głosu.";
    word_alone = sample_of(pcm, 0);
    // The wait for the new-round sound is part of the sample itself, so no timer is needed.
    after_new_round = sample_of(pcm, new_round_lead());
    if (after_new_round)
        play_voice(after_new_round);
    return "";
}

void say_word_again()
{
    if (!word_alone)
        return;
    // Pressed during the opening silence, F4 says the word at once, and the delayed one must not
    // follow over it.
    if (after_new_round)
        stop_sample(after_new_round);
    // Pressed again while the word is being said, F4 starts it afresh instead of laying a second
    // copy over the first.
    stop_sample(word_alone);
    play_voice(word_alone);
}
