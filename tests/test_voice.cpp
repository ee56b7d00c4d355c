// The dictation's voice file: its index, its checks and the decoding of one
// word from the middle of the stream.  tests/voice/trzy.dat is what
// tools/make_voice makes of the words kot, pies and sowa.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "test_files.h"
#include "voice.h"
#include "voice_format.h"

extern "C" int stb_vorbis_decode_memory(const unsigned char *mem, int len, int *channels,
                                        int *sample_rate, short **output);

namespace
{

const std::string SMALL = read_file(source_path("tests/voice/trzy.dat"));

// The loudest sample.
int peak(const std::vector<std::int16_t> &pcm)
{
    int p = 0;
    for (std::int16_t v : pcm)
        p = std::max(p, std::abs(static_cast<int>(v)));
    return p;
}

TEST(Voice, EachWordDecodesWholeAndAsTheWholeStreamHasIt)
{
    voice_book book;
    ASSERT_TRUE(book.read(SMALL));
    EXPECT_EQ(book.words(), 3u);
    EXPECT_FALSE(book.has("kotek"));
    std::vector<std::int16_t> pcm;
    EXPECT_FALSE(book.decode("kotek", pcm));

    // The stream decoded whole, to compare each word's seek with.
    const std::size_t at =
        SMALL.size() - static_cast<std::size_t>(std::atoi(SMALL.c_str() + SMALL.find('\n') + 3));
    int channels = 0, rate = 0;
    short *whole = nullptr;
    const int frames =
        stb_vorbis_decode_memory(reinterpret_cast<const unsigned char *>(SMALL.data() + at),
                                 static_cast<int>(SMALL.size() - at), &channels, &rate, &whole);
    ASSERT_GT(frames, 0);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(rate, VOICE_RATE);

    const struct {
        const char *word;
        int first, samples;
    } words[] = {{"kot", 0, 6756}, {"pies", 8961, 7420}, {"sowa", 18586, 10132}};
    for (const auto &w : words) {
        SCOPED_TRACE(w.word);
        ASSERT_TRUE(book.has(w.word));
        ASSERT_TRUE(book.decode(w.word, pcm));
        ASSERT_EQ(pcm.size(), static_cast<std::size_t>(w.samples));
        EXPECT_GT(peak(pcm), 3000) << "the word is silent";
        ASSERT_LE(w.first + w.samples, frames);
        int off = 0;
        for (int i = 0; i < w.samples; i++)
            off = std::max(off, std::abs(pcm[static_cast<std::size_t>(i)] - whole[w.first + i]));
        EXPECT_LE(off, 2) << "the seek landed elsewhere than the word";
    }
    std::free(whole);
}

// What a damaged or cut file is: each is refused whole, before the decoder sees it.
TEST(Voice, DamagedFilesAreRefused)
{
    std::string flipped = SMALL;
    flipped[SMALL.size() / 2 + 40] ^= 0x20;
    std::string bad_index = SMALL;
    bad_index.replace(bad_index.find("\t8961\t"), 6, "\tx961\t");
    const struct {
        const char *name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"another file", "ODGADNIJ-GLOS 2\n" + SMALL.substr(16)},
        {"cut in the index", SMALL.substr(0, 50)},
        {"cut in the stream", SMALL.substr(0, SMALL.size() - 100)},
        {"one byte more", SMALL + "x"},
        {"a byte of the stream changed", flipped},
        {"a number of the index unreadable", bad_index},
    };
    for (const auto &c : cases) {
        voice_book book;
        EXPECT_FALSE(book.read(c.bytes)) << c.name;
        EXPECT_FALSE(book.has("kot")) << c.name;
    }
}

} // namespace
