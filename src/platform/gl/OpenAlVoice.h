// One voice of the OpenAL device: an OpenAL source playing one clip at a time, from a buffer
// of its own that holds the clip's samples while it plays (clips may be made and dropped
// freely, so nothing is kept per clip).
#pragma once

#include "platform/Backend.h"

#include <AL/al.h>

namespace platform::gl {

class OpenAlVoice : public AudioVoice {
public:
    OpenAlVoice();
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
    void ReleaseBuffer();

    ALuint source_ = 0;
    ALuint buffer_ = 0;
};

}  // namespace platform::gl
