/*
 * Stretches its own rectangle over the filled slots of a tray. Show limits the count to the slots
 * there are, stores it and switches the object on or off. The fit is then made from that stored
 * count, and made again in LateUpdate.
 */
#include "game/TrayBacking.h"

#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

void TrayBacking::Show(int count) {
    count_ = std::clamp(count, 0, static_cast<int>(slots.size()));
    gameObject().SetActive(count_ > 0);
    Fit();
}

// The union of the filled slots' rectangles, each from its top left corner.
void TrayBacking::Fit() {
    if (count_ == 0) return;
    float left = 0, right = 0, top = 0, bottom = 0;
    for (int i = 0; i < count_; i++) {
        const platform::RectTransform* slot = slots[static_cast<std::size_t>(i)].get();
        if (!slot) continue;
        const float x = slot->anchoredPosition.x;
        const float y = slot->anchoredPosition.y;
        const bool first = i == 0;
        left = first ? x : std::min(left, x);
        right = first ? x + slot->sizeDelta.x : std::max(right, x + slot->sizeDelta.x);
        top = first ? y : std::max(top, y);
        // y grows upwards, so a slot at y -10 and 36 high ends at -46.
        bottom = first ? y - slot->sizeDelta.y : std::min(bottom, y - slot->sizeDelta.y);
    }
    if (auto* rect = GetComponent<platform::RectTransform>()) {
        // Anchor and pivot are both the top left corner, so the slots' own coordinates serve
        // unchanged.
        rect->Place({0, 1}, {0, 1}, {left, top}, {right - left, top - bottom}, {0, 1});
    }
}
