#include "view/models/BoardShapes.h"

#include <array>
#include <cmath>
#include <numbers>

using platform::Vector2;
using platform::Vector3;

namespace {

constexpr Vector3 kUp{0, 1, 0};

// A flat face of four corners with texture coordinates from x and z.
void PlanarQuad(MeshBuilder& mesh, std::array<Vector3, 4> corners, Vector3 normal, Vector2 (*uv)(Vector3)) {
    const std::uint32_t first = mesh.VertexCount();
    for (const Vector3& c : corners) mesh.AddVertex(c, normal, uv(c));
    mesh.AddQuadFacingNormals(first, first + 1, first + 2, first + 3);
}

Vector2 TileUv(Vector3 p) { return {p.x + 0.5f, p.z + 0.5f}; }

}  // namespace

MeshBuilder BoardShapes::Tile(float bevel, float drop, float depth) {
    MeshBuilder mesh;
    const float h = 0.5f, in = 0.5f - bevel;
    PlanarQuad(mesh, {Vector3(-in, 0, -in), Vector3(-in, 0, in), Vector3(in, 0, in), Vector3(in, 0, -in)}, kUp, TileUv);
    // Each side: the bevel from the top's edge down to the tile's edge, then the side wall.
    const std::array<Vector2, 4> outward = {Vector2(-1, 0), Vector2(0, 1), Vector2(1, 0), Vector2(0, -1)};
    for (const Vector2 o : outward) {
        const Vector2 along(-o.y, o.x);
        auto at = [&](float out, float side, float y) {
            return Vector3(o.x * out + along.x * side, y, o.y * out + along.y * side);
        };
        const Vector3 bevelNormal = glm::normalize(Vector3(o.x * drop, bevel, o.y * drop));
        PlanarQuad(mesh, {at(in, -in, 0), at(in, in, 0), at(h, h, -drop), at(h, -h, -drop)}, bevelNormal, TileUv);
        PlanarQuad(mesh, {at(h, -h, -drop), at(h, h, -drop), at(h, h, -depth), at(h, -h, -depth)}, Vector3(o.x, 0, o.y),
                   TileUv);
    }
    return mesh;
}

MeshBuilder BoardShapes::Frame(float width, float height, float bottom) {
    // The band's cross-section from the inside out: (distance out from the squares' edge,
    // height, and the normal there across the band and up). A repeated point is a crease.
    struct Section {
        float out, y;
        Vector2 normal;
    };
    std::vector<Section> section = {{0, -0.01f, {-1, 0}}, {0, height, {-1, 0}}, {0, height, {0, 1}}};
    const float round = std::min(0.08f, width / 4);
    section.push_back({width - round, height, {0, 1}});
    constexpr int kRoundSteps = 4;
    for (int i = 1; i <= kRoundSteps; ++i) {
        const float a = std::numbers::pi_v<float> / 2 * i / kRoundSteps;
        section.push_back(
            {width - round + round * std::sin(a), height - round + round * std::cos(a), {std::sin(a), std::cos(a)}});
    }
    section.push_back({width, bottom, {1, 0}});

    const float half = 4 + width;
    auto uv = [half](Vector3 p) { return Vector2((p.x - 3.5f + half) / (2 * half), (p.z - 3.5f + half) / (2 * half)); };
    // The squares' corners, counter-clockwise seen from above, and each side's outward normal.
    const std::array<Vector2, 4> corners = {Vector2(-0.5f, -0.5f), Vector2(7.5f, -0.5f), Vector2(7.5f, 7.5f),
                                            Vector2(-0.5f, 7.5f)};
    const std::array<Vector2, 4> outward = {Vector2(0, -1), Vector2(1, 0), Vector2(0, 1), Vector2(-1, 0)};
    MeshBuilder mesh;
    for (std::size_t side = 0; side < 4; ++side) {
        const Vector2 n = outward[side];
        const Vector2 before = outward[(side + 3) % 4], after = outward[(side + 1) % 4];
        const std::uint32_t first = mesh.VertexCount();
        for (const Section& s : section) {
            // Both ends of the side on the mitre lines through the corners.
            const Vector2 a = corners[side] + (n + before) * s.out;
            const Vector2 b = corners[(side + 1) % 4] + (n + after) * s.out;
            const Vector3 normal = glm::normalize(Vector3(n.x * s.normal.x, s.normal.y, n.y * s.normal.x));
            mesh.AddVertex({a.x, s.y, a.y}, normal, uv({a.x, s.y, a.y}));
            mesh.AddVertex({b.x, s.y, b.y}, normal, uv({b.x, s.y, b.y}));
        }
        for (std::uint32_t i = 0; i + 1 < section.size(); ++i) {
            // A crease joins a point to its own copy: nothing to fill.
            if (section[i].out == section[i + 1].out && section[i].y == section[i + 1].y) continue;
            const std::uint32_t a = first + 2 * i;
            mesh.AddQuadFacingNormals(a, a + 1, a + 3, a + 2);
        }
    }
    return mesh;
}

MeshBuilder BoardShapes::Disc(float radius, int segments) {
    MeshBuilder mesh;
    const std::uint32_t centre = mesh.AddVertex({0, 0, 0}, kUp, {0.5f, 0.5f});
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * i / segments;
        const float c = std::cos(a), s = std::sin(a);
        mesh.AddVertex({radius * c, 0, radius * s}, kUp, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
        const std::uint32_t a = centre + 1 + i, b = centre + 1 + (i + 1) % static_cast<std::uint32_t>(segments);
        // Clockwise seen from above in a left-handed world: the angle runs from +x to +z.
        mesh.AddTriangle(centre, b, a);
    }
    return mesh;
}

MeshBuilder BoardShapes::FlatSquare() {
    MeshBuilder mesh;
    PlanarQuad(mesh,
               {Vector3(-0.5f, 0, -0.5f), Vector3(-0.5f, 0, 0.5f), Vector3(0.5f, 0, 0.5f), Vector3(0.5f, 0, -0.5f)},
               kUp, TileUv);
    return mesh;
}
