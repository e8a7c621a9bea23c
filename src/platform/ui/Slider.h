// A value between minValue and maxValue picked along a horizontal track (minimum at the left):
// a press on the track moves the handle there, dragging follows the pointer, and while the
// slider has focus (after a press on it, until a press elsewhere) the arrow keys step it, Left
// and Down down, Right and Up up: by one with wholeNumbers, by a tenth of the range otherwise.
// `fillRect` spans the track up to the handle.
#pragma once

#include "platform/object/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

class RectTransform;

class Slider : public Selectable {
public:
    Ref<RectTransform> fillRect;    // a child of the slider, stretched to the value
    Ref<RectTransform> handleRect;  // a child of the slider, centred on the value
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers); notifies when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // Where the value stands in the range, 0 to 1.
    float normalizedValue() const;
    bool hasFocus() const { return focused_; }

    void OnUiPointerDown(const PointerEvent& e) override;
    void OnUiDrag(const PointerEvent& e) override;
    void OnDeselect() override;
    void Update() override;
    void LateUpdate() override;
    void OnCloned(const CloneMap& map) override;

private:
    float Constrain(float value) const;
    float ValueAt(Vector2 screen) const;
    void Place() const;

    float value_ = 0;
    bool focused_ = false;
};

}  // namespace platform
