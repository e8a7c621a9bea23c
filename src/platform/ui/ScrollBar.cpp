// Scroll bar geometry: positions along the bar are fractions t from the start of the track
// (its bottom or left); a reversed direction counts the value from the other end.
#include "platform/ui/ScrollBar.h"

#include "platform/object/CloneMap.h"
#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform {

namespace {
bool Vertical(ScrollDirection d) { return d == ScrollDirection::BottomToTop || d == ScrollDirection::TopToBottom; }
bool Reversed(ScrollDirection d) { return d == ScrollDirection::RightToLeft || d == ScrollDirection::TopToBottom; }
}  // namespace

void ScrollBar::SetValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == value_) return;
    value_ = value;
    onValueChanged.Invoke(value_);
}

void ScrollBar::SetValueWithoutNotify(float value) { value_ = std::clamp(value, 0.0f, 1.0f); }

// The fraction along the track (from its bottom or left) of a screen point.
float ScrollBar::ValueAt(Vector2 screen) const {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return value_;
    Rect r = rt->rect();
    Vector2 local = rt->ScreenToLocalPoint(screen);
    float t = Vertical(direction) ? (r.height > 0 ? (local.y - r.y) / r.height : 0)
                                  : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    return std::clamp(t, 0.0f, 1.0f);
}

namespace {
// Handle start and centre along the track for a value, as fractions.
float HandleStart(float value, float size, ScrollDirection d) {
    float free = 1 - size;
    return Reversed(d) ? (1 - value) * free : value * free;
}
float ValueForCentre(float centre, float size, ScrollDirection d) {
    float free = 1 - size;
    if (free <= 0) return 0;
    float v = std::clamp((centre - size / 2) / free, 0.0f, 1.0f);
    return Reversed(d) ? 1 - v : v;
}
}  // namespace

void ScrollBar::OnUiPointerDown(const PointerEvent& e) {
    Selectable::OnUiPointerDown(e);
    if (!interactable) return;
    float t = ValueAt(e.position);
    float start = HandleStart(value_, size, direction);
    if (t >= start && t <= start + size) {
        grabOffset_ = t - (start + size / 2);  // dragging from where the handle was taken
    } else {
        grabOffset_ = 0;
        SetValue(ValueForCentre(t, size, direction));
    }
}

void ScrollBar::OnUiDrag(const PointerEvent& e) {
    if (interactable) SetValue(ValueForCentre(ValueAt(e.position) - grabOffset_, size, direction));
}

void ScrollBar::OnUiScroll(Vector2 delta) {
    if (!interactable) return;
    float step = 0.1f * delta.y;
    SetValue(value_ + (direction == ScrollDirection::TopToBottom ? -step : step));
}

void ScrollBar::PlaceHandle() {
    if (!handleRect) return;
    size = std::clamp(size, 0.0f, 1.0f);
    float start = HandleStart(value_, size, direction);
    if (Vertical(direction)) handleRect->Place({0, start}, {1, start + size}, {0, 0}, {0, 0});
    else handleRect->Place({start, 0}, {start + size, 1}, {0, 0}, {0, 0});
}

void ScrollBar::PlaceContent() {
    if (!content) return;
    const RectTransform* viewport = content->transform().parent()
                                        ? content->transform().parent()->gameObject().GetComponent<RectTransform>()
                                        : nullptr;
    if (!viewport) return;
    Rect view = viewport->rect(), page = content->rect();
    float shown = Vertical(direction) ? view.height : view.width;
    float whole = Vertical(direction) ? page.height : page.width;
    float overflow = std::max(0.0f, whole - shown);
    size = whole > 0 ? std::clamp(shown / whole, 0.05f, 1.0f) : 1.0f;
    // How far through the page we are, 0 at its top (or left).
    float through =
        direction == ScrollDirection::BottomToTop || direction == ScrollDirection::RightToLeft ? 1 - value_ : value_;
    if (Vertical(direction)) content->anchoredPosition.y = through * overflow;
    else content->anchoredPosition.x = -through * overflow;
}

void ScrollBar::LateUpdate() {
    Selectable::LateUpdate();
    PlaceContent();
    PlaceHandle();
}

void ScrollBar::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    handleRect = map.Remap(handleRect);
    content = map.Remap(content);
}

}  // namespace platform
