// Voice operations map one to one onto OpenAL source calls.
#include "platform/gl/OpenAlVoice.h"

#include "platform/audio/AudioClip.h"

#include <cstdint>

namespace platform::gl {

// Plays one clip at a time on a source that lives as long as the voice. Each Play drops the
// previous buffer and fills a new one, while the other calls act on the source and whatever buffer
// it holds.
OpenAlVoice::OpenAlVoice() { alGenSources(1, &source_); }

OpenAlVoice::~OpenAlVoice() {
    ReleaseBuffer();
    alDeleteSources(1, &source_);
}

// A buffer attached to a source cannot be deleted, so the source lets go of it first.
void OpenAlVoice::ReleaseBuffer() {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    if (buffer_) alDeleteBuffers(1, &buffer_);
    // Zero marks that no buffer is held, so a second release deletes nothing.
    buffer_ = 0;
}

void OpenAlVoice::Play(const AudioClip& clip, float startSeconds, bool loop, float volume) {
    ReleaseBuffer();
    alGenBuffers(1, &buffer_);
    const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // OpenAL copies the samples, so the clip is not needed after this call. The size is in bytes:
    // 1000 samples make 2000.
    alBufferData(buffer_, format, clip.samples().data(),
                 static_cast<ALsizei>(clip.samples().size() * sizeof(std::int16_t)), clip.sampleRate());
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
    alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(source_, AL_GAIN, volume);
    // Set before playing, so the sound begins at this offset.
    alSourcef(source_, AL_SEC_OFFSET, startSeconds);
    alSourcePlay(source_);
}

void OpenAlVoice::Pause() { alSourcePause(source_); }

void OpenAlVoice::Stop() { alSourceStop(source_); }

void OpenAlVoice::SetVolume(float volume) { alSourcef(source_, AL_GAIN, volume); }

bool OpenAlVoice::IsPlaying() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // A paused source counts as not playing, just like a stopped one.
    return state == AL_PLAYING;
}

float OpenAlVoice::PositionSeconds() const {
    ALfloat seconds = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

}  // namespace platform::gl
