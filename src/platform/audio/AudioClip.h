// Sound as 16-bit PCM samples, interleaved by channel: read from a WAV file or synthesised.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);
    // 8- or 16-bit PCM WAV; throws std::runtime_error naming the file and what is wrong.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
    // A sine tone with short fades at both ends (no clicks), mono.
    static std::shared_ptr<AudioClip> Tone(std::string name, float frequencyHz, float seconds, float volume = 0.5f,
                                           int sampleRate = 44100);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    std::size_t frameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    float length() const { return static_cast<float>(frameCount()) / static_cast<float>(sampleRate_); }
    std::uint64_t id() const { return id_; }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<std::int16_t> samples_;
    std::uint64_t id_;
};

}  // namespace platform
