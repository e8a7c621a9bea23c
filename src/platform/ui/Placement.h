// Where a rectangle stands in its parent (the five values RectTransform::Place takes), and the
// pair of them a screen gives each of its rectangles: one for the screen held sideways, one for
// it held upright. An OrientedCanvas applies the pair as the device turns.
#pragma once

#include "platform/Math.h"

namespace platform {

class RectTransform;

struct RectPlacement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 position{0, 0};
    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};

    // Anchored at one point of the parent (anchorMin = anchorMax = `anchor`).
    static constexpr RectPlacement At(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        return {anchor, anchor, position, size, pivot};
    }
    void ApplyTo(RectTransform& rect) const;
};

struct OrientedPlacement {
    RectPlacement landscape;
    RectPlacement portrait;

    const RectPlacement& For(bool upright) const { return upright ? portrait : landscape; }
};

}  // namespace platform
