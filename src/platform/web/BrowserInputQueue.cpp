// Replaying the page's pointer events into the frame's input.
#include "BrowserInputQueue.h"

#include "platform/input/InputState.h"

namespace platform::web {

// Page events are queued as they arrive and replayed in order when Deliver is called for a frame.
// Delivery stops before an event that would end a touch, button or key begun in that same
// delivery, so even the quickest tap is seen as held for a frame. Apply turns browser touch ids
// into input slots and lets a lone finger also act as the pointer with button 0. The finger slots
// and the primary touch last across deliveries, while the marks of what began are reset by each
// one.
void BrowserInputQueue::TouchStart(long id, Vector2 position) { Push(Kind::TouchStart, id, position); }
void BrowserInputQueue::TouchMove(long id, Vector2 position) { Push(Kind::TouchMove, id, position); }
void BrowserInputQueue::TouchEnd(long id, Vector2 position, bool canceled) {
    Push(canceled ? Kind::TouchCancel : Kind::TouchEnd, id, position);
}
void BrowserInputQueue::MouseMove(Vector2 position) { Push(Kind::MouseMove, 0, position); }
// Other buttons are dropped here because the number is later used as an index into buttonBegan_.
void BrowserInputQueue::MouseDown(int button, Vector2 position) {
    if (button >= 0 && button < kMouseButtonCount) Push(Kind::MouseDown, button, position);
}
void BrowserInputQueue::MouseUp(int button, Vector2 position) {
    if (button >= 0 && button < kMouseButtonCount) Push(Kind::MouseUp, button, position);
}
// The scroll delta travels in the event's position field.
void BrowserInputQueue::Wheel(Vector2 delta) { Push(Kind::Wheel, 0, delta); }
void BrowserInputQueue::KeyDown(KeyCode key) { Push(Kind::KeyDown, static_cast<long>(key)); }
void BrowserInputQueue::KeyRepeat(KeyCode key) { Push(Kind::KeyRepeat, static_cast<long>(key)); }
void BrowserInputQueue::KeyUp(KeyCode key) { Push(Kind::KeyUp, static_cast<long>(key)); }
void BrowserInputQueue::Text(std::string utf8) { Push(Kind::Text, 0, {0, 0}, std::move(utf8)); }

// One record serves all kinds: id holds the finger, the button or the key code, depending on kind.
// Nothing touches the InputState until the event is delivered.
void BrowserInputQueue::Push(Kind kind, long id, Vector2 position, std::string text) {
    Event event;
    event.kind = kind;
    event.id = id;
    event.position = position;
    event.text = std::move(text);
    pending_.push_back(std::move(event));
}

// Looks only at the marks of the current delivery; the end of something begun in an earlier one
// may pass at once.
bool BrowserInputQueue::EndsWhatBeganNow(const Event& event) const {
    switch (event.kind) {
        case Kind::TouchEnd:
        case Kind::TouchCancel: return touchBegan_.count(event.id) > 0;
        case Kind::MouseUp: return buttonBegan_[event.id];
        case Kind::KeyUp: return keyBegan_.count(event.id) > 0;
        default: return false;
    }
}

// Two fast clicks queued as down, up, down, up take three calls: down; then up and down; then up.
// The event that stops the loop also holds back all behind it, so the order is kept.
void BrowserInputQueue::Deliver(InputState& input) {
    touchBegan_.clear();
    for (bool& began : buttonBegan_) began = false;
    keyBegan_.clear();
    while (!pending_.empty() && !EndsWhatBeganNow(pending_.front())) {
        Apply(pending_.front(), input);
        pending_.pop_front();
    }
}

void BrowserInputQueue::Apply(const Event& event, InputState& input) {
    switch (event.kind) {
        case Kind::TouchStart: {
            if (slots_.count(event.id)) return;  // the browser never repeats a start; be safe
            // Only a finger that lands alone becomes the pointer: one put down during a pinch
            // must not press on what lies under it.
            const bool alone = slots_.empty();
            slots_[event.id] = input.BeginTouch(event.position);
            touchBegan_[event.id] = true;
            // A finger does not take over while a mouse holds button 0, which would mix two
            // presses into one.
            if (alone && primaryTouch_ < 0 && !input.button(0).held) {
                primaryTouch_ = event.id;
                input.MovePointer(event.position);
                input.PressButton(0);
                // Marked like a mouse press, since the finger has pressed button 0 in this
                // delivery.
                buttonBegan_[0] = true;
            }
            return;
        }
        case Kind::TouchMove: {
            auto slot = slots_.find(event.id);
            // Moves and ends of a finger without a slot are ignored.
            if (slot == slots_.end()) return;
            input.MoveTouch(slot->second, event.position);
            if (event.id == primaryTouch_) input.MovePointer(event.position);
            return;
        }
        case Kind::TouchEnd:
        case Kind::TouchCancel: {
            auto slot = slots_.find(event.id);
            if (slot == slots_.end()) return;
            // The touch is moved before it ends, so its last position is where the finger lifted.
            input.MoveTouch(slot->second, event.position);
            input.EndTouch(slot->second, event.kind == Kind::TouchCancel);
            slots_.erase(slot);
            if (event.id == primaryTouch_) {
                // -1 means no finger is the pointer. Fingers still down don't inherit the role; it
                // takes a new touch after all have lifted.
                primaryTouch_ = -1;
                input.MovePointer(event.position);
                input.ReleaseButton(0);
            }
            return;
        }
        case Kind::MouseMove: input.MovePointer(event.position); return;
        case Kind::MouseDown:
            // The pointer moves first so that the press counts at the place of the click.
            input.MovePointer(event.position);
            input.PressButton(static_cast<int>(event.id));
            buttonBegan_[event.id] = true;
            return;
        case Kind::MouseUp:
            input.MovePointer(event.position);
            input.ReleaseButton(static_cast<int>(event.id));
            return;
        case Kind::Wheel: input.Scroll(event.position); return;
        case Kind::KeyDown:
            input.PressKey(static_cast<KeyCode>(event.id));
            keyBegan_[event.id] = true;
            return;
        // A repeat leaves no mark in keyBegan_, so a key up after it can be delivered in the same
        // frame.
        case Kind::KeyRepeat: input.RepeatKey(static_cast<KeyCode>(event.id)); return;
        case Kind::KeyUp: input.ReleaseKey(static_cast<KeyCode>(event.id)); return;
        case Kind::Text: input.TypeText(event.text); return;
    }
}

}  // namespace platform::web
