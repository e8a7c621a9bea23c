// Opening the default OpenAL device and uploading clips.
#include "OpenAlDevice.h"

#include "OpenAlVoice.h"
#include "platform/AudioClip.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform::gl {
namespace {

// The sound libraries under OpenAL print their own complaints when there is no sound card;
// the caller reports the outcome in one line instead, so those are held back while opening.
ALCdevice* OpenQuietly() {
    const int devNull = open("/dev/null", O_WRONLY);
    const int savedStderr = devNull >= 0 ? dup(STDERR_FILENO) : -1;
    if (savedStderr >= 0) dup2(devNull, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (savedStderr >= 0) {
        dup2(savedStderr, STDERR_FILENO);
        close(savedStderr);
    }
    if (devNull >= 0) close(devNull);
    return device;
}

}  // namespace

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open() {
    ALCdevice* device = OpenQuietly();
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(device, context));
}

OpenAlDevice::~OpenAlDevice() {
    for (auto& entry : buffers_) alDeleteBuffers(1, &entry.second);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

std::unique_ptr<AudioVoice> OpenAlDevice::CreateVoice() { return std::make_unique<OpenAlVoice>(*this); }

ALuint OpenAlDevice::BufferFor(const AudioClip& clip) {
    auto [it, isNew] = buffers_.try_emplace(clip.id(), 0);
    if (isNew) {
        alGenBuffers(1, &it->second);
        const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        alBufferData(it->second, format, clip.samples().data(),
                     static_cast<ALsizei>(clip.samples().size() * sizeof(std::int16_t)), clip.sampleRate());
    }
    return it->second;
}

}  // namespace platform::gl
