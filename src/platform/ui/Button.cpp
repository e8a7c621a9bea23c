// A click on a button, taken or refused.
#include "platform/ui/Button.h"

namespace platform {

void Button::OnUiPointerClick(const PointerEvent&) {
    if (interactable) {
        onClick.Invoke();
    } else {
        onRefusedClick.Invoke();
    }
}

}  // namespace platform
