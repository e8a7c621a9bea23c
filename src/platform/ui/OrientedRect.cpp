// Placement by orientation, checked once a frame (a comparison while nothing turns).
#include "platform/ui/OrientedRect.h"

#include "platform/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectPlacement RectPlacement::At(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot) {
    return {anchor, anchor, position, size, pivot};
}

// A square screen counts as sideways.
bool OrientedRect::ScreenUpright() { return Screen::height() > Screen::width(); }

OrientedRect& OrientedRect::Add(Component& component, const RectPlacement& landscape, const RectPlacement& portrait) {
    OrientedRect& oriented = component.gameObject().AddComponent<OrientedRect>();
    oriented.landscape = landscape;
    oriented.portrait = portrait;
    // Placed at once, so the rectangle is right before the first Update, which then waits for a
    // turn of the screen.
    oriented.Apply(ScreenUpright());
    return oriented;
}

void OrientedRect::Update() {
    const bool upright = ScreenUpright();
    // `upright_` starts false, so without `placed_` a component not made through Add would never
    // be placed on a sideways screen. Later changes to `landscape` or `portrait` show only at the
    // next Apply.
    if (!placed_ || upright != upright_) Apply(upright);
}

void OrientedRect::Apply(bool upright) {
    placed_ = true;
    upright_ = upright;
    const RectPlacement& p = upright ? portrait : landscape;
    if (auto* rect = GetComponent<RectTransform>()) rect->Place(p.anchorMin, p.anchorMax, p.position, p.size, p.pivot);
}

}  // namespace platform
