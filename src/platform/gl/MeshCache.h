// GPU copies of meshes, uploaded on first use and again when a mesh changes; copies of
// meshes no frame has drawn for a while are freed.
#pragma once

#include <GLES3/gl3.h>
#include <cstdint>
#include <unordered_map>

namespace platform {
class Mesh;
}

namespace platform::gl {

class MeshCache {
public:
    struct GpuMesh {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
        std::uint64_t version = 0;
        long lastUsedFrame = 0;
    };

    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // Ready to draw with glDrawElements (GL_UNSIGNED_INT); the vertex array is bound.
    const GpuMesh& Bind(const Mesh& mesh, long frame);
    // Frees copies unused since `frame - keepFrames`.
    void Evict(long frame, long keepFrames);

private:
    static void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Free(GpuMesh& gpu);

    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
};

}  // namespace platform::gl
