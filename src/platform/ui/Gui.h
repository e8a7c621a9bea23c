// Immediate-mode drawing for quick overlays: call from OnGUI. Rectangles are screen pixels
// from the top-left corner, as immediate-mode GUIs count them.
#pragma once

#include "platform/Math.h"

#include <string>

namespace platform {

class Gui {
public:
    // Text in the rectangle, wrapped at its width, white, 14 pixels.
    static void Label(Rect rectFromTop, const std::string& text);
    static Color color;
    static float fontSize;
};

}  // namespace platform
