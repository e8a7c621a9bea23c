// The track is the slider's own rectangle; the handle's centre sits at the value's fraction of
// its width.
#include "platform/ui/Slider.h"

#include "platform/input/Input.h"
#include "platform/object/CloneMap.h"
#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Keeps a value in a range and maps it to and from a horizontal track. Presses, drags and arrow
// keys go through SetValue, which constrains the value and notifies on change. LateUpdate then
// derives the fill and handle anchors from the stored value, so setters need not touch the layout.
bool Pressed(KeyCode key) {
    const ButtonState& b = Input::frame().key(key);
    return b.pressed || b.repeated;
}
}  // namespace

float Slider::Constrain(float value) const {
    // Sorting the limits lets minValue exceed maxValue; std::clamp requires low not to be above
    // high.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValueWithoutNotify(float value) { value_ = Constrain(value); }

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compares the constrained value: with wholeNumbers, going from 3 to 3.4 rounds back to 3 and
    // raises no event.
    if (value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. A reversed range works: from 10 to 0, a value of 2.5
    // stands at 0.75.
    return maxValue == minValue ? 0 : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

float Slider::ValueAt(Vector2 screen) const {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return value_;
    const Rect r = rt->rect();
    // The left edge r.x is relative to the pivot: at width 200 with a centred pivot, local x 50
    // gives (50 + 100) / 200 = 0.75.
    const float t = r.width > 0 ? std::clamp((rt->ScreenToLocalPoint(screen).x - r.x) / r.width, 0.0f, 1.0f) : 0;
    return minValue + t * (maxValue - minValue);
}

void Slider::OnUiPointerDown(const PointerEvent& e) {
    Selectable::OnUiPointerDown(e);
    if (!interactable) return;
    focused_ = true;
    SetValue(ValueAt(e.position));
}

void Slider::OnUiDrag(const PointerEvent& e) {
    if (interactable) SetValue(ValueAt(e.position));
}

void Slider::OnDeselect() { focused_ = false; }

void Slider::Update() {
    if (!focused_ || !interactable) return;
    const float step = wholeNumbers ? 1 : (maxValue - minValue) / 10;
    if (Pressed(KeyCode::LeftArrow) || Pressed(KeyCode::DownArrow)) SetValue(value_ - step);
    if (Pressed(KeyCode::RightArrow) || Pressed(KeyCode::UpArrow)) SetValue(value_ + step);
}

// Moves anchors alone, so the size and offset set on each rectangle are kept.
void Slider::Place() const {
    const float t = normalizedValue();
    if (fillRect) {
        fillRect->anchorMin = {0, 0};
        fillRect->anchorMax = {t, 1};
    }
    if (handleRect) {
        handleRect->anchorMin = {t, 0};
        handleRect->anchorMax = {t, 1};
    }
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    Place();
}

void Slider::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    fillRect = map.Remap(fillRect.get());
    handleRect = map.Remap(handleRect.get());
}

}  // namespace platform
