// Clips from WAV files or synthesised tones.
#include "platform/audio/AudioClip.h"

#include "platform/render/detail/ResourceId.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace platform {

// Holds decoded sound and makes it from a WAV file or a sine formula. LoadWav and Tone each build
// a vector of 16-bit samples and end in this constructor, so its checks cover both. It takes over
// the samples, gives the clip a fresh resource id, refuses unplayable formats and drops an
// incomplete last frame.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)),
      id_(NextResourceId()) {
    // This must come before the trim below, which would divide by zero with no channels. The
    // message uses name_ because the parameter has already been moved from.
    if (sampleRate_ <= 0 || channels_ < 1 || channels_ > 2)
        throw std::invalid_argument("audio clip '" + name_ + "': " + std::to_string(channels_) + " channels at " +
                                    std::to_string(sampleRate_) + " Hz is not playable");
    // Keeps whole frames only: 5 stereo samples become 4, so frameCount() times channels() equals
    // the sample count.
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open the sound " + path);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    auto fail = [&path](const std::string& what) { return std::runtime_error("sound " + path + ": " + what); };
    // WAV numbers are little-endian, and putting them together byte by byte works on any host and
    // at any alignment. The caller must have checked that the bytes exist.
    auto u32 = [&bytes](std::size_t at) {
        return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16 |
               std::uint32_t(bytes[at + 3]) << 24;
    };
    auto u16 = [&bytes](std::size_t at) { return std::uint16_t(bytes[at] | bytes[at + 1] << 8); };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw fail("not a RIFF/WAVE file");

    int channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
    bool haveFormat = false, haveData = false;
    // Walks the chunks after the 12-byte header. Unknown ones are skipped, and fewer than 8 bytes
    // left at the end are ignored.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::uint32_t size = u32(at + 4);
        std::size_t body = at + 8;
        if (body + size > bytes.size()) throw fail("chunk at byte " + std::to_string(at) + " runs past the end");
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0) {
            if (size < 16) throw fail("format chunk too short");
            if (u16(body) != 1) throw fail("only uncompressed PCM is supported");
            channels = u16(body + 2);
            rate = static_cast<int>(u32(body + 4));
            bits = u16(body + 14);
            if (bits != 8 && bits != 16) throw fail(std::to_string(bits) + "-bit samples are not supported");
            haveFormat = true;
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            if (!haveFormat) throw fail("data comes before the format");
            if (bits == 16) {
                // The bound i + 1 < size leaves out an odd last byte, which is only half a sample.
                for (std::size_t i = 0; i + 1 < size; i += 2)
                    samples.push_back(static_cast<std::int16_t>(u16(body + i)));
            } else {
                // 8-bit WAV samples are unsigned with silence at 128, so 128 becomes 0, 0 becomes
                // -32768 and 255 becomes 32512.
                for (std::size_t i = 0; i < size; ++i)
                    samples.push_back(static_cast<std::int16_t>((bytes[body + i] - 128) << 8));
            }
            haveData = true;
        }
        // Chunks are padded to an even length that their size does not count: a chunk at 12 with
        // size 5 has its body at 20, and the next one starts at 26.
        at = body + size + (size & 1);
    }
    if (!haveData) throw fail("no sample data");
    // "sounds/click.wav" gives the name "click". Without a slash, npos + 1 wraps to 0 and the
    // whole path is kept; without a dot, nothing is cut off.
    std::string name = path.substr(path.find_last_of('/') + 1);
    return std::make_shared<AudioClip>(name.substr(0, name.rfind('.')), rate, channels, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float frequencyHz, float seconds, float volume,
                                           int sampleRate) {
    // A negative length gives an empty clip; half a second at 44100 Hz gives 22050 samples.
    auto count = static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate));
    std::vector<std::int16_t> samples(count);
    const float fade = 0.005f * static_cast<float>(sampleRate);  // 5 ms in and out
    const double step = 2.0 * 3.14159265358979323846 * frequencyHz / sampleRate;
    for (std::size_t i = 0; i < count; ++i) {
        // The smallest of the three wins: full level, the rise from the start, the fall to the
        // end. At 44100 Hz a fade is 220.5 samples, so sample 0 is silent and sample 110 is at
        // about half. A tone shorter than both fades never reaches full level.
        float envelope = std::min({1.0f, static_cast<float>(i) / fade, static_cast<float>(count - i) / fade});
        double s = std::sin(step * static_cast<double>(i)) * volume * envelope;
        // Clamping first keeps a volume above 1 within 16 bits; the peaks are flattened instead of
        // overflowing.
        samples[i] = static_cast<std::int16_t>(std::clamp(s, -1.0, 1.0) * 32767.0);
    }
    return std::make_shared<AudioClip>(std::move(name), sampleRate, 1, std::move(samples));
}

}  // namespace platform
