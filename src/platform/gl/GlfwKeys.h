// GLFW key numbers to the platform's key codes.
#pragma once

#include "platform/input/KeyCode.h"

namespace platform::gl {

// KeyCode::None for keys the game does not read.
KeyCode KeyFromGlfw(int glfwKey);

}  // namespace platform::gl
