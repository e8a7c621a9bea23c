// A box in the object's local space (turned and scaled with it). With useMeshBounds the box is
// the bounds of the object's mesh, followed as the mesh changes.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};
    bool useMeshBounds = false;

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds bounds() const override;

private:
    Bounds LocalBox() const;
};

}  // namespace platform
