// A scroll bar: `value` 0..1 places the handle along the track, `size` 0..1 is the handle's
// share of it. Dragging the handle, clicking the track or scrolling over it changes the value.
// With `content` set, the bar also scrolls that rectangle inside its parent (value 1 shows the
// top for a bottom-to-top bar, as for a page read from the top).
#pragma once

#include "platform/object/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

class RectTransform;

enum class ScrollDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class ScrollBar : public Selectable {
public:
    ScrollDirection direction = ScrollDirection::BottomToTop;
    Ref<RectTransform> handleRect;  // a child of the bar, placed by the bar
    Ref<RectTransform> content;
    float size = 0.2f;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);  // clamped to 0..1; notifies when it changes
    void SetValueWithoutNotify(float value);

    void OnUiPointerDown(const PointerEvent& e) override;
    void OnUiDrag(const PointerEvent& e) override;
    void OnUiScroll(Vector2 delta) override;
    void LateUpdate() override;
    void OnCloned(const CloneMap& map) override;

private:
    float ValueAt(Vector2 screen) const;
    void PlaceHandle();
    void PlaceContent();  // with content set, also sizes the handle to the share shown

    float value_ = 0;
    float grabOffset_ = 0;
};

}  // namespace platform
