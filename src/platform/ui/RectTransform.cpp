// UI placement: each rectangle is found from its parent's, up to the canvas, whose local units
// map to screen pixels by the canvas scale.
#include "platform/ui/RectTransform.h"

#include "platform/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"

#include <cmath>
#include <stdexcept>

namespace platform {

// Finds a UI rectangle's size and screen mapping by recursion up the object tree. Each public
// query runs ComputeFrame afresh, with nothing cached, so changes to anchors, transforms or the
// canvas show in the next call. The frame pairs a rectangle whose origin is the pivot with a
// matrix from those local units to screen pixels. Point queries apply the matrix or its inverse.
struct RectTransform::Frame {
    Rect rect;
    Matrix3x3 toScreen{1.0f};
};

namespace {
// Matrices are indexed by column, so the offset goes in m[2] and is added to points whose third
// component is 1.
Matrix3x3 Translation(Vector2 t) {
    Matrix3x3 m(1.0f);
    m[2] = {t.x, t.y, 1};
    return m;
}
Matrix3x3 RotationScale(float radians, Vector2 scale) {
    float c = std::cos(radians), s = std::sin(radians);
    Matrix3x3 m(1.0f);
    m[0] = {c * scale.x, s * scale.x, 0};
    m[1] = {-s * scale.y, c * scale.y, 0};
    return m;
}
}  // namespace

RectTransform& RectTransform::Place(Vector2 anchorMinValue, Vector2 anchorMaxValue, Vector2 position, Vector2 size,
                                    Vector2 pivotValue) {
    anchorMin = anchorMinValue;
    anchorMax = anchorMaxValue;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotValue;
    return *this;
}

// Negative sizes shrink the anchors' span: an inset of 10 in a 200 by 100 parent gives 180 by 80,
// still centred.
RectTransform& RectTransform::Stretch(float inset) { return Place({0, 0}, {1, 1}, {0, 0}, {-2 * inset, -2 * inset}); }

RectTransform::Frame RectTransform::ComputeFrame() const {
    // An object with its own canvas ends the recursion: its rectangle is the canvas from (0, 0),
    // and its anchors, pivot and Transform play no part.
    if (const Canvas* own = GetComponent<Canvas>()) {
        Vector2 size = own->size();
        float s = own->scaleFactor();
        Matrix3x3 scale(1.0f);
        scale[0][0] = s;
        scale[1][1] = s;
        return {{0, 0, size.x, size.y}, scale};
    }
    Frame parent{{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, Matrix3x3(1.0f)};
    // The nearest ancestor with a rectangle or a canvas is the parent. Objects with neither are
    // stepped over, along with their rotation and scale. If none is found, the whole screen
    // serves, one unit to a pixel.
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        if (const auto* rt = t->gameObject().GetComponent<RectTransform>()) {
            parent = rt->ComputeFrame();
            break;
        }
        if (const auto* canvasAbove = t->gameObject().GetComponent<Canvas>()) {
            Vector2 size = canvasAbove->size();
            float s = canvasAbove->scaleFactor();
            parent.rect = {0, 0, size.x, size.y};
            parent.toScreen = Matrix3x3(1.0f);
            parent.toScreen[0][0] = s;
            parent.toScreen[1][1] = s;
            break;
        }
    }
    // Along x, a parent 200 wide with a centred pivot starts at -100. Anchors 0.25 and 0.75 then
    // fall at -50 and 50, a size of 20 makes the width 120, and position 5 puts a centred pivot at
    // 5.
    const Rect& p = parent.rect;
    Vector2 a0{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    Vector2 a1{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    Vector2 size = (a1 - a0) + sizeDelta;
    Vector2 pivotAt = a0 + (a1 - a0) * pivot + anchoredPosition;

    Vector3 turnedRight = transform().localRotation() * kRight;
    float angle = std::atan2(turnedRight.y, turnedRight.x);
    Vector3 scale = transform().localScale();

    Frame frame;
    frame.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // Read right to left: a point is scaled and turned about the pivot, moved to the pivot's place
    // in the parent, then mapped by the parent.
    frame.toScreen = parent.toScreen * Translation(pivotAt) * RotationScale(angle, {scale.x, scale.y});
    return frame;
}

Rect RectTransform::rect() const { return ComputeFrame().rect; }

Matrix3x3 RectTransform::localToScreenMatrix() const { return ComputeFrame().toScreen; }

std::array<Vector2, 4> RectTransform::GetScreenCorners() const {
    Frame f = ComputeFrame();
    auto map = [&f](float x, float y) { return Vector2(f.toScreen * Vector3(x, y, 1)); };
    const Rect& r = f.rect;
    return {map(r.x, r.y), map(r.x, r.yMax()), map(r.xMax(), r.yMax()), map(r.xMax(), r.y)};
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screen) const {
    Frame f = ComputeFrame();
    return Vector2(glm::inverse(f.toScreen) * Vector3(screen, 1));
}

Vector2 RectTransform::LocalToScreenPoint(Vector2 local) const {
    return Vector2(ComputeFrame().toScreen * Vector3(local, 1));
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Frame f = ComputeFrame();
    // A scale of zero leaves the matrix without an inverse, so such a rectangle contains no point.
    if (std::abs(glm::determinant(f.toScreen)) < 1e-12f) return false;
    return f.rect.Contains(Vector2(glm::inverse(f.toScreen) * Vector3(screen, 1)));
}

float RectTransform::pixelsPerUnit() const {
    Matrix3x3 m = localToScreenMatrix();
    // The length of the x column does not change with rotation. Canvas scale 2 with a local x
    // scale of 0.5 gives 1.
    return glm::length(Vector2(m[0]));
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

RectTransform& PlaceOf(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    throw std::logic_error(object.name + " has no rectangle");
}

RectTransform& PlaceOf(Component& component) { return PlaceOf(component.gameObject()); }

}  // namespace platform
