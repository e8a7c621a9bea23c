// A button: a click (press and release on it) raises onClick while it is interactable, and
// onRefusedClick while it is not (where the app says why nothing happens).
#pragma once

#include "platform/object/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Button : public Selectable {
public:
    Event<> onClick;
    Event<> onRefusedClick;

    void OnUiPointerClick(const PointerEvent& e) override;
};

}  // namespace platform
