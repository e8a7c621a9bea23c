// What ray casts and pointer callbacks hit.
#pragma once

#include "platform/Bounds.h"
#include "platform/object/Component.h"

namespace platform {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;

    GameObject& gameObject() const;
    Transform& transform() const;
};

class Collider : public Component {
public:
    using ListedAs = Collider;  // the world keeps a list of these for ray casts

    // The nearest hit of the ray within maxDistance, in world units.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    // The world-space box around the collider.
    virtual Bounds bounds() const = 0;
};

}  // namespace platform
