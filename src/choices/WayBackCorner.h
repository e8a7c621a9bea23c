// Where a tool scene's small way back to the menu stands: this far in from the screen's top
// left corner and this big, in the units of a 1920x1080 canvas fitted to the screen. The tool
// scenes keep their own panels and boards out of that corner.
#pragma once

#include "platform/Math.h"

struct WayBackCorner {
    static constexpr platform::Vector2 inset{20, 20};
    static constexpr platform::Vector2 size{230, 96};
};
