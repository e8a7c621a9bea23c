// A scrolling text area: the viewport (a masking image) holds a page whose height follows its
// text, and a drag or a scroll of the wheel over the viewport moves the page as the scroll bar
// does, so a finger can scroll the text itself on a phone.
#pragma once

#include "platform/object/Ref.h"
#include "platform/ui/Selectable.h"

namespace platform {
class Label;
class RectTransform;
class ScrollBar;
}  // namespace platform

class ScrollArea : public platform::Selectable {
public:
    platform::Ref<platform::RectTransform> page;  // a child of the viewport, anchored at its top
    platform::Ref<platform::Label> text;          // fills the page
    platform::Ref<platform::ScrollBar> bar;       // scrolls the page (its content)
    float padding = 40;                           // below the text

    ScrollArea() = default;
    ScrollArea(const ScrollArea&) = delete;

    void LateUpdate() override;
    void OnUiDrag(const platform::PointerEvent& e) override;
    void OnUiScroll(platform::Vector2 delta) override;

private:
    // How far the page reaches below the viewport, in the viewport's units.
    float Overflow() const;
};
