/*
 * Computes an arrow's outline from its direction and the perpendicular to it, and stores it as
 * seven points joined by five triangles.
 */
#include "view/ArrowMesh.h"

#include "platform/render/Mesh.h"

#include <cstdint>
#include <vector>

using platform::Vector2;
using platform::Vector3;

std::shared_ptr<platform::Mesh> ArrowMesh::CreateArrowMesh(std::shared_ptr<platform::Mesh> mesh, Vector2 start,
                                                           Vector2 end, float lineWidth, float headSize,
                                                           bool flatHead) {
    if (!mesh) mesh = std::make_shared<platform::Mesh>();
    const Vector2 along = end - start;
    const float length = glm::length(along);
    // A zero-length arrow has no direction: every point falls on the start.
    const Vector2 d = length > 0 ? along / length : Vector2(0);
    const Vector2 p(d.y, -d.x);  // (d, 0) x (0, 0, 1)
    const float w = lineWidth;
    // For lineWidth 0.2 and headSize 0.15 the head is 0.55 long, and a pointed head's back corners
    // lie 0.1925 behind its base.
    const float headLength = 2 * w + headSize;
    const float sweep = flatHead ? 0.0f : 0.35f;
    const Vector2 base = end - headLength * d;
    const Vector2 back = base - sweep * headLength * d;
    const Vector2 shaft = p * (w / 2), head = p * (headLength / 2);
    const Vector2 points[] = {start - shaft, start + shaft, base - shaft, base + shaft, end, back - head, back + head};
    std::vector<Vector3> vertices;
    for (const Vector2 v : points) vertices.emplace_back(v.x, v.y, 0);
    mesh->Clear();
    mesh->SetVertices(std::move(vertices));
    // Points 0 and 1 are the shaft's start, 2 and 3 its end, 4 the tip, 5 and 6 the back corners.
    // The first two triangles are the shaft. All five wind clockwise with x right and y up, so a
    // new one should too.
    mesh->SetTriangles({0, 2, 1, 1, 2, 3, 2, 5, 4, 2, 4, 3, 3, 4, 6});
    mesh->RecalculateBounds();
    return mesh;
}
