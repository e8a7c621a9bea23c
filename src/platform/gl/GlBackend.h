// Makes the windowed backend: a GLFW window (or, for frames written to files on a machine
// without a display, an offscreen EGL context), the OpenGL ES renderer and OpenAL sound.
#pragma once

#include "platform/Backend.h"

#include <string>

namespace platform::gl {

enum class Surface {
    Window,     // a window on the display
    Offscreen,  // no window: frames are only read back
    Auto,       // a hidden window when there is a display, otherwise offscreen
};

struct GlBackendOptions {
    int width = 1280;
    int height = 720;
    std::string title = "Quillmate";
    Surface surface = Surface::Window;
};

// Throws std::runtime_error with one line naming what failed (no display, the window, the
// context, a shader). Without a sound device, sounds are silent and one log line says so.
Backend CreateGlBackend(const GlBackendOptions& options);

}  // namespace platform::gl
