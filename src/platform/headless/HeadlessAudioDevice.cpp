// Voices that count time instead of playing samples.
#include "platform/headless/HeadlessAudioDevice.h"

#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Voices register with the device on creation, and Update moves the playing ones forward, so
// position and end of clip depend only on the time passed to it. The device keeps raw pointers
// while callers own the voices, so either side may go first: a dying voice leaves the list, and a
// dying device orphans the voices that remain.
class HeadlessAudioDevice::Voice : public AudioVoice {
public:
    explicit Voice(HeadlessAudioDevice& device) : device_(&device) { device.voices_.push_back(this); }
    ~Voice() override {
        if (!device_) return;
        auto& voices = device_->voices_;
        voices.erase(std::remove(voices.begin(), voices.end(), this), voices.end());
    }

    void Play(const AudioClip& clip, float startSeconds, bool loop, float volume) override {
        length_ = clip.length();
        position_ = std::clamp(startSeconds, 0.0f, length_);
        loop_ = loop;
        // A clip of zero length never starts, so Advance never divides by zero in fmod.
        playing_ = length_ > 0;
        // The record keeps the start time as requested, not the clamped one.
        if (device_) device_->played.push_back({clip.name(), startSeconds, loop, volume});
    }
    void Pause() override { playing_ = false; }
    void Stop() override {
        playing_ = false;
        position_ = 0;
    }
    void SetVolume(float) override {}
    bool IsPlaying() const override { return playing_; }
    float PositionSeconds() const override { return position_; }

    void Advance(float seconds) {
        if (!playing_) return;
        position_ += seconds;
        if (position_ < length_) return;
        if (loop_) {
            // The overshoot carries into the next round: length 2, position 2.25 continues at
            // 0.25.
            position_ = std::fmod(position_, length_);
        } else {
            position_ = 0;
            playing_ = false;
        }
    }
    void Orphan() { device_ = nullptr; }

private:
    HeadlessAudioDevice* device_;
    float length_ = 0;
    float position_ = 0;
    bool loop_ = false;
    bool playing_ = false;
};

HeadlessAudioDevice::~HeadlessAudioDevice() {
    for (Voice* v : voices_) v->Orphan();
}

std::unique_ptr<AudioVoice> HeadlessAudioDevice::CreateVoice() { return std::make_unique<Voice>(*this); }

void HeadlessAudioDevice::Update(float deltaSeconds) {
    for (Voice* v : voices_) v->Advance(deltaSeconds);
}

}  // namespace platform
