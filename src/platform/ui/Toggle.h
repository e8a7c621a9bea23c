// An on/off switch: a click flips it and raises onValueChanged; code may set it with or
// without the notification. `graphic` (the checkmark) is shown while it is on.
#pragma once

#include "platform/object/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Toggle : public Selectable {
public:
    Ref<Graphic> graphic;  // the checkmark
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);  // notifies when the value changes
    void SetIsOnWithoutNotify(bool on);

    void OnUiPointerClick(const PointerEvent& e) override;
    void Start() override;
    void OnCloned(const CloneMap& map) override;

private:
    void ShowGraphic() const;
    bool isOn_ = false;
};

}  // namespace platform
