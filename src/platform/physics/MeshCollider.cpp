// The ray is taken into the object's local space without normalising its direction, so the
// ray parameter is the world distance in both spaces (as for boxes).
#include "platform/physics/MeshCollider.h"

#include "platform/object/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

#include <cmath>

namespace platform {

namespace {

// Möller and Trumbore's test: the ray parameter where it crosses the triangle, if it does.
bool CrossesTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c, float& t) {
    const Vector3 ab = b - a, ac = c - a;
    const Vector3 p = glm::cross(ray.direction, ac);
    const float det = glm::dot(ab, p);
    // Near zero the ray runs parallel to the triangle, or the triangle has no area. Either sign
    // passes, so both sides can be hit.
    if (std::abs(det) < 1e-12f) return false;
    const float inverse = 1 / det;
    const Vector3 s = ray.origin - a;
    const float u = glm::dot(s, p) * inverse;
    if (u < 0 || u > 1) return false;
    const Vector3 q = glm::cross(s, ab);
    const float v = glm::dot(ray.direction, q) * inverse;
    // u and v are the weights of b and c, so a point with 0.7 and 0.5 lies beyond the edge between
    // them.
    if (v < 0 || u + v > 1) return false;
    t = glm::dot(ac, q) * inverse;
    return t >= 0;
}

}  // namespace

bool MeshCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return false;
    const Mesh& mesh = *filter->mesh;
    const Matrix4x4 toWorld = transform().localToWorldMatrix();
    const Matrix4x4 toLocal = glm::inverse(toWorld);
    const Ray local{Vector3(toLocal * Vector4(ray.origin, 1)), Vector3(toLocal * Vector4(ray.direction, 0))};
    float entry = 0;
    // The mesh's box rules out rays that miss it before any triangle is tested.
    if (!mesh.bounds().IntersectRay(local, entry) || entry > maxDistance) return false;

    const auto& v = mesh.vertices();
    const auto& tris = mesh.triangles();
    // Starting at maxDistance makes one test cover both the range and the nearest hit; on a tie
    // the later triangle wins.
    float nearest = maxDistance;
    std::size_t found = tris.size();
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        float t = 0;
        if (CrossesTriangle(local, v[tris[i]], v[tris[i + 1]], v[tris[i + 2]], t) && t <= nearest) {
            nearest = t;
            found = i;
        }
    }
    if (found == tris.size()) return false;
    Vector3 normal = glm::cross(v[tris[found + 1]] - v[tris[found]], v[tris[found + 2]] - v[tris[found]]);
    // The side the ray came from.
    if (glm::dot(normal, local.direction) > 0) normal = -normal;
    // The inverse transpose keeps the normal perpendicular to the surface under uneven scale: with
    // x scaled by 2, (1, 1, 0) becomes (0.5, 1, 0) before normalising.
    const Vector3 worldNormal = glm::transpose(glm::inverse(glm::mat3(toWorld))) * normal;
    hit.collider = const_cast<MeshCollider*>(this);
    hit.point = ray.GetPoint(nearest);
    hit.distance = nearest;
    hit.normal = glm::length(worldNormal) > 0 ? glm::normalize(worldNormal) : Vector3(0, 1, 0);
    return true;
}

Bounds MeshCollider::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Matrix4x4 m = transform().localToWorldMatrix();
    if (!filter || !filter->mesh) return {Vector3(m * Vector4(0, 0, 0, 1)), Vector3(0)};
    const Bounds local = filter->mesh->bounds();
    // Starts at the box's own centre, since a default box would also take in the world's origin.
    Bounds out{Vector3(m * Vector4(local.center, 1)), Vector3(0)};
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs: 5 gives +x, -y, +z. All eight corners are needed because
        // rotation can make any of them an extreme.
        const Vector3 corner = local.center + local.extents * Vector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        out.Encapsulate(Vector3(m * Vector4(corner, 1)));
    }
    return out;
}

}  // namespace platform
