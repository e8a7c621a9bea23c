#include "game/OrientedLayout.h"

#include "game/HudLayout.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

bool ScreenIsPortrait() { return HudLayout::IsPortrait(platform::Screen::width(), platform::Screen::height()); }

}  // namespace

void OrientedLayout::Add(platform::RectTransform& rect, const Placement& landscape, const Placement& portrait) {
    entries.push_back({&rect, landscape, portrait});
    if (placed) Apply(placedPortrait);
}

void OrientedLayout::Move(const platform::RectTransform& rect, const Placement& landscape, const Placement& portrait) {
    for (Entry& entry : entries) {
        if (entry.rect.get() != &rect) continue;
        entry.landscape = landscape;
        entry.portrait = portrait;
    }
    if (placed) Apply(placedPortrait);
}

void OrientedLayout::Start() { Apply(ScreenIsPortrait()); }

void OrientedLayout::Update() {
    const bool upright = ScreenIsPortrait();
    if (!placed || upright != placedPortrait) Apply(upright);
}

void OrientedLayout::Apply(bool upright) {
    placed = true;
    placedPortrait = upright;
    if (canvas) canvas->referenceResolution = upright ? platform::Vector2{1080, 1920} : platform::Vector2{1920, 1080};
    for (const Entry& entry : entries) {
        if (!entry.rect) continue;
        const Placement& p = upright ? entry.portrait : entry.landscape;
        entry.rect->Place(p.anchor, p.anchor, p.position, p.size, p.pivot);
    }
    onArranged.Invoke(upright);
}
