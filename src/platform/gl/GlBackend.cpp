// Wiring the gl backend's parts together.
#include "platform/gl/GlBackend.h"

#include "platform/Log.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlfwWindow.h"
#include "platform/gl/OffscreenWindow.h"
#include "platform/gl/OpenAlDevice.h"
#include "platform/headless/HeadlessAudioDevice.h"

#include <stdexcept>

namespace platform::gl {
namespace {

// Builds a backend in a fixed order: the window or offscreen surface first, then the renderer that
// draws into it, then sound. The renderer needs a current context, so it cannot come before its
// surface. This is a template because the concrete type W serves both as the renderer's surface
// and as the backend's window.
template <class W>
Backend WithRenderer(std::unique_ptr<W> window) {
    Backend backend;
    // The renderer keeps a reference to the surface. Moving the unique_ptr afterwards only passes
    // on ownership; the object stays where it is. After the move, window is null and could not be
    // dereferenced.
    backend.renderer = std::make_unique<GlRenderer>(*window);
    backend.window = std::move(window);
    return backend;
}

// The surface asked for, a window or an offscreen context, with a renderer drawing into it.
Backend WindowAndRenderer(const GlBackendOptions& options) {
    switch (options.surface) {
        case Surface::Window:
            if (!DisplayAvailable()) throw std::runtime_error("no display to open a window on (DISPLAY is not set)");
            return WithRenderer(std::make_unique<GlfwWindow>(options.width, options.height, options.title));
        case Surface::Auto:
            if (DisplayAvailable()) {
                // The last argument hides the window. If opening it fails here, the exception goes
                // to the caller; offscreen is chosen only when there is no display.
                return WithRenderer(std::make_unique<GlfwWindow>(options.width, options.height, options.title, false));
            }
            [[fallthrough]];
        case Surface::Offscreen: return WithRenderer(std::make_unique<OffscreenWindow>(options.width, options.height));
    }
    throw std::logic_error("unknown surface");
}

}  // namespace

Backend CreateGlBackend(const GlBackendOptions& options) {
    Backend backend = WindowAndRenderer(options);
    if (auto device = OpenAlDevice::Open()) {
        backend.audio = std::move(device);
    } else {
        // Sound is optional, unlike the window and renderer: the headless device takes its place,
        // so backend.audio is set either way.
        LogWarning("No sound device could be opened; sounds are silent.");
        backend.audio = std::make_unique<HeadlessAudioDevice>();
    }
    return backend;
}

}  // namespace platform::gl
