// Simulated input is queued on the application and applied after the window's own events.
#include "platform/input/InputSimulator.h"

namespace platform {

// Packs each simulated input into a function queued on the application, so the snapshot changes
// only when the application runs it. The functions capture their arguments by value because they
// run after the call has returned. Tap and Stroke also run frames themselves, so their input has
// been played out when they return.
void InputSimulator::MovePointer(Vector2 p) {
    app_.QueueInput([p](InputState& s) { s.MovePointer(p); });
}
void InputSimulator::PressButton(int b) {
    app_.QueueInput([b](InputState& s) { s.PressButton(b); });
}
void InputSimulator::ReleaseButton(int b) {
    app_.QueueInput([b](InputState& s) { s.ReleaseButton(b); });
}
void InputSimulator::Scroll(Vector2 d) {
    app_.QueueInput([d](InputState& s) { s.Scroll(d); });
}
void InputSimulator::PressKey(KeyCode k) {
    app_.QueueInput([k](InputState& s) { s.PressKey(k); });
}
void InputSimulator::ReleaseKey(KeyCode k) {
    app_.QueueInput([k](InputState& s) { s.ReleaseKey(k); });
}
void InputSimulator::TypeText(const std::string& text) {
    app_.QueueInput([text](InputState& s) { s.TypeText(text); });
}

// Returns the lowest slot not marked as held, adding one when all are taken: with 0 and 1 held,
// the result is 2.
int InputSimulator::BeginTouch(Vector2 p) {
    std::size_t slot = 0;
    while (slot < touchSlots_.size() && touchSlots_[slot]) ++slot;
    if (slot == touchSlots_.size()) touchSlots_.push_back(false);
    touchSlots_[slot] = true;
    app_.QueueInput([p](InputState& s) { s.BeginTouch(p); });
    return static_cast<int>(slot);
}

void InputSimulator::MoveTouch(int id, Vector2 p) {
    app_.QueueInput([id, p](InputState& s) { s.MoveTouch(id, p); });
}

void InputSimulator::EndTouch(int id) {
    // An unknown id changes no slot here. Its event is still queued, and the snapshot ignores the
    // end of a finger it doesn't have.
    if (id >= 0 && static_cast<std::size_t>(id) < touchSlots_.size()) touchSlots_[static_cast<std::size_t>(id)] = false;
    app_.QueueInput([id](InputState& s) { s.EndTouch(id); });
}

void InputSimulator::Tap(Vector2 p, int button) {
    MovePointer(p);
    PressButton(button);
    // The frame between press and release lets the game see the button held before it goes up.
    app_.Frame();
    ReleaseButton(button);
    app_.Frame();
}

void InputSimulator::Stroke(KeyCode key) {
    PressKey(key);
    app_.Frame();
    ReleaseKey(key);
    app_.Frame();
}

}  // namespace platform
