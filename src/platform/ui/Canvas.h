// The root of a UI tree, drawn over the world. Layouts are written for the reference
// resolution (1920x1080, landscape) and scaled so that the whole reference rectangle fits the
// screen: in landscape it fills it, in portrait the canvas gets taller instead of clipping.
#pragma once

#include "platform/Math.h"
#include "platform/object/Component.h"

namespace platform {

class Canvas : public Component {
public:
    Vector2 referenceResolution{1920, 1080};
    int sortingOrder = 0;  // higher canvases draw on top and get the pointer first

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas in its own units (the screen divided by the scale factor).
    Vector2 size() const;
};

}  // namespace platform
