// Interleaved position, normal and uv per vertex; missing normals or uvs upload as zeros.
#include "platform/gl/MeshCache.h"

#include "platform/gl/BuiltinShaders.h"
#include "platform/gl/EvictUnused.h"
#include "platform/gl/VertexAttribute.h"
#include "platform/render/Mesh.h"

#include <cstddef>
#include <vector>

namespace platform::gl {
namespace {

// Keeps one set of GL buffers per mesh id, filled the first time Bind sees the mesh and refilled
// when its version differs from the one last uploaded. Bind stamps the entry with the frame
// number, and Evict goes by those stamps. Uploading, binding and freeing, the destructor included,
// need the GL context current. The fields here are packed floats, 32 bytes a vertex, and Upload
// hands their offsets to GL.
struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
};

}  // namespace

MeshCache::~MeshCache() {
    for (auto& entry : meshes_) Free(entry.second);
}

// The returned reference points into meshes_, so it lasts only until the entry is evicted.
const MeshCache::GpuMesh& MeshCache::Bind(const Mesh& mesh, long frame) {
    auto [it, isNew] = meshes_.try_emplace(mesh.id());
    GpuMesh& gpu = it->second;
    // A fresh entry starts at version 0, which the mesh may share, so newness is tested as well.
    if (isNew || gpu.version != mesh.version()) Upload(mesh, gpu);
    gpu.lastUsedFrame = frame;
    glBindVertexArray(gpu.vertexArray);
    return gpu;
}

void MeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    if (gpu.vertexArray == 0) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        glBindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        // The vertex array remembers this binding, so a draw needs only the vertex array bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(Vertex));
        FloatAttribute(shaders::kPosition, 3, stride, offsetof(Vertex, position));
        FloatAttribute(shaders::kNormal, 3, stride, offsetof(Vertex, normal));
        FloatAttribute(shaders::kUv, 2, stride, offsetof(Vertex, uv));
    }
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uvs = mesh.uv();
    std::vector<Vertex> vertices(positions.size(), Vertex{});
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Vertex& v = vertices[i];
        v.position[0] = positions[i].x;
        v.position[1] = positions[i].y;
        v.position[2] = positions[i].z;
        if (i < normals.size()) {
            v.normal[0] = normals[i].x;
            v.normal[1] = normals[i].y;
            v.normal[2] = normals[i].z;
        }
        if (i < uvs.size()) {
            v.uv[0] = uvs[i].x;
            v.uv[1] = uvs[i].y;
        }
    }
    // Needed on a re-upload too: the index data below goes to whichever index buffer the bound
    // vertex array holds.
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    const auto& triangles = mesh.triangles();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(std::uint32_t)),
                 triangles.data(), GL_STATIC_DRAW);
    gpu.indexCount = static_cast<GLsizei>(triangles.size());
    gpu.version = mesh.version();
}

void MeshCache::Evict(long frame, long keepFrames) { EvictUnused(meshes_, frame, keepFrames, Free); }

// Leaves the deleted names in the entry, so it must not be bound afterwards.
void MeshCache::Free(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
}

}  // namespace platform::gl
