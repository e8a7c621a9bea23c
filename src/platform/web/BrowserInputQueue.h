// The page's pointer and key events, collected as the browser reports them between frames and handed
// to the frame's input snapshot. Touches are reported as touches (one slot per finger) and a
// finger that lands while no other is down also drives the pointer and the primary button, as
// a phone's taps do, so a tap presses buttons and picks squares. A press and its release that arrive before the same
// frame are split over two frames, so every frame's code sees the press before the release.
#pragma once

#include "platform/Math.h"
#include "platform/input/InputState.h"
#include "platform/input/KeyCode.h"

#include <deque>
#include <map>
#include <string>

namespace platform::web {

class BrowserInputQueue {
public:
    // Positions are framebuffer pixels from the bottom left; touch ids are the browser's.
    void TouchStart(long id, Vector2 position);
    void TouchMove(long id, Vector2 position);
    void TouchEnd(long id, Vector2 position, bool canceled);
    void MouseMove(Vector2 position);
    void MouseDown(int button, Vector2 position);
    void MouseUp(int button, Vector2 position);
    void Wheel(Vector2 delta);
    void KeyDown(KeyCode key);
    void KeyRepeat(KeyCode key);
    void KeyUp(KeyCode key);
    void Text(std::string utf8);

    // Reports what arrived since the last call, stopping before an event that would end a
    // press or a touch begun in this same call; that one and those after it wait for the next.
    void Deliver(InputState& input);

    bool empty() const { return pending_.empty(); }

private:
    enum class Kind {
        TouchStart,
        TouchMove,
        TouchEnd,
        TouchCancel,
        MouseMove,
        MouseDown,
        MouseUp,
        Wheel,
        KeyDown,
        KeyRepeat,
        KeyUp,
        Text
    };
    struct Event {
        Kind kind = Kind::MouseMove;
        long id = 0;  // touch id, mouse button or key code
        Vector2 position{0, 0};
        std::string text;
    };

    void Push(Kind kind, long id = 0, Vector2 position = {0, 0}, std::string text = {});
    bool EndsWhatBeganNow(const Event& event) const;
    void Apply(const Event& event, InputState& input);

    std::deque<Event> pending_;
    std::map<long, int> slots_;  // browser touch id -> finger slot
    long primaryTouch_ = -1;     // the touch that drives the pointer, or -1
    // What began within the current Deliver.
    std::map<long, bool> touchBegan_;
    bool buttonBegan_[kMouseButtonCount] = {false, false, false};
    std::map<long, bool> keyBegan_;
};

}  // namespace platform::web
