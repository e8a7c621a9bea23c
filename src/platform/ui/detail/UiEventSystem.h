// Routes the pointer to widgets before the world sees it: hovering, press, drag, release and
// click go to the widget under the pointer; a press that lands on any raycast target (a panel,
// an image, a widget) is taken by the UI until it is released, and the world does not see it.
#pragma once

#include "platform/Math.h"
#include "platform/object/Ref.h"

#include <array>
#include <set>

namespace platform {

class Graphic;
class InputState;
class Selectable;
class World;
struct PointerEvent;

class UiEventSystem {
public:
    void Process(const InputState& input, World& world);

    bool MouseCaptured(int button) const { return captured_.at(static_cast<std::size_t>(button)); }
    bool TouchCaptured(int fingerId) const { return capturedTouches_.count(fingerId) != 0; }
    bool PointerOverUi() const { return overUi_; }
    bool ScrollTaken() const { return scrollTaken_; }
    // The widget with keyboard focus (a text field being edited), or none.
    Selectable* selected() const { return selected_.get(); }

private:
    static Graphic* HitTest(Vector2 screen, const World& world);
    void Select(Selectable* widget);

    std::array<bool, 3> captured_{};
    std::set<int> capturedTouches_;
    bool overUi_ = false;
    bool scrollTaken_ = false;
    // Kept across frames: a widget destroyed in between is gone, never another in its place.
    Ref<Selectable> hovered_;
    Ref<Selectable> pressed_;
    Ref<Selectable> selected_;
    Vector2 pressPosition_{0, 0};
    Vector2 lastPosition_{0, 0};
};

}  // namespace platform
