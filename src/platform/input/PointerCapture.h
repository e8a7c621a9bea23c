// What the UI took of the pointers: a mouse button pressed on a widget or panel (until its
// release), fingers that began on one, and this frame's hover and wheel over it. The game's
// Input and the world's pointer callbacks see only the rest.
#pragma once

#include <array>
#include <set>

namespace platform {

struct PointerCapture {
    std::array<bool, 3> mouse{};  // by button: 0 left, 1 right, 2 middle
    std::set<int> touches;        // finger ids
    bool overUi = false;          // the pointer is over a widget or panel this frame
    bool scrollTaken = false;     // this frame's scroll went to the UI

    bool MouseCaptured(int button) const { return mouse.at(static_cast<std::size_t>(button)); }
    bool TouchCaptured(int fingerId) const { return touches.count(fingerId) != 0; }
};

}  // namespace platform
