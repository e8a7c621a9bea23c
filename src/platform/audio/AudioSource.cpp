// An audio source plays on a voice of the application's audio device, made when first needed.
#include "platform/audio/AudioSource.h"

#include "platform/Application.h"
#include "platform/Backend.h"

#include <algorithm>

namespace platform {

// Drives one lazily made voice for the main clip and a separate voice for each one-shot. Pausing
// records the position here, and Resume starts the clip again from that number rather than
// unpausing the voice. Update drops the voices of finished one-shots, and OnDestroy stops and
// releases them all.
AudioSource::AudioSource() = default;

// A copy takes the settings but not the voices or the pause state, so it starts out silent.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), loop(other.loop), playOnAwake(other.playOnAwake), volume_(other.volume_) {}

AudioSource::~AudioSource() = default;

AudioVoice* AudioSource::MainVoice() {
    if (!voice_) voice_ = Application::Current().backend().audio->CreateVoice();
    return voice_.get();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_) voice_->SetVolume(volume_);
    for (auto& v : oneShots_) v->SetVolume(volume_);
}

void AudioSource::Play() {
    paused_ = false;
    if (!clip) return;
    MainVoice()->Play(*clip, 0, loop, volume_);
}

void AudioSource::Pause() {
    // With nothing sounding, paused_ stays as it was, so a second Pause keeps the first position.
    if (!voice_ || !voice_->IsPlaying()) return;
    pausedAt_ = voice_->PositionSeconds();
    voice_->Pause();
    paused_ = true;
}

void AudioSource::Resume() {
    if (!paused_) {
        // Resume without a pause leaves a playing clip alone and starts a silent one from the
        // beginning.
        if (!isPlaying()) Play();
        return;
    }
    paused_ = false;
    if (clip) MainVoice()->Play(*clip, pausedAt_, loop, volume_);
}

void AudioSource::Stop() {
    paused_ = false;
    pausedAt_ = 0;
    if (voice_) voice_->Stop();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) return;
    auto voice = Application::Current().backend().audio->CreateVoice();
    // The product is clamped: a volume of 0.5 with a scale of 3 plays at 1, not 1.5.
    voice->Play(*oneShot, 0, false, std::clamp(volume_ * volumeScale, 0.0f, 1.0f));
    oneShots_.push_back(std::move(voice));
}

bool AudioSource::isPlaying() const { return voice_ && voice_->IsPlaying(); }

float AudioSource::time() const {
    // While paused the recorded position is the answer, not the voice's.
    if (paused_) return pausedAt_;
    return voice_ ? voice_->PositionSeconds() : 0;
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    // Finished one-shots give their voices back.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [](const auto& v) { return !v->IsPlaying(); }),
                    oneShots_.end());
}

void AudioSource::OnDestroy() {
    if (voice_) voice_->Stop();
    for (auto& v : oneShots_) v->Stop();
    oneShots_.clear();
    voice_.reset();
}

}  // namespace platform
