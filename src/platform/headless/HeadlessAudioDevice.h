// Sound without a sound device: voices keep their position by game time, and every sound
// started is recorded.
#pragma once

#include "platform/Backend.h"

#include <string>
#include <vector>

namespace platform {

struct PlayedSound {
    std::string clip;
    float startSeconds = 0;
    bool loop = false;
    float volume = 1;
};

class HeadlessAudioDevice : public AudioDevice {
public:
    ~HeadlessAudioDevice() override;
    std::unique_ptr<AudioVoice> CreateVoice() override;
    void Update(float deltaSeconds) override;

    std::vector<PlayedSound> played;

private:
    class Voice;
    std::vector<Voice*> voices_;
};

}  // namespace platform
