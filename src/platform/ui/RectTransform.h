// The rectangle of a UI object inside its parent's rectangle: anchors (0..1 of the parent), a
// pivot (0..1 of itself), the pivot's offset from the anchors and the size beyond the anchors'
// span, all in canvas units. The object's Transform adds rotation (about z) and scale about the
// pivot.
#pragma once

#include "platform/Math.h"
#include "platform/object/Component.h"

#include <array>

namespace platform {

class Canvas;

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    // All five at once.
    RectTransform& Place(Vector2 anchorMinValue, Vector2 anchorMaxValue, Vector2 position, Vector2 size,
                         Vector2 pivotValue = {0.5f, 0.5f});
    // Fills the parent, less `inset` on every side.
    RectTransform& Stretch(float inset = 0);

    // The rectangle in local units, relative to the pivot.
    Rect rect() const;
    // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetScreenCorners() const;
    bool ContainsScreenPoint(Vector2 screen) const;
    // A screen point in local units (relative to the pivot).
    Vector2 ScreenToLocalPoint(Vector2 screen) const;
    // Local units to screen pixels.
    Vector2 LocalToScreenPoint(Vector2 local) const;
    // Local units to screen pixels, as a 2D affine map.
    Matrix3x3 localToScreenMatrix() const;
    // Screen pixels per local unit along x (the canvas scale times the scales of the tree).
    float pixelsPerUnit() const;
    // The canvas this rectangle is drawn on (nearest in the parents), or none.
    Canvas* canvas() const;

private:
    struct Frame;  // the rectangle and its local-to-screen mapping
    Frame ComputeFrame() const;
};

// The rectangle of a UI object, from the object or any component of it (every object the UI
// builder makes has one). Throws std::logic_error for an object without one.
RectTransform& PlaceOf(Component& component);
RectTransform& PlaceOf(GameObject& object);

}  // namespace platform
