// The raw input of one frame, as the window (or a test's InputSimulator) reports it: what is
// held now and what happened since the last frame. The Application clears the per-frame parts
// (BeginFrame) before the window reports new events.
//
// Events are kept in the order they came, and a frame sees at most one change of each button,
// key and finger: an event that would change one a second time in the same frame (the release
// of a click shorter than a frame) waits, with every event after it, for the next frame. So a
// press always shows as held in one frame and its release comes in a later one; nothing that
// happens between two frames is lost.
#pragma once

#include "platform/Math.h"
#include "platform/input/KeyCode.h"
#include "platform/input/PointerCapture.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace platform {

struct ButtonState {
    bool held = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
    bool repeated = false;  // the key repeat of a held key, this frame (text editing)
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;  // the slot: 0 for the first finger down, 1 for the second, ...
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

inline constexpr int kMouseButtonCount = 3;  // 0 left (primary), 1 right (secondary), 2 middle

class InputState {
public:
    // Clears what happened in the last frame, then lets in the events that waited for this one.
    void BeginFrame();

    // Events, as a window reports them.
    void MovePointer(Vector2 screenPosition);
    void PressButton(int button);
    void ReleaseButton(int button);
    void Scroll(Vector2 delta);
    void PressKey(KeyCode key);
    void RepeatKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void TypeText(const std::string& utf8);
    // Touches are tracked by slot; a new finger takes the lowest slot free by the time it
    // lands (returned at once, even when the touch waits for a later frame).
    int BeginTouch(Vector2 position);
    void MoveTouch(int fingerId, Vector2 position);
    void EndTouch(int fingerId, bool canceled = false);

    // This frame's values.
    Vector2 pointerPosition() const { return pointer_; }
    Vector2 pointerDelta() const { return pointer_ - pointerAtFrameStart_; }
    Vector2 scrollDelta() const { return scroll_; }
    const ButtonState& button(int b) const { return buttons_.at(static_cast<std::size_t>(b)); }
    const ButtonState& key(KeyCode k) const { return keys_.at(static_cast<std::size_t>(k)); }
    const std::string& typedText() const { return text_; }
    // Touches down this frame or lifted this frame (phase Ended/Canceled), by slot order.
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* FindTouch(int fingerId) const;

    // What the UI took of the pointers, as the frame loop sets it once the UI has seen them.
    void SetUiCapture(const PointerCapture& capture) { uiCapture_ = capture; }
    const PointerCapture& uiCapture() const { return uiCapture_; }

private:
    struct Event {
        enum class Kind {
            Pointer,
            Press,
            Release,
            Scroll,
            KeyPress,
            KeyRepeat,
            KeyRelease,
            Text,
            TouchBegin,
            TouchMove,
            TouchEnd
        };
        Kind kind = Kind::Pointer;
        int id = 0;  // button, key code or finger slot
        Vector2 position{0, 0};
        bool canceled = false;
        std::string text;

        static Event Of(Kind kind, int id = 0, Vector2 position = {0, 0}) {
            Event event;
            event.kind = kind;
            event.id = id;
            event.position = position;
            return event;
        }
    };

    void Submit(Event event);
    bool ChangesTwice(const Event& event) const;
    void Apply(const Event& event);
    Touch* FindTouchMutable(int fingerId);
    bool SlotTaken(int slot) const;

    Vector2 pointer_{0, 0};
    Vector2 pointerAtFrameStart_{0, 0};
    Vector2 scroll_{0, 0};
    std::array<ButtonState, kMouseButtonCount> buttons_{};
    std::array<ButtonState, kKeyCount> keys_{};
    std::string text_;
    std::vector<Touch> touches_;
    std::deque<Event> waiting_;
    PointerCapture uiCapture_;
};

}  // namespace platform
