// The backend without a window or a sound device: input comes only from an InputSimulator,
// frames are assembled but not drawn (the last one is kept for tests), sounds are recorded.
#pragma once

#include "platform/Backend.h"
#include "platform/headless/HeadlessAudioDevice.h"
#include "platform/headless/HeadlessRenderer.h"
#include "platform/headless/HeadlessWindow.h"

namespace platform {

struct HeadlessParts {
    Backend backend;
    // Owned by `backend`; for tests to look in.
    HeadlessWindow* window = nullptr;
    HeadlessRenderer* renderer = nullptr;
    HeadlessAudioDevice* audio = nullptr;
};

HeadlessParts CreateHeadlessBackend(int width = 1920, int height = 1080);

}  // namespace platform
