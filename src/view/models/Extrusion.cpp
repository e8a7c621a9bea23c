#include "view/models/Extrusion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using platform::Vector2;
using platform::Vector3;

namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// The outward normal at each corner of a counter-clockwise polygon, and how far to move along
// it for a unit inset of both edges (the mitre, capped so sharp corners do not shoot out).
void CornerNormals(const std::vector<Vector2>& outline, std::vector<Vector2>& normals, std::vector<float>& mitres) {
    const std::size_t n = outline.size();
    normals.resize(n);
    mitres.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 in = glm::normalize(outline[i] - outline[(i + n - 1) % n]);
        const Vector2 out = glm::normalize(outline[(i + 1) % n] - outline[i]);
        const Vector2 edgeIn(in.y, -in.x), edgeOut(out.y, -out.x);
        const Vector2 sum = edgeIn + edgeOut;
        normals[i] = glm::length(sum) > 1e-6f ? glm::normalize(sum) : edgeOut;
        mitres[i] = 1 / std::max(glm::dot(normals[i], edgeOut), 0.6f);
    }
}

}  // namespace

float Extrusion::SignedArea2(const std::vector<Vector2>& polygon) {
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return area;
}

std::vector<std::uint32_t> Extrusion::Triangulate(const std::vector<Vector2>& polygon) {
    std::vector<std::uint32_t> left(polygon.size());
    for (std::uint32_t i = 0; i < left.size(); ++i) left[i] = i;
    std::vector<std::uint32_t> triangles;
    while (left.size() > 3) {
        const std::size_t n = left.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            const std::uint32_t ia = left[(i + n - 1) % n], ib = left[i], ic = left[(i + 1) % n];
            const Vector2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
            if (Cross(b - a, c - b) <= 0) continue;  // a reflex corner is no ear
            const bool empty = std::none_of(left.begin(), left.end(), [&](std::uint32_t j) {
                return j != ia && j != ib && j != ic && InsideTriangle(polygon[j], a, b, c);
            });
            if (!empty) continue;
            triangles.insert(triangles.end(), {ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // A polygon that is not simple (or has collinear runs) may have no clean ear left:
        // cut the flattest corner so the rest still closes.
        if (!clipped) {
            triangles.insert(triangles.end(), {left[n - 1], left[0], left[1]});
            left.erase(left.begin());
        }
    }
    if (left.size() == 3) triangles.insert(triangles.end(), {left[0], left[1], left[2]});
    return triangles;
}

MeshBuilder Extrusion::Bevelled(std::vector<Vector2> outline, float halfThickness, float bevel, int bevelSteps) {
    if (SignedArea2(outline) < 0) std::reverse(outline.begin(), outline.end());
    std::vector<Vector2> normals;
    std::vector<float> mitres;
    CornerNormals(outline, normals, mitres);
    const auto n = static_cast<std::uint32_t>(outline.size());

    // Rings round the rim, from the back face's edge (z < 0) over the side to the front's:
    // along a quarter circle on each side, at angle 0 on the side wall.
    MeshBuilder mesh;
    std::vector<std::pair<float, float>> rings;  // (angle from the side wall, signed side)
    for (int k = bevelSteps; k >= 0; --k) rings.emplace_back(static_cast<float>(k) / bevelSteps, -1.0f);
    for (int k = 0; k <= bevelSteps; ++k) rings.emplace_back(static_cast<float>(k) / bevelSteps, 1.0f);
    for (const auto& [fraction, side] : rings) {
        const float angle = fraction * std::numbers::pi_v<float> / 2;
        const float inset = bevel * (1 - std::cos(angle));
        const float z = side * (halfThickness - bevel + bevel * std::sin(angle));
        for (std::uint32_t i = 0; i < n; ++i) {
            const Vector2 p = outline[i] - normals[i] * (inset * mitres[i]);
            const Vector3 normal(normals[i].x * std::cos(angle), normals[i].y * std::cos(angle),
                                 side * std::sin(angle));
            mesh.AddVertex({p.x, p.y, z}, glm::normalize(normal), {p.x, p.y});
        }
    }
    // Between rings r and r + 1 (back to front). Seen from outside with the outline running
    // counter-clockwise (seen from +z), a step forward along the outline and a step toward +z.
    for (std::uint32_t r = 0; r + 1 < rings.size(); ++r) {
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::uint32_t j = (i + 1) % n;
            mesh.AddQuad(r * n + i, r * n + j, (r + 1) * n + j, (r + 1) * n + i);
        }
    }
    // The flat faces, on the innermost rings (their normals there are already +z and -z).
    std::vector<Vector2> face(n);
    const std::uint32_t front = static_cast<std::uint32_t>(rings.size() - 1) * n;
    for (std::uint32_t i = 0; i < n; ++i) face[i] = Vector2(mesh.positions[front + i]);
    const std::vector<std::uint32_t> caps = Triangulate(face);
    for (std::size_t t = 0; t + 2 < caps.size(); t += 3) {
        // A counter-clockwise triangle faces +z: the front face as it is, the back one turned
        // round.
        mesh.AddTriangle(caps[t], caps[t + 2], caps[t + 1]);
        mesh.AddTriangle(front + caps[t], front + caps[t + 1], front + caps[t + 2]);
    }
    return mesh;
}
