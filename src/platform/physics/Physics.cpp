// Ray casts over every active, enabled collider on the mask's layers, as the world lists them.
#include "platform/physics/Physics.h"

#include "platform/object/GameObject.h"
#include "platform/object/detail/World.h"

#include <algorithm>

namespace platform {

// Tests the listed colliders one by one and sorts the hits by distance. Raycast takes the front of
// that result, so it does the same work as RaycastAll. Without a running world there are no hits.
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    std::vector<RaycastHit> hits;
    World* world = World::CurrentOrNull();
    if (!world) return hits;
    for (Collider* collider : world->Listed<Collider>()) {
        if (!collider->enabled || !mask.Contains(collider->gameObject().layer)) continue;
        RaycastHit hit;
        if (collider->Raycast(ray, maxDistance, hit)) hits.push_back(hit);
    }
    // Stable, so hits at equal distance keep the order in which the world lists their colliders.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, mask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

}  // namespace platform
