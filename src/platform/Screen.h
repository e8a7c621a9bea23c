// The size of the window's drawing area in pixels.
#pragma once

namespace platform {

class Screen {
public:
    static int width();
    static int height();
};

}  // namespace platform
