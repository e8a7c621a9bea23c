// Reading a drawn frame in the real-frame tests: a pixel's colour at a screen point (pixels
// from the bottom left, as the cameras give them), kept inside the picture.
#pragma once

#include "platform/Backend.h"
#include "platform/Math.h"

#include <algorithm>
#include <cstddef>

namespace testing_support {

struct Rgb {
    int r, g, b;
    int Brightness() const { return r + g + b; }
};

inline Rgb PixelAt(const platform::Picture& picture, platform::Vector2 screen) {
    const int x = std::clamp(static_cast<int>(screen.x), 0, picture.width - 1);
    const int y = std::clamp(picture.height - 1 - static_cast<int>(screen.y), 0, picture.height - 1);
    const std::size_t i = (static_cast<std::size_t>(y) * picture.width + x) * 4;
    return {picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]};
}

}  // namespace testing_support
