// Ray against a box: the ray is taken into the object's local space, where the box is axis
// aligned; the ray parameter is the same in both spaces, so the distance needs no conversion.
#include "platform/physics/BoxCollider.h"

#include "platform/object/GameObject.h"
#include "platform/render/MeshFilter.h"

#include <cmath>

namespace platform {

Bounds BoxCollider::LocalBox() const {
    if (useMeshBounds)
        if (const auto* filter = GetComponent<MeshFilter>(); filter && filter->mesh) return filter->mesh->bounds();
    return {center, glm::abs(size) * 0.5f};
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    Matrix4x4 toWorld = transform().localToWorldMatrix();
    Matrix4x4 toLocal = glm::inverse(toWorld);
    Ray local{Vector3(toLocal * Vector4(ray.origin, 1)), Vector3(toLocal * Vector4(ray.direction, 0))};
    Bounds box = LocalBox();
    // A ray that starts inside a collider does not hit it.
    bool solid = box.extents.x > 0 && box.extents.y > 0 && box.extents.z > 0;
    if (solid && box.Contains(local.origin)) return false;
    float t = 0;
    if (!box.IntersectRay(local, t) || t > maxDistance) return false;

    Vector3 p = local.GetPoint(t);
    Vector3 rel = p - box.center;
    int axis = 0;
    float best = -1;
    for (int a = 0; a < 3; ++a) {
        float extent = box.extents[a];
        float closeness = extent > 0 ? std::abs(rel[a]) / extent : (std::abs(local.direction[a]) > 0 ? 2.0f : 0.0f);
        if (closeness > best) {
            best = closeness;
            axis = a;
        }
    }
    Vector3 normal(0);
    normal[axis] = local.direction[axis] > 0 ? -1.0f : 1.0f;
    Vector3 worldNormal = glm::transpose(glm::inverse(glm::mat3(toWorld))) * normal;

    hit.collider = const_cast<BoxCollider*>(this);
    hit.point = ray.GetPoint(t);
    hit.distance = t;
    hit.normal = glm::length(worldNormal) > 0 ? glm::normalize(worldNormal) : normal;
    return true;
}

Bounds BoxCollider::bounds() const {
    Bounds local = LocalBox();
    Matrix4x4 m = transform().localToWorldMatrix();
    Bounds out{Vector3(m * Vector4(local.center, 1)), Vector3(0)};
    for (int i = 0; i < 8; ++i) {
        Vector3 corner = local.center + local.extents * Vector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        out.Encapsulate(Vector3(m * Vector4(corner, 1)));
    }
    return out;
}

}  // namespace platform
