// Placement by orientation, checked once a frame (a comparison while nothing turns).
#include "app/widgets/OrientedRect.h"

#include "platform/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

RectPlacement RectPlacement::At(platform::Vector2 anchor, platform::Vector2 position, platform::Vector2 size,
                                platform::Vector2 pivot) {
    // The values follow the field order of RectPlacement; reordering its Vector2 fields would mix
    // them up without a compile error.
    return {anchor, anchor, position, size, pivot};
}

// A square screen counts as landscape.
bool OrientedRect::ScreenUpright() { return platform::Screen::height() > platform::Screen::width(); }

OrientedRect& OrientedRect::Add(platform::Component& component, const RectPlacement& landscape,
                                const RectPlacement& portrait) {
    OrientedRect& oriented = component.gameObject().AddComponent<OrientedRect>();
    oriented.landscape = landscape;
    oriented.portrait = portrait;
    // Apply reads both placements, so it runs after they are set.
    oriented.Apply(ScreenUpright());
    return oriented;
}

void OrientedRect::Update() {
    const bool upright = ScreenUpright();
    // `placed_` covers a component not made through Add: on a landscape screen `upright_` already
    // matches at the first Update, and without this test nothing would be placed.
    if (!placed_ || upright != upright_) Apply(upright);
}

void OrientedRect::Apply(bool upright) {
    placed_ = true;
    upright_ = upright;
    const RectPlacement& p = upright ? portrait : landscape;
    if (auto* rect = GetComponent<platform::RectTransform>())
        rect->Place(p.anchorMin, p.anchorMax, p.position, p.size, p.pivot);
}
