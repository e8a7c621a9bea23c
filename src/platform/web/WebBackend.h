// Makes the browser backend: the page's canvas as the window, the OpenGL ES renderer on
// WebGL 2, and OpenAL sound on WebAudio (silent until the first touch, click or key, which is
// when browsers let a page start sound).
#pragma once

#include "CanvasWindow.h"
#include "platform/Backend.h"

#include <string>

namespace platform::web {

struct WebBackend {
    Backend backend;
    CanvasWindow* window = nullptr;  // owned by backend.window
};

// Throws std::runtime_error with one line when the canvas has no WebGL 2 or a shader fails.
WebBackend CreateWebBackend(const std::string& canvasSelector);

}  // namespace platform::web
