// What reaches the sound device, through an ALSA file sink.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "harness.h"

namespace e2e
{

// The stream ALSA writes for the game: raw 16-bit unsigned stereo, 44100 Hz,
// where silence is 0x8000.  The null device behind the file runs faster than
// real time, so only what the stream holds is checked, not when.
class captured_sound
{
public:
    captured_sound()
    {
        std::ofstream(config_path()) << "pcm.!default { type file slave.pcm { type null } file \""
                                     << stream_path() << "\" format \"raw\" }\n";
    }

    std::string config_path() const { return dir_.path() + "/asound.conf"; }
    std::string stream_path() const { return dir_.path() + "/stream.raw"; }

    // The whole samples written so far (a sample: two bytes, little-endian).
    std::vector<std::uint16_t> samples() const
    {
        const std::string bytes = read_file(stream_path());
        std::vector<std::uint16_t> result(bytes.size() / 4 * 2);
        for (std::size_t i = 0; i < result.size(); i++)
            result[i] =
                static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                           static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
        return result;
    }

private:
    scratch_dir dir_{"odgadnij-sound"};
};

// Samples in [from, to) that are not silence.
inline std::size_t sounding(const std::vector<std::uint16_t> &samples, std::size_t from,
                            std::size_t to)
{
    std::size_t n = 0;
    for (std::size_t i = from; i < to && i < samples.size(); i++)
        n += samples[i] != 0x8000;
    return n;
}

// One second of the stream, in samples (two channels).
constexpr std::size_t SECOND = 44100 * 2;

} // namespace e2e
