// Opening the default OpenAL device.
#include "platform/gl/OpenAlDevice.h"

#include "platform/gl/OpenAlVoice.h"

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
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

std::unique_ptr<AudioVoice> OpenAlDevice::CreateVoice() { return std::make_unique<OpenAlVoice>(); }

}  // namespace platform::gl
