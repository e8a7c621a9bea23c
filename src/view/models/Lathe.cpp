/*
 * Sweeps each run of the profile round the y axis into rings of vertices, then joins neighbouring
 * rings with triangles. Every run gets its own normals and vertices, so the light can break where
 * two runs meet. The triangle indices rely on the vertices being laid ring by ring, `segments` to
 * a ring.
 */
#include "view/models/Lathe.h"

#include <cmath>
#include <numbers>

using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kOnAxis = 1e-5f;

// The outward normal of the profile at each point: the tangent turned a quarter to the
// outside (the profile runs up the outside of the piece).
std::vector<Vector2> ProfileNormals(const std::vector<Vector2>& run) {
    std::vector<Vector2> normals(run.size());
    for (std::size_t i = 0; i < run.size(); ++i) {
        // The end points have one neighbour, so their tangent runs from or to the point itself.
        const Vector2 before = run[i == 0 ? 0 : i - 1];
        const Vector2 after = run[i + 1 == run.size() ? i : i + 1];
        const Vector2 tangent = after - before;
        // A tangent straight up, (0, 1), gives (1, 0), away from the axis. It must not be zero, so
        // a run needs distinct neighbouring points.
        normals[i] = glm::normalize(Vector2(tangent.y, -tangent.x));
    }
    return normals;
}

}  // namespace

MeshBuilder Lathe::Turn(const ProfileCurve& profile, int segments, float step) {
    MeshBuilder mesh;
    const auto n = static_cast<std::uint32_t>(segments);
    for (const std::vector<Vector2>& run : profile.SampleRuns(step)) {
        const std::vector<Vector2> normals = ProfileNormals(run);
        const std::uint32_t first = mesh.VertexCount();
        for (std::size_t i = 0; i < run.size(); ++i) {
            for (std::uint32_t k = 0; k < n; ++k) {
                const float angle = 2 * std::numbers::pi_v<float> * k / n;
                const float c = std::cos(angle), s = std::sin(angle);
                mesh.AddVertex({run[i].x * c, run[i].y, run[i].x * s},
                               {normals[i].x * c, normals[i].y, normals[i].x * s},
                               {static_cast<float>(k) / n, run[i].y});
            }
        }
        for (std::uint32_t i = 0; i + 1 < run.size(); ++i) {
            const bool lowOnAxis = std::abs(run[i].x) < kOnAxis, highOnAxis = std::abs(run[i + 1].x) < kOnAxis;
            for (std::uint32_t k = 0; k < n; ++k) {
                const std::uint32_t a = first + i * n + k, b = first + (i + 1) * n + k;
                // The remainder closes the ring: with 8 segments, column 7 joins column 0.
                const std::uint32_t c = first + (i + 1) * n + (k + 1) % n, d = first + i * n + (k + 1) % n;
                // Next to the axis one of the two triangles has no area.
                if (!highOnAxis) mesh.AddTriangle(a, b, c);
                if (!lowOnAxis) mesh.AddTriangle(a, c, d);
            }
        }
    }
    return mesh;
}
