// Sound being made: float frames, mono or stereo, at one sample rate. A buffer can wrap, so
// what is written past its end comes round to its start: that is how a looping track keeps
// the notes and echoes that ring over its end sounding again at its beginning, seamlessly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class AudioClip;
}

namespace sound::synth {

class SampleBuffer {
public:
    SampleBuffer(int sampleRate, int channels, std::size_t frames, bool wraps = false);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    std::size_t frames() const { return frames_; }
    bool wraps() const { return wraps_; }

    // Sample of `channel` at `frame`; a frame past the end is refused (an assert) unless the
    // buffer wraps, where it is taken modulo the length.
    float& at(std::size_t frame, int channel);
    float at(std::size_t frame, int channel) const;
    std::size_t FrameIndex(std::size_t frame) const;

    float* data() { return samples_.data(); }
    const float* data() const { return samples_.data(); }
    const std::vector<float>& samples() const { return samples_; }

    // The largest magnitude of any sample.
    float Peak() const;
    void Scale(float factor);
    // Scales so the peak sits at `peakDbfs` (decibels below full scale; a silent buffer stays
    // silent) and rounds to 16-bit PCM.
    std::shared_ptr<platform::AudioClip> ToClip(std::string name, float peakDbfs) const;
    // The gain that puts `peak` at `peakDbfs` (0 for silence), and one sample through it as
    // 16-bit PCM, rounded, clamped to full scale.
    static float GainForPeak(float peak, float peakDbfs);
    static std::int16_t ToPcm(float sample, float gain);

private:
    int sampleRate_;
    int channels_;
    std::size_t frames_;
    bool wraps_;
    std::vector<float> samples_;
};

// 10^(dB/20): the linear gain of a level in decibels.
float GainOfDecibels(float decibels);
// 20·log10(gain); -infinity for 0.
float DecibelsOfGain(float gain);

}  // namespace sound::synth
