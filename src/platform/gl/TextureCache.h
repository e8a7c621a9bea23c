// GPU copies of textures, uploaded on first use and again when a texture changes; copies
// no frame has used for a while are freed. A missing texture draws as plain white.
#pragma once

#include <GLES3/gl3.h>
#include <cstdint>
#include <unordered_map>

namespace platform {
class Texture;
}

namespace platform::gl {

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The GL texture for `texture` (the white one for nullptr).
    GLuint Get(const Texture* texture, long frame);
    void Evict(long frame, long keepFrames);

private:
    struct GpuTexture {
        GLuint name = 0;
        std::uint64_t version = 0;
        long lastUsedFrame = 0;
    };

    GLuint white_ = 0;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
};

// An RGBA8 texture object with clamped edges; `smooth` picks bilinear filtering.
GLuint MakeTexture(int width, int height, const void* rgba, bool smooth);

}  // namespace platform::gl
