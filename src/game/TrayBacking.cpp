#include "game/TrayBacking.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <string>

void TrayBacking::Show(int count) {
    count_ = std::clamp(count, 0, static_cast<int>(slots.size()));
    gameObject().SetActive(count_ > 0);
    Fit();
}

void TrayBacking::ShowLead(int points) {
    lead_ = std::max(0, points);
    if (!lead) return;
    std::string text;
    if (lead_ > 0) text = '+' + std::to_string(lead_);
    lead->text = text;
    lead->gameObject().SetActive(lead_ > 0);
    PlaceLead();
}

// The union of the filled slots' rectangles, each from its top left corner. The backing is
// inactive while the tray is empty, so the lead is placed from here and from ShowLead.
void TrayBacking::Fit() {
    PlaceLead();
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
        bottom = first ? y - slot->sizeDelta.y : std::min(bottom, y - slot->sizeDelta.y);
    }
    if (auto* rect = GetComponent<platform::RectTransform>()) {
        rect->Place({0, 1}, {0, 1}, {left, top}, {right - left, top - bottom}, {0, 1});
    }
}

// In the slot after the run; past the last slot of a full tray.
void TrayBacking::PlaceLead() {
    if (!lead || slots.empty()) return;
    const std::size_t next = std::min(static_cast<std::size_t>(count_), slots.size() - 1);
    const platform::RectTransform* slot = slots[next].get();
    if (!slot) return;
    const float beyond = static_cast<std::size_t>(count_) >= slots.size() ? slot->sizeDelta.x : 0;
    lead->GetComponent<platform::RectTransform>()->Place(
        {0, 1}, {0, 1}, {slot->anchoredPosition.x + beyond + 4, slot->anchoredPosition.y},
        {2 * slot->sizeDelta.x, slot->sizeDelta.y}, {0, 1});
}
