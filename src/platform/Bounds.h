// An axis-aligned box, by centre and half extents.
#pragma once

#include "platform/Math.h"

namespace platform {

struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    static Bounds FromMinMax(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    void Encapsulate(Vector3 point);
    bool Contains(Vector3 point) const;
    // Distance along the ray to the first point inside the box (0 when the origin is inside).
    bool IntersectRay(const Ray& ray, float& distance) const;
};

}  // namespace platform
