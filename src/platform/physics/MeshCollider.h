// The exact shape of the object's mesh (its MeshFilter's): a ray hits where it meets a
// triangle, from either side, so a tap finds what is drawn there and not its bounding box.
// The mesh's bounds are tested first, so a ray that misses them costs one box test.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class MeshCollider : public Collider {
public:
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds bounds() const override;
};

}  // namespace platform
