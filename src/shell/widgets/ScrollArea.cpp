// The page's height is the text's, measured as it is laid out; a drag moves the page with the
// finger (the bar's value counts from the bottom of the page's travel).
#include "shell/widgets/ScrollArea.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollBar.h"

#include <algorithm>

void ScrollArea::LateUpdate() {
    platform::Selectable::LateUpdate();
    if (page && text) page->sizeDelta.y = text->Layout().size.y + padding;
}

float ScrollArea::Overflow() const {
    const auto* viewport = GetComponent<platform::RectTransform>();
    if (!viewport || !page) return 0;
    return std::max(0.0f, page->rect().height - viewport->rect().height);
}

void ScrollArea::OnUiDrag(const platform::PointerEvent& e) {
    const float overflow = Overflow();
    const auto* viewport = GetComponent<platform::RectTransform>();
    if (!bar || overflow <= 0 || !viewport) return;
    const float units = e.delta.y / viewport->pixelsPerUnit();
    bar->SetValue(bar->value() - units / overflow);  // a finger moving up shows what is below
}

void ScrollArea::OnUiScroll(platform::Vector2 delta) {
    if (bar) bar->OnUiScroll(delta);
}
