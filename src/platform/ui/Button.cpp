// A click on an interactable button.
#include "platform/ui/Button.h"

namespace platform {

void Button::OnUiPointerClick(const PointerEvent&) {
    if (interactable) onClick.Invoke();
}

}  // namespace platform
