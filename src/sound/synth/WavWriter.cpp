// RIFF header, "fmt " chunk (PCM, 16 bits) and "data", little-endian whatever the machine.
#include "sound/synth/WavWriter.h"

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace sound::synth {

// Builds the whole WAV image in memory, header fields first and samples after, then writes it in
// one go. The u16 and u32 helpers split values by shifting, low byte first, so the machine's own
// byte order never matters.
void WriteWav(const platform::AudioClip& clip, const std::string& path) {
    std::vector<char> bytes;
    auto u16 = [&bytes](std::uint32_t v) {
        bytes.push_back(static_cast<char>(v & 0xFF));
        bytes.push_back(static_cast<char>((v >> 8) & 0xFF));
    };
    auto u32 = [&u16](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    auto tag = [&bytes](const char* four) { bytes.insert(bytes.end(), four, four + 4); };
    const auto channels = static_cast<std::uint32_t>(clip.channels());
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples().size() * 2);
    tag("RIFF");
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data header make 36.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(channels);
    u32(rate);
    // Bytes per second: 44100 Hz mono gives 88200.
    u32(rate * channels * 2);
    u16(channels * 2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (std::int16_t s : clip.samples()) u16(static_cast<std::uint16_t>(s));

    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close, so a failed open, write or final flush is reported alike.
    if (!out) throw std::runtime_error("cannot write the sound file " + path);
}

}  // namespace sound::synth
