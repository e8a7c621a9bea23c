// The sound device through OpenAL: one OpenAL source per voice, one buffer per clip.
#pragma once

#include "platform/Backend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform::gl {

class OpenAlDevice : public AudioDevice {
public:
    // nullptr when the machine has no sound device that OpenAL can open.
    static std::unique_ptr<OpenAlDevice> Open();
    ~OpenAlDevice() override;
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    std::unique_ptr<AudioVoice> CreateVoice() override;
    // The clip's samples as an OpenAL buffer, uploaded on first use.
    ALuint BufferFor(const AudioClip& clip);

private:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

    ALCdevice* device_;
    ALCcontext* context_;
    std::unordered_map<std::uint64_t, ALuint> buffers_;
};

}  // namespace platform::gl
