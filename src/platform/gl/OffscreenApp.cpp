// The backend first, then the application on it, then the first scene.
#include "platform/gl/OffscreenApp.h"

#include "platform/headless/HeadlessBackend.h"

namespace platform::gl {

// Builds a backend, hands it to a new application and loads the first scene before returning, so a
// failure in any step reaches the caller as an exception and no application is returned.
std::unique_ptr<Application> StartOffscreenApp(OffscreenAppSettings settings) {
    GlBackendOptions options;
    options.width = settings.width;
    options.height = settings.height;
    options.surface = settings.surface;
    Backend backend = settings.headless ? std::move(CreateHeadlessBackend(settings.width, settings.height).backend)
                                        : CreateGlBackend(options);
    ApplicationSettings application;
    // Moves only the scene list out of settings; firstScene is still read below.
    application.scenes = std::move(settings.scenes);
    application.simulatedFrameTime = settings.frameTime;
    auto app = std::make_unique<Application>(std::move(backend), std::move(application));
    if (settings.firstScene.empty()) {
        app->LoadFirstScene(0);
    } else {
        app->LoadFirstScene(settings.firstScene);
    }
    return app;
}

}  // namespace platform::gl
