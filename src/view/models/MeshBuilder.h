// Geometry being put together for a mesh: vertices with normals and texture coordinates, and
// triangles wound clockwise seen from the front, as the platform's meshes are. The piece,
// tile and frame makers add their surfaces here, merge parts, and make one mesh at the end.
#pragma once

#include "platform/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Mesh;
}

class MeshBuilder {
public:
    // The index the next vertex gets.
    std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(positions.size()); }
    std::size_t TriangleCount() const { return triangles.size() / 3; }

    std::uint32_t AddVertex(platform::Vector3 position, platform::Vector3 normal, platform::Vector2 uv = {0, 0});
    // One triangle, clockwise seen from its front.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Two triangles a-b-c and a-c-d, the corners clockwise seen from the front.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // A flat face through four corners (clockwise seen from the front) with its own normal.
    void AddFlatQuad(platform::Vector3 a, platform::Vector3 b, platform::Vector3 c, platform::Vector3 d);
    // Two triangles over four corners given round the quad in either direction, wound so that
    // they face the way the corners' normals point.
    void AddQuadFacingNormals(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    // Another part, moved by `transform` (normals follow its rotation and scale).
    void Append(const MeshBuilder& part, const platform::Matrix4x4& transform = platform::Matrix4x4(1.0f));

    // The lowest and highest corner of everything added.
    platform::Vector3 Min() const;
    platform::Vector3 Max() const;

    std::shared_ptr<platform::Mesh> ToMesh(const std::string& name) const;

    std::vector<platform::Vector3> positions;
    std::vector<platform::Vector3> normals;
    std::vector<platform::Vector2> uvs;
    std::vector<std::uint32_t> triangles;
};
