// Pointer routing to widgets. The widgets it remembers are Refs, looked at again before every
// call, since a handler may remove them.
#include "platform/ui/detail/UiEventSystem.h"

#include "platform/input/InputState.h"
#include "platform/object/GameObject.h"
#include "platform/object/detail/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/detail/CanvasWalk.h"

namespace platform {

namespace {
// The nearest working widget from the graphic up through its parents.
Selectable* WidgetOf(Graphic* graphic) {
    // A disabled widget does not end the walk: the hit goes on to an enabled one further up. A
    // null graphic gives null.
    for (Transform* t = graphic ? &graphic->transform() : nullptr; t; t = t->parent())
        for (Selectable* s : t->gameObject().GetComponents<Selectable>())
            if (s->isActiveAndEnabled()) return s;
    return nullptr;
}

template <class F>
void Send(const Ref<Selectable>& widget, const char* what, F&& call) {
    // An empty reference, or one whose widget is gone, makes this a no-op, so callers need not
    // check first.
    if (Selectable* s = widget.get()) World::Guard(*s, what, [&] { call(*s); });
}
}  // namespace

// Walks the drawing order backwards, so the graphic drawn last wins. Graphics that are no raycast
// target, or are masked away at this point, let the hit through to what lies behind.
Graphic* UiEventSystem::HitTest(Vector2 screen, const World& world) {
    std::vector<CanvasItem> items = WalkCanvases(world);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget || (it->clipped && !it->clip.Contains(screen))) continue;
        if (const RectTransform* rt = g->rectTransform(); rt && rt->ContainsScreenPoint(screen)) return g;
    }
    return nullptr;
}

// Pressing the selected widget again changes nothing, so a field being edited keeps its focus.
// selected_ is already the new widget when the old one's OnDeselect runs.
void UiEventSystem::Select(Selectable* widget) {
    if (selected_ == widget) return;
    Ref<Selectable> previous = selected_;
    selected_ = widget;
    Send(previous, "OnDeselect", [](Selectable& s) { s.OnDeselect(); });
}

void UiEventSystem::Process(const InputState& input, World& world) {
    // A press the UI took stays taken through the frame of its release.
    for (int b = 0; b < 3; ++b) {
        // A button released in frame 5 is still captured in frame 5 and let go in frame 6.
        const ButtonState& state = input.button(b);
        if (capture_.mouse[static_cast<std::size_t>(b)] && !state.held && !state.released)
            capture_.mouse[static_cast<std::size_t>(b)] = false;
    }

    Vector2 p = input.pointerPosition();
    Graphic* top = HitTest(p, world);
    capture_.overUi = top != nullptr;
    Selectable* target = WidgetOf(top);
    PointerEvent e{p, p - lastPosition_, pressPosition_, 0};

    if (hovered_ != target) {
        Send(hovered_, "OnUiPointerExit", [&e](Selectable& s) { s.OnUiPointerExit(e); });
        hovered_ = target;
        Send(hovered_, "OnUiPointerEnter", [&e](Selectable& s) { s.OnUiPointerEnter(e); });
    }

    for (int b = 0; b < 3; ++b) {
        if (!input.button(b).pressed) continue;
        // Every button is captured by any graphic, even one without a widget, but only button 0
        // operates widgets.
        capture_.mouse[static_cast<std::size_t>(b)] = top != nullptr;
        if (b != 0) continue;
        if (top) {
            // On a plain panel target is null: nothing is pressed, and the selection is cleared as
            // for a press outside the UI. Select comes before the press is sent, so the old widget
            // is deselected before the new one reacts.
            pressed_ = target;
            pressPosition_ = e.pressPosition = p;
            Select(target);
            Send(pressed_, "OnUiPointerDown", [&e](Selectable& s) { s.OnUiPointerDown(e); });
        } else {
            Select(nullptr);
        }
    }

    // Drags go to the widget that was pressed, wherever the pointer is now.
    if (pressed_ && input.button(0).held && e.delta != Vector2(0))
        Send(pressed_, "OnUiDrag", [&e](Selectable& s) { s.OnUiDrag(e); });

    if (pressed_ && input.button(0).released) {
        // pressed_ is emptied before the handlers run. Pressing A and releasing over B sends A the
        // pointer up, but neither gets a click.
        Ref<Selectable> released = std::exchange(pressed_, {});
        Send(released, "OnUiPointerUp", [&e](Selectable& s) { s.OnUiPointerUp(e); });
        if (released == target) Send(released, "OnUiPointerClick", [&e](Selectable& s) { s.OnUiPointerClick(e); });
    }

    // A graphic without a widget also keeps the scroll from the world, though nobody receives it.
    capture_.scrollTaken = top && input.scrollDelta() != Vector2(0);
    if (capture_.scrollTaken) {
        Vector2 delta = input.scrollDelta();
        Send(target, "OnUiScroll", [delta](Selectable& s) { s.OnUiScroll(delta); });
    }

    for (auto it = capture_.touches.begin(); it != capture_.touches.end();)
        it = input.FindTouch(*it) ? std::next(it) : capture_.touches.erase(it);
    // Only the start of a touch is tested, so a finger that comes down on the world and slides
    // over the UI is not captured.
    for (const Touch& t : input.touches())
        if (t.phase == TouchPhase::Began && HitTest(t.position, world)) capture_.touches.insert(t.fingerId);

    lastPosition_ = p;
}

}  // namespace platform
