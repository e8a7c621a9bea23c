// The primary pointer as the board players read it once a frame: the first finger on a
// touch screen, otherwise the mouse (left button primary, right button secondary).
#pragma once

#include "platform/Math.h"

struct PointerInput {
    bool pressed = false;   // went down this frame
    bool held = false;      // down in this frame (the frame it went down included)
    bool released = false;  // came up this frame
    bool secondaryPressed = false;
    platform::Vector2 position{0, 0};  // screen pixels from the bottom left
    // Came up this frame and was a tap: on the 3D board, a press that turned the camera is not.
    bool tapped = false;
    bool fromTouch = false;  // a finger's (a carried piece is drawn larger under it)

    static PointerInput Read();
};
