// Plays clips on one voice of the audio device. Pause keeps the position, Resume continues from
// it; one-shots play on voices of their own and do not touch the main clip.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/object/Component.h"

#include <memory>
#include <vector>

namespace platform {

class AudioVoice;

class AudioSource : public Component {
public:
    AudioSource();  // out of line, like the destructor: the voices it owns are declared only
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float volume);  // 0..1, applied to what is playing too

    void Play();    // the clip from the start
    void Pause();   // keeps the position
    void Resume();  // from where Pause left it; from the start when nothing was paused
    void Stop();
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);

    // The main clip is sounding (false while paused).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the main clip.
    float time() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    AudioVoice* MainVoice();

    float volume_ = 1;
    bool paused_ = false;
    float pausedAt_ = 0;
    std::unique_ptr<AudioVoice> voice_;
    std::vector<std::unique_ptr<AudioVoice>> oneShots_;
};

}  // namespace platform
