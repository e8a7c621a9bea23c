// The sound device through OpenAL: one OpenAL source per voice.
#pragma once

#include "platform/Backend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <memory>

namespace platform::gl {

class OpenAlDevice : public AudioDevice {
public:
    // nullptr when the machine has no sound device that OpenAL can open.
    static std::unique_ptr<OpenAlDevice> Open();
    ~OpenAlDevice() override;
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    std::unique_ptr<AudioVoice> CreateVoice() override;

private:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

    ALCdevice* device_;
    ALCcontext* context_;
};

}  // namespace platform::gl
