/*
 * Holds a landscape and a portrait placement for each rectangle and applies one of the two to all
 * of them. Start makes the first arrangement, and Update repeats it when the screen's width or
 * height differs from the recorded one. Add and Move only store before that; afterwards they also
 * apply at once, in the current orientation.
 */
#include "game/OrientedLayout.h"

#include "game/HudLayout.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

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
    if (!placed || platform::Screen::width() != placedWidth || platform::Screen::height() != placedHeight) {
        Apply(ScreenIsPortrait());
    }
}

void OrientedLayout::Apply(bool upright) {
    placed = true;
    placedPortrait = upright;
    placedWidth = platform::Screen::width();
    placedHeight = platform::Screen::height();
    if (canvas) canvas->referenceResolution = upright ? platform::Vector2{1080, 1920} : platform::Vector2{1920, 1080};
    // How far the middle column's sides stand in from the canvas's.
    const float inset = upright && canvas ? std::max(0.0f, (canvas->size().x - portraitColumnWidth) / 2) : 0.0f;
    for (const Entry& entry : entries) {
        if (!entry.rect) continue;
        const Placement& p = upright ? entry.portrait : entry.landscape;
        // The inset pulls both sides inward: on a canvas 1440 wide it is 180, so anchor x 0 shifts
        // by 180, 0.5 by nothing and 1 by -180.
        const platform::Vector2 position{p.position.x + inset * (1 - 2 * p.anchor.x), p.position.y};
        entry.rect->Place(p.anchor, p.anchor, position, p.size, p.pivot);
    }
    // Raised after the loop, so listeners find the rectangles already placed.
    onArranged.Invoke(upright);
}
