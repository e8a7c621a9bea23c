// Wiring the browser backend's parts together.
#include "WebBackend.h"

#include "BrowserSound.h"
#include "RestorableRenderer.h"
#include "platform/Log.h"
#include "platform/gl/OpenAlDevice.h"
#include "platform/headless/HeadlessAudioDevice.h"

namespace platform::web {

WebBackend CreateWebBackend(const std::string& canvasSelector) {
    WebBackend made;
    auto window = std::make_unique<CanvasWindow>(canvasSelector);
    made.window = window.get();
    // The page may be drawn by the processor (browsers without a usable GPU, and the headless
    // test): a frame that looks as the one before costs nothing, a flat one is drawn once a pixel.
    made.backend.renderer = std::make_unique<RestorableRenderer>(*window, gl::DrawingEconomy{true, true});
    made.backend.window = std::move(window);
    if (auto device = gl::OpenAlDevice::Open()) {
        made.backend.audio = std::move(device);
        BrowserSound::FollowThePage();
    } else {
        LogWarning("This browser offers no sound; sounds are silent.");
        made.backend.audio = std::make_unique<HeadlessAudioDevice>();
    }
    return made;
}

}  // namespace platform::web
