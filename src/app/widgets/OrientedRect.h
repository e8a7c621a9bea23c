// A rectangle placed one way on a screen held sideways and another way upright, placed again
// whenever the orientation changes (the canvas's OrientedCanvas switches its reference units to
// match: 1920x1080 sideways, 1080x1920 upright).
#pragma once

#include "platform/Math.h"
#include "platform/object/Component.h"

struct RectPlacement {
    platform::Vector2 anchorMin{0.5f, 0.5f};
    platform::Vector2 anchorMax{0.5f, 0.5f};
    platform::Vector2 position{0, 0};
    platform::Vector2 size{100, 100};
    platform::Vector2 pivot{0.5f, 0.5f};

    // Anchored at one point of the parent (anchorMin = anchorMax = `anchor`).
    static RectPlacement At(platform::Vector2 anchor, platform::Vector2 position, platform::Vector2 size,
                            platform::Vector2 pivot);
};

class OrientedRect : public platform::Component {
public:
    RectPlacement landscape;
    RectPlacement portrait;

    // Adds one to `component`'s object and places it for the screen now.
    static OrientedRect& Add(platform::Component& component, const RectPlacement& landscape,
                             const RectPlacement& portrait);

    void Update() override;
    void Apply(bool upright);

    // Whether the screen is held upright now.
    static bool ScreenUpright();

private:
    bool placed_ = false;
    bool upright_ = false;
};
