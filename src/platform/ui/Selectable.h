// The base of the widgets a pointer works (buttons, toggles, text fields, scroll bars): whether
// it takes input, and the tint its target graphic shows for hovering, pressing and disabled.
#pragma once

#include "platform/Math.h"
#include "platform/object/Component.h"

namespace platform {

class Graphic;

struct PointerEvent {
    Vector2 position{0, 0};       // screen pixels
    Vector2 delta{0, 0};          // since the last event
    Vector2 pressPosition{0, 0};  // where the press began
    int button = 0;
};

struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // tinted by state; usually the widget's background
    ColorBlock colors;

    bool isHovered() const { return hovered_; }
    bool isPressed() const { return pressed_; }

    // From the event system. Widgets override the ones they need and call the base.
    virtual void OnUiPointerEnter(const PointerEvent& e);
    virtual void OnUiPointerExit(const PointerEvent& e);
    virtual void OnUiPointerDown(const PointerEvent& e);
    virtual void OnUiPointerUp(const PointerEvent& e);
    virtual void OnUiPointerClick(const PointerEvent&) {}
    virtual void OnUiDrag(const PointerEvent&) {}
    virtual void OnUiScroll(Vector2 /*delta*/) {}
    // Keyboard focus moved away (a press elsewhere).
    virtual void OnDeselect() {}

    void LateUpdate() override;
    void OnCloned(const CloneMap& map) override;

private:
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace platform
