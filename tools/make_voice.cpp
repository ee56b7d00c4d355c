// make_voice: the voice of the shipped words, for the dictation mode.
//
//   make_voice WORDS SPELLINGS OUT.dat SCRATCH_DIR
//
// Every word of WORDS (one a line) is said by espeak-ng's Polish voice, run
// as a program (only its audio ships with the game), as SPELLINGS spells it
// for the voice when it is there (word<TAB>spelling, # comments).  The
// words' sounds, their silence trimmed, follow one another with a short
// silence between them in one Vorbis stream, encoded by oggenc: one stream
// carries the codebooks once, where a file a word would carry them for each
// (about 3 KB a word).  OUT.dat is then
//   "ODGADNIJ-GLOS 1\n" "<words> <bytes of the stream> <its checksum>\n"
//   one line a word: "<word>\t<first sample>\t<samples>\n"
//   the Ogg Vorbis stream (22050 Hz, mono).
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "voice_format.h"

namespace
{

std::vector<std::string> lines_of(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string file_bytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The 16-bit mono samples of a WAV file espeak-ng wrote; empty when it is not one.
std::vector<std::int16_t> wav_samples(const std::string &bytes)
{
    std::vector<std::int16_t> samples;
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
    };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return samples;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = u32(at + 4);
        if (bytes.compare(at, 4, "data") == 0) {
            const std::size_t n = std::min<std::size_t>(size, bytes.size() - at - 8) / 2;
            samples.resize(n);
            for (std::size_t i = 0; i < n; i++)
                samples[i] = static_cast<std::int16_t>(
                    static_cast<unsigned char>(bytes[at + 8 + 2 * i]) |
                    static_cast<unsigned char>(bytes[at + 9 + 2 * i]) << 8);
            return samples;
        }
        at += 8 + size + (size & 1);
    }
    return samples;
}

// The word's sound without the silence before and after it, but for a
// little that keeps its first and last sounds whole.
std::vector<std::int16_t> trimmed(const std::vector<std::int16_t> &s)
{
    constexpr int QUIET = 300;
    constexpr std::size_t KEPT_BEFORE = VOICE_RATE / 100, KEPT_AFTER = VOICE_RATE / 20;
    std::size_t from = 0, to = s.size();
    while (from < to && std::abs(s[from]) < QUIET)
        from++;
    while (to > from && std::abs(s[to - 1]) < QUIET)
        to--;
    from = from > KEPT_BEFORE ? from - KEPT_BEFORE : 0;
    to = std::min(s.size(), to + KEPT_AFTER);
    return std::vector<std::int16_t>(s.begin() + from, s.begin() + to);
}

// Words and spellings hold letters only; a quote would still be kept whole.
std::string quoted(const std::string &s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::cerr << "usage: make_voice WORDS SPELLINGS OUT.dat SCRATCH_DIR\n";
        return 2;
    }
    const std::string scratch = argv[4];
    std::vector<std::string> words;
    for (const std::string &line : lines_of(argv[1]))
        if (!line.empty() && line[0] != '#')
            words.push_back(line);
    std::map<std::string, std::string> spelling;
    for (const std::string &line : lines_of(argv[2])) {
        const std::size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos)
            continue;
        spelling[line.substr(0, tab)] = line.substr(tab + 1);
    }

    // espeak-ng once a word, as many at a time as there are cores.
    std::vector<std::vector<std::int16_t>> sounds(words.size());
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    auto speak = [&] {
        for (std::size_t i; (i = next++) < words.size() && !failed;) {
            const auto it = spelling.find(words[i]);
            const std::string said = it != spelling.end() ? it->second : words[i];
            const std::string wav = scratch + "/" + std::to_string(i) + ".wav";
            const std::string command = "espeak-ng -v pl -w " + quoted(wav) + " -- " + quoted(said);
            if (std::system(command.c_str()) != 0) {
                std::cerr << "make_voice: espeak-ng failed on " << said << "\n";
                failed = true;
                return;
            }
            sounds[i] = trimmed(wav_samples(file_bytes(wav)));
            std::remove(wav.c_str());
            if (sounds[i].empty()) {
                std::cerr << "make_voice: espeak-ng said nothing for " << said << "\n";
                failed = true;
            }
        }
    };
    std::vector<std::thread> workers;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned n = 0; n < cores; n++)
        workers.emplace_back(speak);
    for (std::thread &t : workers)
        t.join();
    if (failed)
        return 1;

    // One stream: each word, then a silence.
    const std::string raw = scratch + "/glos.raw", ogg = scratch + "/glos.ogg";
    std::ostringstream index;
    {
        std::ofstream out(raw, std::ios::binary);
        std::size_t at = 0;
        const std::vector<std::int16_t> gap(VOICE_GAP, 0);
        for (std::size_t i = 0; i < words.size(); i++) {
            index << words[i] << '\t' << at << '\t' << sounds[i].size() << '\n';
            const std::vector<std::int16_t> *parts[] = {&sounds[i], &gap};
            for (const auto *part : parts)
                for (std::int16_t v : *part) {
                    const char bytes[2] = {static_cast<char>(v & 0xFF),
                                           static_cast<char>((v >> 8) & 0xFF)};
                    out.write(bytes, 2);
                }
            at += sounds[i].size() + gap.size();
        }
    }
    // A fixed serial number: the same list makes the same file.
    const std::string encode = "oggenc -Q -s 1 -r -B 16 -C 1 -R " + std::to_string(VOICE_RATE) +
                               " -q " + VOICE_QUALITY + " -o " + quoted(ogg) + " " + quoted(raw);
    if (std::system(encode.c_str()) != 0) {
        std::cerr << "make_voice: oggenc failed\n";
        return 1;
    }
    const std::string stream = file_bytes(ogg);
    std::remove(raw.c_str());
    std::remove(ogg.c_str());
    std::ofstream out(argv[3], std::ios::binary);
    char checksum[17];
    std::snprintf(checksum, sizeof checksum, "%016llx",
                  voice_checksum(stream.data(), stream.size()));
    out << VOICE_MAGIC << words.size() << ' ' << stream.size() << ' ' << checksum << '\n'
        << index.str() << stream;
    out.close();
    if (!out) {
        std::cerr << "make_voice: cannot write " << argv[3] << "\n";
        return 1;
    }
    std::cout << words.size() << " words, " << stream.size() << " bytes of voice\n";
    return 0;
}
