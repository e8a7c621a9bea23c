// Routes the pointer to widgets before the world sees it: hovering, press, drag, release and
// click go to the widget under the pointer; a press that lands on any raycast target (a panel,
// an image, a widget) is taken by the UI until it is released, and the world does not see it.
#pragma once

#include "platform/Math.h"
#include "platform/input/PointerCapture.h"
#include "platform/object/Ref.h"

namespace platform {

class Graphic;
class InputState;
class Selectable;
class World;
struct PointerEvent;

class UiEventSystem {
public:
    void Process(const InputState& input, World& world);

    // What the UI took of the pointers this frame.
    const PointerCapture& capture() const { return capture_; }
    // The widget with keyboard focus (a text field being edited), or none.
    Selectable* selected() const { return selected_.get(); }

private:
    static Graphic* HitTest(Vector2 screen, const World& world);
    void Select(Selectable* widget);

    PointerCapture capture_;
    // Kept across frames: a widget destroyed in between is gone, never another in its place.
    Ref<Selectable> hovered_;
    Ref<Selectable> pressed_;
    Ref<Selectable> selected_;
    Vector2 pressPosition_{0, 0};
    Vector2 lastPosition_{0, 0};
};

}  // namespace platform
