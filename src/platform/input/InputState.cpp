// Input events folded into this frame's snapshot.
#include "platform/input/InputState.h"

#include <algorithm>

namespace platform {

void InputState::BeginFrame() {
    pointerAtFrameStart_ = pointer_;
    scroll_ = {0, 0};
    text_.clear();
    for (ButtonState& b : buttons_) b.pressed = b.released = b.repeated = false;
    for (ButtonState& k : keys_) k.pressed = k.released = k.repeated = false;
    touches_.erase(
        std::remove_if(touches_.begin(), touches_.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
        touches_.end());
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
}

void InputState::MovePointer(Vector2 screenPosition) { pointer_ = screenPosition; }

namespace {
void Press(ButtonState& b) {
    if (!b.held) b.pressed = true;
    b.held = true;
}
void Release(ButtonState& b) {
    if (b.held) b.released = true;
    b.held = false;
}
}  // namespace

void InputState::PressButton(int button) { Press(buttons_.at(static_cast<std::size_t>(button))); }
void InputState::ReleaseButton(int button) { Release(buttons_.at(static_cast<std::size_t>(button))); }
void InputState::Scroll(Vector2 delta) { scroll_ += delta; }
void InputState::PressKey(KeyCode key) { Press(keys_.at(static_cast<std::size_t>(key))); }
void InputState::RepeatKey(KeyCode key) { keys_.at(static_cast<std::size_t>(key)).repeated = true; }
void InputState::ReleaseKey(KeyCode key) { Release(keys_.at(static_cast<std::size_t>(key))); }
void InputState::TypeText(const std::string& utf8) { text_ += utf8; }

Touch* InputState::FindTouchMutable(int fingerId) {
    auto it =
        std::find_if(touches_.begin(), touches_.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

const Touch* InputState::FindTouch(int fingerId) const {
    return const_cast<InputState*>(this)->FindTouchMutable(fingerId);
}

int InputState::BeginTouch(Vector2 position) {
    int slot = 0;
    while (FindTouchMutable(slot)) ++slot;
    Touch touch;
    touch.fingerId = slot;
    touch.position = position;
    touch.phase = TouchPhase::Began;
    touches_.insert(std::upper_bound(touches_.begin(), touches_.end(), touch,
                                     [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; }),
                    touch);
    return slot;
}

void InputState::MoveTouch(int fingerId, Vector2 position) {
    Touch* t = FindTouchMutable(fingerId);
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
    t->deltaPosition += position - t->position;
    t->position = position;
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void InputState::EndTouch(int fingerId, bool canceled) {
    if (Touch* t = FindTouchMutable(fingerId)) t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
}

}  // namespace platform
