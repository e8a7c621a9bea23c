// Ray casts against the colliders of active objects in the loaded scenes.
#pragma once

#include "platform/physics/Collider.h"
#include "platform/render/Layers.h"

#include <limits>
#include <vector>

namespace platform {

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit; false when the ray hits nothing.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        LayerMask mask = LayerMask::DefaultRaycastLayers());
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              LayerMask mask = LayerMask::DefaultRaycastLayers());
};

}  // namespace platform
