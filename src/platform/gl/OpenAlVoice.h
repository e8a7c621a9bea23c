// One voice of the OpenAL device: an OpenAL source playing one clip at a time.
#pragma once

#include "platform/Backend.h"

#include <AL/al.h>

namespace platform::gl {

class OpenAlDevice;

class OpenAlVoice : public AudioVoice {
public:
    explicit OpenAlVoice(OpenAlDevice& device);
    ~OpenAlVoice() override;
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;

    void Play(const AudioClip& clip, float startSeconds, bool loop, float volume) override;
    void Pause() override;
    void Stop() override;
    void SetVolume(float volume) override;
    bool IsPlaying() const override;
    float PositionSeconds() const override;

private:
    OpenAlDevice& device_;
    ALuint source_ = 0;
};

}  // namespace platform::gl
