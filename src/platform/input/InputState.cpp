// Input events folded into this frame's snapshot, one change of each button, key and finger a
// frame.
#include "platform/input/InputState.h"

#include <algorithm>
#include <utility>

namespace platform {

// Folds input events into a per-frame snapshot in which a button, key or finger goes down or up at
// most once, so quick taps are not lost. The public calls build an Event and pass it to Submit,
// which applies it at once or queues it in waiting_. BeginFrame clears the previous frame's
// changes and then applies what waited, so it has to run before the new frame's input is
// submitted.
void InputState::BeginFrame() {
    // Taken before waiting events are applied, so pointer moves carried over count as movement in
    // the new frame.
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
    // Stops at the first event that would change something twice. Press, release and press of one
    // button within a frame are spread over three frames: the first applies at once, and each
    // BeginFrame then lets one more through.
    while (!waiting_.empty() && !ChangesTwice(waiting_.front())) {
        Apply(waiting_.front());
        waiting_.pop_front();
    }
}

void InputState::Submit(Event event) {
    // Once anything waits, every later event queues behind it. Otherwise a pointer move could
    // overtake a waiting release, and the release would seem to happen at the new position.
    if (waiting_.empty() && !ChangesTwice(event)) {
        Apply(event);
    } else {
        waiting_.push_back(std::move(event));
    }
}

// A button, key or finger that already went down or up in this frame.
bool InputState::ChangesTwice(const Event& event) const {
    const auto changed = [](const ButtonState& b) { return b.pressed || b.released; };
    switch (event.kind) {
        case Event::Kind::Press:
        // An id outside the range throws std::out_of_range; a negative one becomes a huge index
        // and throws too.
        case Event::Kind::Release: return changed(buttons_.at(static_cast<std::size_t>(event.id)));
        case Event::Kind::KeyPress:
        case Event::Kind::KeyRelease: return changed(keys_.at(static_cast<std::size_t>(event.id)));
        case Event::Kind::TouchEnd: {
            const Touch* t = FindTouch(event.id);
            // The end waits if the finger landed in this frame, so even the shortest touch is seen
            // as Began for a whole frame.
            return t && t->phase == TouchPhase::Began;
        }
        default: return false;
    }
}

namespace {
void Press(ButtonState& b) {
    // Pressing what is already held sets no flag, so a repeated press doesn't count as a change or
    // hold back later events. Release mirrors this.
    if (!b.held) b.pressed = true;
    b.held = true;
}
void Release(ButtonState& b) {
    if (b.held) b.released = true;
    b.held = false;
}
}  // namespace

void InputState::Apply(const Event& event) {
    const auto index = static_cast<std::size_t>(event.id);
    switch (event.kind) {
        case Event::Kind::Pointer: pointer_ = event.position; return;
        case Event::Kind::Press: Press(buttons_.at(index)); return;
        case Event::Kind::Release: Release(buttons_.at(index)); return;
        case Event::Kind::Scroll: scroll_ += event.position; return;
        case Event::Kind::KeyPress: Press(keys_.at(index)); return;
        case Event::Kind::KeyRepeat: keys_.at(index).repeated = true; return;
        case Event::Kind::KeyRelease: Release(keys_.at(index)); return;
        case Event::Kind::Text: text_ += event.text; return;
        case Event::Kind::TouchBegin: {
            Touch touch;
            touch.fingerId = event.id;
            touch.position = event.position;
            touch.phase = TouchPhase::Began;
            // Keeps touches_ sorted by finger id: a new finger in slot 0 goes in before one
            // already in slot 1.
            touches_.insert(std::upper_bound(touches_.begin(), touches_.end(), touch,
                                             [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; }),
                            touch);
            return;
        }
        case Event::Kind::TouchMove: {
            Touch* t = FindTouchMutable(event.id);
            // Moves of an unknown or already lifted finger are dropped.
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
            // The movement is added up before the position is replaced: moves from x = 10 to 14
            // and then 20 in one frame give 4 + 6 = 10.
            t->deltaPosition += event.position - t->position;
            t->position = event.position;
            // A finger that lands and moves in one frame stays Began, so its start is not missed;
            // the movement is still in deltaPosition.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            return;
        }
        case Event::Kind::TouchEnd:
            if (Touch* t = FindTouchMutable(event.id))
                t->phase = event.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            return;
    }
}

void InputState::MovePointer(Vector2 screenPosition) { Submit(Event::Of(Event::Kind::Pointer, 0, screenPosition)); }
void InputState::PressButton(int button) { Submit(Event::Of(Event::Kind::Press, button)); }
void InputState::ReleaseButton(int button) { Submit(Event::Of(Event::Kind::Release, button)); }
void InputState::Scroll(Vector2 delta) { Submit(Event::Of(Event::Kind::Scroll, 0, delta)); }
void InputState::PressKey(KeyCode key) { Submit(Event::Of(Event::Kind::KeyPress, static_cast<int>(key))); }
void InputState::RepeatKey(KeyCode key) { Submit(Event::Of(Event::Kind::KeyRepeat, static_cast<int>(key))); }
void InputState::ReleaseKey(KeyCode key) { Submit(Event::Of(Event::Kind::KeyRelease, static_cast<int>(key))); }
void InputState::TypeText(const std::string& utf8) {
    Event text = Event::Of(Event::Kind::Text);
    text.text = utf8;
    Submit(std::move(text));
}

// The result points into touches_ and is good only until a touch is next added or removed.
Touch* InputState::FindTouchMutable(int fingerId) {
    auto it =
        std::find_if(touches_.begin(), touches_.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

const Touch* InputState::FindTouch(int fingerId) const {
    // The cast only shares the search; nothing is modified, and the caller gets a const pointer.
    return const_cast<InputState*>(this)->FindTouchMutable(fingerId);
}

// A slot is free for a new finger when no touch of this frame holds it and no waiting event
// names it: then it is still free when the finger lands, however long it waits.
bool InputState::SlotTaken(int slot) const {
    if (FindTouch(slot)) return true;
    return std::any_of(waiting_.begin(), waiting_.end(), [slot](const Event& e) {
        return (e.kind == Event::Kind::TouchBegin || e.kind == Event::Kind::TouchMove ||
                e.kind == Event::Kind::TouchEnd) &&
               e.id == slot;
    });
}

// Picks the lowest free slot. A finger that ended in this frame still holds its slot until
// BeginFrame removes it: if finger 0 has just ended and 1 is down, the new finger gets 2. The id
// is returned even when the event has to wait.
int InputState::BeginTouch(Vector2 position) {
    int slot = 0;
    while (SlotTaken(slot)) ++slot;
    Submit(Event::Of(Event::Kind::TouchBegin, slot, position));
    return slot;
}

void InputState::MoveTouch(int fingerId, Vector2 position) {
    Submit(Event::Of(Event::Kind::TouchMove, fingerId, position));
}

void InputState::EndTouch(int fingerId, bool canceled) {
    Event end = Event::Of(Event::Kind::TouchEnd, fingerId);
    end.canceled = canceled;
    Submit(end);
}

}  // namespace platform
