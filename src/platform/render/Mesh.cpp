// Mesh data and the built-in shapes. Front faces wind clockwise seen from the front.
#include "platform/render/Mesh.h"

#include "platform/render/detail/ResourceId.h"

#include <stdexcept>
#include <string>

namespace platform {

// Holds a mesh's vertex data and builds the quad and cube through the same public setters.
// Vertices come first, because normals, texture coordinates and triangles are checked against
// their count. Between calls, the normals and texture coordinates are either empty or one per
// vertex, and each triangle index names an existing vertex. Changing this data raises version_, so
// a copy kept under id_ can be recognised as stale.
Mesh::Mesh() : id_(NextResourceId()) {}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    // With an unchanged count the old normals and texture coordinates stay, which suits moving
    // vertices in place; the normals still describe the old shape until they are set or
    // recalculated.
    if (normals_.size() != vertices_.size()) normals_.clear();
    if (uv_.size() != vertices_.size()) uv_.clear();
    // One index out of range drops the whole list: going from 4 vertices to 3 clears a quad's
    // triangles because they use index 3.
    for (std::uint32_t index : triangles_)
        if (index >= vertices_.size()) {
            triangles_.clear();
            break;
        }
    RecalculateBounds();
    ++version_;
}

namespace {
void RequireOnePerVertex(const std::string& mesh, const char* what, std::size_t count, std::size_t vertices) {
    if (count != vertices)
        throw std::invalid_argument("mesh '" + mesh + "': " + std::to_string(count) + " " + what + " for " +
                                    std::to_string(vertices) + " vertices");
}
}  // namespace

void Mesh::SetNormals(std::vector<Vector3> normals) {
    // Checked before anything is assigned, so a throw leaves the mesh as it was.
    RequireOnePerVertex(name, "normals", normals.size(), vertices_.size());
    normals_ = std::move(normals);
    ++version_;
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
    RequireOnePerVertex(name, "texture coordinates", uv.size(), vertices_.size());
    uv_ = std::move(uv);
    ++version_;
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    if (triangles.size() % 3 != 0)
        throw std::invalid_argument("mesh '" + name + "': " + std::to_string(triangles.size()) +
                                    " triangle indices is not a multiple of 3");
    // All indices are checked before the list is taken over, so a bad one leaves the old triangles
    // in place.
    for (std::size_t i = 0; i < triangles.size(); ++i)
        if (triangles[i] >= vertices_.size())
            throw std::invalid_argument("mesh '" + name + "': triangle index " + std::to_string(i) + " is " +
                                        std::to_string(triangles[i]) + ", but there are " +
                                        std::to_string(vertices_.size()) + " vertices");
    triangles_ = std::move(triangles);
    ++version_;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    triangles_.clear();
    bounds_ = {};
    ++version_;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices_.size(), Vector3(0));
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        std::uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // Clockwise winding in a left-handed world: (b - a) x (c - a) points out of the front.
        Vector3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        // The cross product's length is twice the triangle's area, so larger triangles weigh more
        // in a shared vertex's normal.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // Vertices that no triangle uses, or only triangles without area, sum to zero; normalizing
    // that would give NaN, so they point up.
    for (Vector3& n : normals) n = glm::length(n) > 0 ? glm::normalize(n) : Vector3(0, 1, 0);
    normals_ = std::move(normals);
    ++version_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex keeps the box from stretching to the origin.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

namespace {
// One square face of side 1 around `normal` * 0.5, seen from outside with `up` pointing up.
void AddFace(Vector3 normal, Vector3 up, std::vector<Vector3>& v, std::vector<Vector3>& n, std::vector<Vector2>& uv,
             std::vector<std::uint32_t>& tri, float offset) {
    // Half the face's width, towards the viewer's right: normal (0, 0, -1) with up (0, 1, 0) gives
    // (0.5, 0, 0).
    Vector3 right = glm::cross(up, -normal) * 0.5f;
    Vector3 u = up * 0.5f;
    // An offset of 0 puts the face through the origin, as for the quad; 0.5 puts it on the unit
    // cube's surface.
    Vector3 c = normal * offset;
    // Taken before the new vertices go in. The cube's second face has base 4, so its indices are
    // 4, 6, 5 and 6, 7, 5.
    auto base = static_cast<std::uint32_t>(v.size());
    v.insert(v.end(), {c - right - u, c + right - u, c - right + u, c + right + u});
    n.insert(n.end(), 4, normal);
    uv.insert(uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    // bottom-left, top-left, bottom-right; top-left, top-right, bottom-right
    tri.insert(tri.end(), {base, base + 2, base + 1, base + 2, base + 3, base + 1});
}

// Faces share no vertices, so the cube has 24 instead of 8; this gives each face its own flat
// normal and the full texture.
std::shared_ptr<Mesh> Build(const char* name, std::initializer_list<std::pair<Vector3, Vector3>> faces, float offset) {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> tri;
    for (const auto& [normal, up] : faces) AddFace(normal, up, v, n, uv, tri, offset);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    // Must come before the other setters, which would throw against an empty vertex list.
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(tri));
    return mesh;
}
}  // namespace

std::shared_ptr<Mesh> Mesh::Quad() {
    // One shared mesh with one id; editing it changes every object that uses it. Its front faces
    // -z, towards a viewer looking along +z.
    static const std::shared_ptr<Mesh> quad = Build("Quad", {{{0, 0, -1}, {0, 1, 0}}}, 0);
    return quad;
}

std::shared_ptr<Mesh> Mesh::Cube() {
    static const std::shared_ptr<Mesh> cube = Build("Cube",
                                                    {{{0, 0, -1}, {0, 1, 0}},
                                                     {{0, 0, 1}, {0, 1, 0}},
                                                     {{-1, 0, 0}, {0, 1, 0}},
                                                     {{1, 0, 0}, {0, 1, 0}},
                                                     {{0, 1, 0}, {0, 0, 1}},
                                                     {{0, -1, 0}, {0, 0, -1}}},
                                                    0.5f);
    return cube;
}

}  // namespace platform
