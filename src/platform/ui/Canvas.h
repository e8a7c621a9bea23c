// The root of a UI tree, drawn over the world. Layouts are written for the reference
// resolution (1920x1080, landscape) and scaled to the screen as `fit` says: by default the
// whole reference rectangle fits (in portrait the canvas gets taller and everything smaller);
// fitting the height keeps a portrait HUD's text and buttons at their landscape size, on a
// canvas narrower than the reference that anchors lay out.
#pragma once

#include "platform/Math.h"
#include "platform/object/Component.h"

namespace platform {

// Which of the reference resolution's sides spans the screen's.
enum class CanvasFit {
    Both,    // the smaller scale of the two: the whole reference rectangle is on screen
    Width,   // the reference width spans the screen's width
    Height,  // the reference height spans the screen's height
};

class Canvas : public Component {
public:
    using ListedAs = Canvas;  // the world keeps a list of these for the canvases

    Vector2 referenceResolution{1920, 1080};
    CanvasFit fit = CanvasFit::Both;
    int sortingOrder = 0;  // higher canvases draw on top and get the pointer first

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas in its own units (the screen divided by the scale factor).
    Vector2 size() const;
};

}  // namespace platform
