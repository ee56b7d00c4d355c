// The dictation (--dictation): each round's word is heard once the
// new-round sound is over, F4 says it again, and a word or a voice file the
// game cannot say from is told on the board while the round plays on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "captured_sound.h"
#include "play.h"
#include "text_ink.h"

using namespace e2e;

namespace
{

// The stream's frames (a frame: both channels) in milliseconds.
constexpr double FRAMES_PER_MS = 44.1;

// A stretch of the stream that is heard: its first and past-last frames.
struct heard_part {
    std::size_t from, to;
    double ms() const { return static_cast<double>(to - from) / FRAMES_PER_MS; }
};

// The heard parts of the stream from frame `from` on: frames louder than a
// whisper, those less than 40 ms apart in one part (the words' own pauses
// between sounds are shorter; the silence between two samples is longer).
std::vector<heard_part> heard_parts(const std::vector<std::uint16_t> &samples, std::size_t from = 0)
{
    constexpr int LOUD = 300;
    const std::size_t joined = static_cast<std::size_t>(40 * FRAMES_PER_MS);
    std::vector<heard_part> parts;
    for (std::size_t f = from; 2 * f + 1 < samples.size(); f++) {
        const bool loud = std::abs(samples[2 * f] - 0x8000) > LOUD ||
                          std::abs(samples[2 * f + 1] - 0x8000) > LOUD;
        if (!loud)
            continue;
        if (!parts.empty() && f - parts.back().to < joined)
            parts.back().to = f + 1;
        else
            parts.push_back({f, f + 1});
    }
    return parts;
}

std::string describe(const std::vector<heard_part> &parts)
{
    std::string s;
    for (const heard_part &p : parts)
        s += " [" + std::to_string(p.from / FRAMES_PER_MS) + " ms, " + std::to_string(p.ms()) +
             " ms]";
    return s;
}

// How long the shipped voice says a word, in milliseconds (its index line).
double voice_ms(const std::string &word)
{
    const std::string voice = read_file(ODGADNIJ_VOICE_FILE);
    const std::size_t at = voice.find("\n" + word + "\t");
    if (at == std::string::npos)
        return 0;
    const char *line = voice.c_str() + at + 1 + word.size() + 1;
    char *end = nullptr;
    std::strtol(line, &end, 10);
    return std::strtol(end + 1, nullptr, 10) / 22.05;
}

game_options dictation(const captured_sound &sound, file_spec voice = copy_of(ODGADNIJ_VOICE_FILE))
{
    game_options options;
    options.extra_env = {"ALSA_CONFIG_PATH=" + sound.config_path()};
    options.args = {"--dictation"};
    options.more_files = {{"glos.dat", voice}};
    return options;
}

TEST(Dictation, TheWordIsHeardAfterTheNewRoundSoundAndF4SaysItAgain)
{
    const double word_ms = voice_ms("pszczoła");
    ASSERT_GT(word_ms, 300) << "no pszczoła in " << ODGADNIJ_VOICE_FILE;
    captured_sound sound;
    game g(&shared_server(), dictation(sound));
    ASSERT_TRUE(g.leave_intro());
    ASSERT_TRUE(wait_until([&] { return sound.samples().size() > SECOND; }, STEP_LIMIT))
        << "the game wrote no sound stream";
    const std::size_t idle = sound.samples().size() / 2;
    ASSERT_TRUE(start_round(g));
    // Three seconds of stream past the round's start: the new-round sound
    // and the word are over.  The null device writes faster than real
    // time; 10 s covers a game slowed by a loaded machine.
    ASSERT_TRUE(wait_until([&] { return sound.samples().size() / 2 > idle + 3 * 44100; }, 10s));
    const std::vector<heard_part> parts = heard_parts(sound.samples(), idle);
    ASSERT_EQ(parts.size(), 2u) << "not the new-round sound, then the word:" << describe(parts);
    // The word's first and last sounds may be whispers.
    const heard_part word = parts[1];
    EXPECT_NEAR(word.ms(), word_ms - 60, 90) << describe(parts);
    const double start_delay = static_cast<double>(word.from - parts[0].to) / FRAMES_PER_MS;
    EXPECT_LT(start_delay, 300) << "the word starts late:" << describe(parts);
    EXPECT_GT(start_delay, 0) << describe(parts);

    // F4: the word again, the same, and nothing else.
    std::size_t mark = sound.samples().size() / 2;
    ASSERT_TRUE(g.key("F4"));
    ASSERT_TRUE(wait_until([&] { return sound.samples().size() / 2 > mark + 3 * 44100; }, 10s));
    const std::vector<heard_part> again = heard_parts(sound.samples(), mark);
    ASSERT_EQ(again.size(), 1u) << "F4 did not say the word once:" << describe(again);
    EXPECT_NEAR(again[0].ms(), word.ms(), 5) << describe(again);
    EXPECT_TRUE(g.wait_for_screen(shows_round_in_play, STEP_LIMIT)) << "F4 ended the round";

    // F2 silences the voice with the other sounds.
    ASSERT_TRUE(g.key("F2"));
    ASSERT_TRUE(g.wait_for_screen(shows_sound_off, STEP_LIMIT)) << "F2 did not turn the sounds off";
    mark = sound.samples().size() / 2;
    ASSERT_TRUE(g.key("F4"));
    ASSERT_TRUE(wait_until([&] { return sound.samples().size() / 2 > mark + 3 * 44100; }, 10s));
    EXPECT_EQ(heard_parts(sound.samples(), mark).size(), 0u) << "the voice is heard after F2";
}

// A round the voice cannot say: the board tells why in one line under the
// word, and the round is played to its win as usual.
struct unsaid_case {
    const char *name;
    const char *word; // the list's one word
    file_spec voice;  // glos.dat
    const char *line;
};

void PrintTo(const unsaid_case &c, std::ostream *os) { *os << c.name; }

std::string damaged_voice()
{
    std::string bytes = read_file(ODGADNIJ_VOICE_FILE);
    bytes[bytes.size() / 2] ^= 0x55;
    return bytes;
}

std::vector<unsaid_case> unsaid_cases()
{
    return {
        {"AWordOfAnOwnList", "kotlecik", copy_of(ODGADNIJ_VOICE_FILE),
         "Tego hasła nie ma w nagraniu: odgadnij je bez głosu."},
        {"NoVoiceFile", "pszczoła", no_file(), "Brak pliku glos.dat: gram bez głosu."},
        {"ADamagedVoiceFile", "pszczoła", text(damaged_voice()),
         "Plik glos.dat jest uszkodzony: gram bez głosu."},
        {"AVoiceFileCutShort", "pszczoła", text(read_file(ODGADNIJ_VOICE_FILE).substr(0, 5000)),
         "Plik glos.dat jest uszkodzony: gram bez głosu."},
    };
}

class Unsaid : public ::testing::TestWithParam<unsaid_case>
{
};

TEST_P(Unsaid, TheBoardSaysWhyAndTheRoundIsWon)
{
    const unsaid_case &c = GetParam();
    captured_sound sound;
    game_options options = dictation(sound, c.voice);
    options.words = text(std::string(c.word) + "\n");
    game g(&shared_server(), options);
    ASSERT_TRUE(g.leave_intro());
    ASSERT_TRUE(start_round(g));
    // The line is drawn with the round's first picture.
    EXPECT_TRUE(g.wait_for_screen(
        [&](const screenshot &s) {
            return shows_text(s, RATING_LINE, dark_grey, {{c.line, RATING}});
        },
        STEP_LIMIT))
        << "no line: " << c.line;
    const std::string word = c.word;
    const std::string hidden = word.substr(1, word.size() - 2);
    ASSERT_TRUE(g.type(hidden));
    // Every hidden letter typed: the win's picture follows at once.
    EXPECT_TRUE(g.wait_for_screen(shows_win, STEP_LIMIT)) << "the round was not won";
    EXPECT_TRUE(g.running());
}

INSTANTIATE_TEST_SUITE_P(Dictation, Unsaid, ::testing::ValuesIn(unsaid_cases()),
                         [](const ::testing::TestParamInfo<unsaid_case> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
