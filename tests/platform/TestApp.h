// A headless application for tests: a build list of scenes made from lambdas, a fixed frame
// time, an input simulator and the backend's parts to look into.
#pragma once

#include "platform/Application.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/InputSimulator.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::testing {

struct TestApp {
    HeadlessParts parts;
    std::unique_ptr<Application> app;
    std::unique_ptr<InputSimulator> input;

    explicit TestApp(std::vector<SceneDefinition> scenes = {{"Empty", nullptr}}, float frameTime = 0.02f,
                     int width = 1920, int height = 1080) {
        parts = CreateHeadlessBackend(width, height);
        ApplicationSettings settings;
        settings.scenes = std::move(scenes);
        settings.simulatedFrameTime = frameTime;
        app = std::make_unique<Application>(std::move(parts.backend), std::move(settings));
        input = std::make_unique<InputSimulator>(*app);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Frame();
    }
};

}  // namespace platform::testing
