// Triangle meshes as CPU data: the built-in quad and cube, or built from vertex and triangle
// lists. Every change bumps version(), so a renderer knows when to upload again.
#pragma once

#include "platform/Bounds.h"
#include "platform/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Mesh {
public:
    Mesh();
    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    // Three indices per triangle, clockwise seen from the front (left-handed).
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }
    const Bounds& bounds() const { return bounds_; }

    // Setting vertices keeps the other lists only if they still fit; indices must point at
    // vertices (a bad index throws std::invalid_argument naming it).
    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    void SetUVs(std::vector<Vector2> uv);
    void SetTriangles(std::vector<std::uint32_t> triangles);
    void Clear();
    // Smooth normals from the triangles.
    void RecalculateNormals();
    void RecalculateBounds();

    // A number no other mesh has, and a counter of changes.
    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }

    // Shared built-ins: a 1x1 quad in the x-y plane facing -z, and a unit cube, both centred.
    static std::shared_ptr<Mesh> Quad();
    static std::shared_ptr<Mesh> Cube();

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<std::uint32_t> triangles_;
    Bounds bounds_;
    std::uint64_t id_;
    std::uint64_t version_ = 0;
};

}  // namespace platform
