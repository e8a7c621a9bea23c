// A rectangle placed one way on a screen held sideways and another way upright, placed again
// whenever the orientation changes (the canvas's OrientedCanvas switches its reference units to
// match: 1920x1080 sideways, 1080x1920 upright).
#pragma once

#include "platform/Math.h"
#include "platform/object/Component.h"

namespace platform {

struct RectPlacement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 position{0, 0};
    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};

    // Anchored at one point of the parent (anchorMin = anchorMax = `anchor`).
    static RectPlacement At(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot);
};

class OrientedRect : public Component {
public:
    RectPlacement landscape;
    RectPlacement portrait;

    // Adds one to `component`'s object and places it for the screen now.
    static OrientedRect& Add(Component& component, const RectPlacement& landscape, const RectPlacement& portrait);

    void Update() override;
    void Apply(bool upright);

    // Whether the screen is held upright now.
    static bool ScreenUpright();

private:
    bool placed_ = false;
    bool upright_ = false;
};

}  // namespace platform
