// The float buffer synthesis writes into, and its conversion to PCM.
#include "sound/synth/SampleBuffer.h"

#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace sound::synth {

// Holds interleaved float samples and turns them into 16-bit PCM. Both forms of at() go through
// FrameIndex, which either wraps a frame number or asserts that it is in range. ToClip scans the
// samples once for their peak, derives one gain from it, then converts each sample with that gain,
// leaving the float data unchanged.
SampleBuffer::SampleBuffer(int sampleRate, int channels, std::size_t frames, bool wraps)
    : sampleRate_(sampleRate), channels_(channels), frames_(frames), wraps_(wraps),
      samples_(frames * static_cast<std::size_t>(channels), 0.0f) {
    if (sampleRate <= 0 || channels < 1 || channels > 2) throw std::invalid_argument("sample buffer: bad format");
    if (wraps && frames == 0) throw std::invalid_argument("sample buffer: a wrapping buffer needs a length");
}

std::size_t SampleBuffer::FrameIndex(std::size_t frame) const {
    // With 100 frames, frame 103 lands on frame 3. The constructor's refusal of a wrapping buffer
    // with no frames keeps this from dividing by zero.
    if (wraps_) return frame % frames_;
    assert(frame < frames_);
    return frame;
}

float& SampleBuffer::at(std::size_t frame, int channel) {
    // In stereo, frame 3, channel 1 is element 3 * 2 + 1 = 7. The channel itself is not checked.
    return samples_[FrameIndex(frame) * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel)];
}

float SampleBuffer::at(std::size_t frame, int channel) const {
    return samples_[FrameIndex(frame) * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel)];
}

float SampleBuffer::Peak() const {
    float peak = 0;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    return peak;
}

void SampleBuffer::Scale(float factor) {
    for (float& s : samples_) s *= factor;
}

float SampleBuffer::GainForPeak(float peak, float peakDbfs) {
    // A peak of 0.5 wanted at -20 dB gives 0.1 / 0.5 = 0.2; silence skips the division.
    return peak > 0 ? GainOfDecibels(peakDbfs) / peak : 0.0f;
}

std::int16_t SampleBuffer::ToPcm(float sample, float gain) {
    // Clamping comes first so the rounded value fits 16 bits: 1.2 becomes 32767, and -1 becomes
    // -32767.
    return static_cast<std::int16_t>(std::lround(std::clamp(sample * gain, -1.0f, 1.0f) * 32767.0f));
}

std::shared_ptr<platform::AudioClip> SampleBuffer::ToClip(std::string name, float peakDbfs) const {
    const float gain = GainForPeak(Peak(), peakDbfs);
    std::vector<std::int16_t> pcm(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i) pcm[i] = ToPcm(samples_[i], gain);
    return std::make_shared<platform::AudioClip>(std::move(name), sampleRate_, channels_, std::move(pcm));
}

float GainOfDecibels(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

float DecibelsOfGain(float gain) {
    return gain > 0 ? 20.0f * std::log10(gain) : -std::numeric_limits<float>::infinity();
}

}  // namespace sound::synth
