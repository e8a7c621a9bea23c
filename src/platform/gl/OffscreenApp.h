// Real frames without a window: an application on the GL renderer drawing offscreen (or, asked,
// in a window, or on the headless backend for what the frame's own code costs), every frame
// advancing game time by a fixed step, its first scene built. The visual tests and the
// benchmarks run their frames in one.
#pragma once

#include "platform/Application.h"
#include "platform/gl/GlBackend.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::gl {

struct OffscreenAppSettings {
    int width = 1280;
    int height = 720;
    std::vector<SceneDefinition> scenes{};  // the build list
    float frameTime = 1.0f / 60;            // the game time each frame advances by
    std::string firstScene{};               // by name; the first of the build list when empty
    Surface surface = Surface::Offscreen;
    bool headless = false;  // the headless backend instead: frames assembled but not drawn
};

// Throws as CreateGlBackend does, and std::invalid_argument for a first scene not in the list.
std::unique_ptr<Application> StartOffscreenApp(OffscreenAppSettings settings);

}  // namespace platform::gl
