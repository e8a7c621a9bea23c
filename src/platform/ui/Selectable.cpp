// Widget state and its tint.
#include "platform/ui/Selectable.h"

#include "platform/object/CloneMap.h"
#include "platform/ui/Graphic.h"

namespace platform {

// Pointer events only record hover and press flags, which LateUpdate turns into the target
// graphic's tint each time it runs.
void Selectable::OnUiPointerEnter(const PointerEvent&) { hovered_ = true; }
void Selectable::OnUiPointerExit(const PointerEvent&) { hovered_ = false; }
// A press on a disabled widget is not recorded.
void Selectable::OnUiPointerDown(const PointerEvent&) { pressed_ = interactable; }
void Selectable::OnUiPointerUp(const PointerEvent&) { pressed_ = false; }

void Selectable::LateUpdate() {
    if (!targetGraphic) return;
    // The order sets the priority: disabled hides a press, and a press hides hovering.
    targetGraphic->tint = !interactable ? colors.disabled
                          : pressed_    ? colors.pressed
                          : hovered_    ? colors.highlighted
                                        : colors.normal;
}

void Selectable::OnCloned(const CloneMap& map) { targetGraphic = map.Remap(targetGraphic); }

}  // namespace platform
