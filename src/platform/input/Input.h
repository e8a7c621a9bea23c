// What game code reads from input this frame. Pointers the UI took (a press that began on a
// widget or panel) are hidden here until they are released, so a tap on a button never reaches
// the board.
#pragma once

#include "platform/input/InputState.h"

#include <string>

namespace platform {

class Input {
public:
    // The frame loop hands in the snapshot it fills each frame, for as long as it runs.
    static void Attach(const InputState& frame);
    static void Detach();
    // The frame's whole snapshot, for widgets that read more than the game does (a held key's
    // repeats).
    static const InputState& frame();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();

    // "Mouse X" and "Mouse Y": pointer movement this frame in pixels x 0.1; other names are
    // logged once as errors and read 0.
    static float GetAxis(const std::string& name);

    // Whether the device reports touches (a phone or tablet) rather than only a mouse.
    static bool touchSupported();
    // Touches the UI did not take.
    static int touchCount();
    static Touch GetTouch(int index);

    // Text typed this frame (UTF-8); widgets read it even while the pointer is on the UI.
    static const std::string& inputString();
    // Whether the UI holds the mouse pointer (a press that began on it) or it is over a widget.
    static bool IsPointerOverUi();
};

}  // namespace platform
