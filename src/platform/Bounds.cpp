// Box tests with the slab method.
#include "platform/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

void Bounds::Encapsulate(Vector3 point) {
    // A default Bounds is a single point at the origin, so growing one keeps the origin inside;
    // start from a box at the first point instead.
    Vector3 lo = glm::min(min(), point);
    Vector3 hi = glm::max(max(), point);
    *this = FromMinMax(lo, hi);
}

bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    Vector3 lo = min(), hi = max();
    for (int axis = 0; axis < 3; ++axis) {
        float o = ray.origin[axis], d = ray.direction[axis];
        // Parallel to this pair of faces, the ray never crosses them, so only the origin's place
        // between them counts.
        if (std::abs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - o) / d, t2 = (hi[axis] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        // The last entry and first exit bound the overlap: from z = -5 along +z, faces at -1 and 1
        // give 4 and 6.
        tNear = std::max(tNear, t1);
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    if (tFar < 0) return false;
    distance = std::max(tNear, 0.0f);
    return true;
}

}  // namespace platform
