// Saves a rendered frame as a PNG file (screenshots, visual tests, the picture a share attaches).
#pragma once

#include "platform/Backend.h"

#include <string>

namespace platform {

// Throws std::runtime_error naming the file when the picture is empty or cannot be written.
void WritePng(const Picture& picture, const std::string& path);

}  // namespace platform
