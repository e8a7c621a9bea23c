// A toggle's value and its checkmark.
#include "platform/ui/Toggle.h"

#include "platform/object/CloneMap.h"
#include "platform/ui/Graphic.h"

namespace platform {

void Toggle::ShowGraphic() const {
    if (graphic) graphic->enabled = isOn_;
}

// An unchanged value returns early, so a handler that sets the same value again doesn't recurse.
// The value and the checkmark change before the event, so handlers see the new state.
void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

// The widget checks interactable itself; the event routing doesn't.
void Toggle::OnUiPointerClick(const PointerEvent&) {
    if (interactable) SetIsOn(!isOn_);
}

void Toggle::Start() { ShowGraphic(); }

void Toggle::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    graphic = map.Remap(graphic);
}

}  // namespace platform
