/*
 * Gathers vertices in parallel arrays, with triangles as index triples into them. Whatever adds a
 * vertex here pushes to positions, normals and uvs alike, so one index serves all three; code that
 * changes the public arrays directly must keep their lengths equal. The mesh is made from the
 * arrays once the surfaces are in.
 */
#include "view/models/MeshBuilder.h"

#include "platform/render/Mesh.h"

#include <algorithm>

using platform::Vector2;
using platform::Vector3;

std::uint32_t MeshBuilder::AddVertex(Vector3 position, Vector3 normal, Vector2 uv) {
    positions.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    return VertexCount() - 1;
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    triangles.insert(triangles.end(), {a, b, c});
}

void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshBuilder::AddFlatQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    // Clockwise seen from the front in a left-handed world: (b - a) x (c - a) points out.
    const Vector3 normal = glm::normalize(glm::cross(b - a, c - a));
    // The face gets four vertices of its own, so its flat normal is not shared with neighbours.
    // The normal comes from a, b and c alone, so d should lie in their plane.
    const std::uint32_t first = AddVertex(a, normal, {0, 0});
    AddVertex(b, normal, {0, 1});
    AddVertex(c, normal, {1, 1});
    AddVertex(d, normal, {1, 0});
    AddQuad(first, first + 1, first + 2, first + 3);
}

void MeshBuilder::AddQuadFacingNormals(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // The sum points to the quad's front for the given order, even if one of its triangles has no
    // area.
    const Vector3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]) +
                         glm::cross(positions[c] - positions[a], positions[d] - positions[a]);
    const Vector3 wanted = normals[a] + normals[b] + normals[c] + normals[d];
    if (glm::dot(face, wanted) >= 0) {
        AddQuad(a, b, c, d);
    } else {
        // Swapping b and d reverses both triangles but keeps the cut along a-c.
        AddQuad(a, d, c, b);
    }
}

void MeshBuilder::Append(const MeshBuilder& part, const platform::Matrix4x4& transform) {
    // Taken before any vertex is pushed: with 40 vertices here, the part's index 3 becomes 43.
    const std::uint32_t offset = VertexCount();
    const glm::mat3 linear(transform);
    // The inverse transpose keeps normals square to the surface under uneven scale: with z scaled
    // by 0.6, a normal's z is divided by 0.6, then normalised. The transform must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    // A mirroring transform turns the winding round; the triangles are flipped back.
    const bool mirrored = glm::determinant(linear) < 0;
    for (std::size_t i = 0; i < part.positions.size(); ++i) {
        positions.push_back(Vector3(transform * platform::Vector4(part.positions[i], 1)));
        normals.push_back(glm::normalize(normalMatrix * part.normals[i]));
        uvs.push_back(part.uvs[i]);
    }
    for (std::size_t i = 0; i + 2 < part.triangles.size(); i += 3) {
        const std::uint32_t a = part.triangles[i] + offset, b = part.triangles[i + 1] + offset,
                            c = part.triangles[i + 2] + offset;
        if (mirrored) {
            AddTriangle(a, c, b);
        } else {
            AddTriangle(a, b, c);
        }
    }
}

Vector3 MeshBuilder::Min() const {
    Vector3 lo(0);
    // Starting from the first position keeps the origin out of the result, unless there are no
    // vertices.
    for (std::size_t i = 0; i < positions.size(); ++i) lo = i == 0 ? positions[i] : glm::min(lo, positions[i]);
    return lo;
}

Vector3 MeshBuilder::Max() const {
    Vector3 hi(0);
    for (std::size_t i = 0; i < positions.size(); ++i) hi = i == 0 ? positions[i] : glm::max(hi, positions[i]);
    return hi;
}

std::shared_ptr<platform::Mesh> MeshBuilder::ToMesh(const std::string& name) const {
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->name = name;
    mesh->SetVertices(positions);
    mesh->SetNormals(normals);
    mesh->SetUVs(uvs);
    mesh->SetTriangles(triangles);
    mesh->RecalculateBounds();
    return mesh;
}
