// The seven samples, synthesised from small tables of notes and written as
// 16-bit mono WAV files, the format dat grabs as a SAMPLE.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "generate.h"

namespace
{

constexpr int RATE = 22050;

// One overtone: frequency ratio, level, and how much faster it dies away.
struct partial {
    double ratio, level, speed;
};
// The overtones of an instrument; a muted one opens and closes ("wah").
struct timbre {
    std::vector<partial> partials;
    bool wah = false;
};

// Glockenspiel: the inharmonic partials of a struck bar.
const timbre BELL{{{1, 1, 1}, {2.76, 0.3, 2.2}, {5.4, 0.12, 4}}};
// Marimba: a warm wooden bar.
const timbre MALLET{{{1, 1, 1}, {4, 0.22, 3}, {9.9, 0.05, 6}}};
// A round, muffled knock, with enough overtones for small speakers.
const timbre SOFT{{{1, 1, 1}, {2, 0.45, 1.5}, {3, 0.2, 2.5}}};
// A trombone with a plunger mute.
const timbre BRASS{
    {{1, 1, 1}, {2, 0.7, 1}, {3, 0.55, 1}, {4, 0.4, 1}, {5, 0.28, 1}, {6, 0.18, 1}, {7, 0.1, 1}},
    true};
// A hollow wood block.
const timbre WOOD{{{1, 1, 1}, {2.41, 0.5, 1.8}}};

// One note: when, how long, pitch (gliding from freq to freq_end), loudness
// and shape.  decay is the time to fall to 1/e; 0 keeps the note level.
struct note {
    double start, length, freq, freq_end, level, attack, decay;
    const timbre *sound;
    double vibrato = 0; // depth as a fraction of the pitch, at 5.5 Hz
    double noise = 0;   // level of a soft noise burst at the start
};

struct sample_recipe {
    const char *file;
    double length; // seconds
    double peak;   // the loudest point, a fraction of full scale
    std::vector<note> notes;
};

// The notes we use, in Hz.
constexpr double B3 = 246.94, C4 = 261.63, CS4 = 277.18, D4 = 293.66, FS4 = 369.99, G4 = 392.00,
                 A4 = 440.00, C5 = 523.25, E5 = 659.26, G5 = 783.99, C6 = 1046.5, E6 = 1318.5,
                 G6 = 1568.0;

// Every sample in the pack's order, from new round to key click.
const std::vector<sample_recipe> &recipes()
{
    static const std::vector<sample_recipe> all{
        {"new_round.wav",
         0.75,
         0.5, // a rising two-note chime
         {{0.0, 0.7, G5, G5, 0.8, 0.004, 0.22, &BELL}, {0.13, 0.6, C6, C6, 1, 0.004, 0.3, &BELL}}},
        {"hit.wav",
         0.35,
         0.5, // a short bright ding
         {{0.0, 0.35, E6, E6, 1, 0.002, 0.09, &BELL},
          {0.0, 0.35, G6, G6, 0.35, 0.002, 0.06, &BELL}}},
        {"miss.wav",
         0.3,
         0.45, // a soft low bonk
         {{0.0, 0.3, 260, 150, 1, 0.004, 0.07, &SOFT}}},
        {"solved.wav",
         1.25,
         0.5, // a little major arpeggio and a chord
         {{0.00, 0.4, C5, C5, 0.8, 0.003, 0.16, &MALLET},
          {0.09, 0.4, E5, E5, 0.8, 0.003, 0.16, &MALLET},
          {0.18, 0.4, G5, G5, 0.8, 0.003, 0.16, &MALLET},
          {0.27, 0.95, C6, C6, 1, 0.003, 0.35, &MALLET},
          {0.27, 0.95, E5, E5, 0.45, 0.02, 0.4, &MALLET},
          {0.27, 0.95, G5, G5, 0.45, 0.02, 0.4, &MALLET}}},
        {"time_out.wav",
         1.2,
         0.5, // tick, tock, then a falling "wah-wah"
         {{0.00, 0.12, 1760, 1760, 0.7, 0.001, 0.025, &WOOD, 0, 0.15},
          {0.18, 0.12, 1320, 1320, 0.7, 0.001, 0.025, &WOOD, 0, 0.15},
          {0.40, 0.3, A4, G4 * 1.03, 0.8, 0.05, 0, &BRASS, 0.01},
          {0.70, 0.5, FS4, FS4 * 0.86, 0.8, 0.05, 0.45, &BRASS, 0.015}}},
        {"hanged.wav",
         2.0,
         0.5, // the sad trombone: wah, wah, wah, waaah
         {{0.00, 0.32, D4, D4, 0.9, 0.04, 0, &BRASS, 0.006},
          {0.34, 0.32, CS4, CS4, 0.9, 0.04, 0, &BRASS, 0.006},
          {0.68, 0.32, C4, C4, 0.9, 0.04, 0, &BRASS, 0.006},
          {1.02, 0.98, B3, B3 * 0.97, 1, 0.05, 0.9, &BRASS, 0.02}}},
        {"key.wav",
         0.022,
         0.25, // a soft click
         {{0.0, 0.022, 2400, 1900, 1, 0.0005, 0.004, &WOOD, 0, 0.6}}},
    };
    return all;
}

// Rises over attack seconds, then dies away with the given time constant.
double envelope(const note &n, double t)
{
    const double rise = n.attack > 0 ? std::min(1.0, t / n.attack) : 1.0;
    const double fall = n.decay > 0 ? std::exp(-t / n.decay) : 1.0;
    const double tail = std::min(0.03, n.length / 3); // no click at the end
    const double end = std::min(1.0, (n.length - t) / tail);
    return rise * fall * std::max(0.0, end);
}

// A repeatable noise source: the same numbers on every build.
double next_noise(uint32_t &state)
{
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / double(1u << 23) - 1.0;
}

// Adds one note to the buffer.
void render(const note &n, std::vector<double> &out)
{
    const int first = static_cast<int>(n.start * RATE);
    const int count = static_cast<int>(n.length * RATE);
    double phase = 0, low = 0;
    uint32_t seed = 12345;
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); i++) {
        const double t = double(i) / RATE;
        const double glide = n.freq * std::pow(n.freq_end / n.freq, t / n.length);
        const double wobble = 1 + n.vibrato * std::sin(2 * PI * 5.5 * t) * std::min(1.0, t / 0.15);
        phase += glide * wobble / RATE;
        const double open =
            n.sound->wah ? 0.2 + 0.8 * std::pow(std::sin(PI * t / n.length), 0.6) : 1.0;
        double v = 0, weight = 1;
        for (const partial &p : n.sound->partials) {
            const double fade = n.decay > 0 ? std::exp(-t * (p.speed - 1) / n.decay) : 1.0;
            v += p.level * weight * fade * std::sin(2 * PI * p.ratio * phase);
            weight *= open;
        }
        low += 0.35 * (next_noise(seed) - low); // softened white noise
        v += n.noise * low * std::exp(-t / 0.004);
        out[first + i] += n.level * envelope(n, t) * v;
    }
}

// Scales the buffer so that its loudest point is at the wanted peak.
void normalise(std::vector<double> &buf, double peak)
{
    double top = 0;
    for (double v : buf)
        top = std::max(top, std::fabs(v));
    if (top > 0)
        for (double &v : buf)
            v *= peak / top;
}

// Little-endian writers for the WAV header.
void put16(std::ofstream &f, int v)
{
    f.put(static_cast<char>(v & 0xFF));
    f.put(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::ofstream &f, uint32_t v)
{
    put16(f, static_cast<int>(v & 0xFFFF));
    put16(f, static_cast<int>(v >> 16));
}

// Writes 16-bit signed PCM, mono.
void write_wav(const std::string &path, const std::vector<double> &buf)
{
    std::ofstream f(path, std::ios::binary);
    const uint32_t bytes = static_cast<uint32_t>(buf.size() * 2);
    f.write("RIFF", 4);
    put32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1); // PCM
    put16(f, 1); // mono
    put32(f, RATE);
    put32(f, RATE * 2);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, bytes);
    for (double v : buf)
        put16(f, static_cast<int>(std::lround(v * 32767)));
    if (!f)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

// Renders every recipe and writes it; returns the file names in pack order.
std::vector<std::string> write_sounds(const std::string &dir)
{
    std::vector<std::string> names;
    for (const sample_recipe &r : recipes()) {
        std::vector<double> buf(static_cast<size_t>(r.length * RATE), 0.0);
        for (const note &n : r.notes)
            render(n, buf);
        normalise(buf, r.peak);
        write_wav(dir + "/" + r.file, buf);
        names.push_back(r.file);
    }
    return names;
}
