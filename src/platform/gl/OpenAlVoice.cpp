// Voice operations map one to one onto OpenAL source calls.
#include "OpenAlVoice.h"

#include "OpenAlDevice.h"

namespace platform::gl {

OpenAlVoice::OpenAlVoice(OpenAlDevice& device) : device_(device) { alGenSources(1, &source_); }

OpenAlVoice::~OpenAlVoice() {
    alSourceStop(source_);
    alDeleteSources(1, &source_);
}

void OpenAlVoice::Play(const AudioClip& clip, float startSeconds, bool loop, float volume) {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(device_.BufferFor(clip)));
    alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(source_, AL_GAIN, volume);
    alSourcef(source_, AL_SEC_OFFSET, startSeconds);
    alSourcePlay(source_);
}

void OpenAlVoice::Pause() { alSourcePause(source_); }

void OpenAlVoice::Stop() { alSourceStop(source_); }

void OpenAlVoice::SetVolume(float volume) { alSourcef(source_, AL_GAIN, volume); }

bool OpenAlVoice::IsPlaying() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float OpenAlVoice::PositionSeconds() const {
    ALfloat seconds = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

}  // namespace platform::gl
