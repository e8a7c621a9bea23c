// Immediate-mode drawing for quick overlays: call from OnGUI. Rectangles are screen pixels
// from the top-left corner, as immediate-mode GUIs count them.
#pragma once

#include "platform/Math.h"

#include <string>

namespace platform {

class UiDrawContext;

class Gui {
public:
    // Text in the rectangle, wrapped at its width, white, 14 pixels.
    static void Label(Rect rectFromTop, const std::string& text);
    static inline Color color = Color::White();
    static inline float fontSize = 14;

    // The frame loop brackets the OnGUI calls with these.
    static void BeginFrame(UiDrawContext& context, int screenHeight);
    static void EndFrame();

private:
    static inline UiDrawContext* context_ = nullptr;
    static inline int screenHeight_ = 0;
};

}  // namespace platform
