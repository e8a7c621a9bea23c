// Texture uploads. Texture rows run from the bottom, as GL's texture coordinates do.
#include "platform/gl/TextureCache.h"

#include "platform/gl/EvictUnused.h"
#include "platform/render/Texture.h"

namespace platform::gl {

// Uploads textures and keeps one GL copy per texture id, remade when its version changes.
// MakeTexture does each upload, including the 1x1 white texture that stands in for a missing one,
// and leaves the new texture bound on the active unit. No mipmaps are made, so the minifying
// filter must be one that needs none.
GLuint MakeTexture(int width, int height, const void* rgba, bool smooth) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

TextureCache::TextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = MakeTexture(1, 1, white, false);
}

TextureCache::~TextureCache() {
    for (auto& entry : textures_) glDeleteTextures(1, &entry.second.name);
    glDeleteTextures(1, &white_);
}

GLuint TextureCache::Get(const Texture* texture, long frame) {
    // A texture with no pixels is treated like a missing one.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return white_;
    auto [it, isNew] = textures_.try_emplace(texture->id());
    GpuTexture& gpu = it->second;
    if (isNew || gpu.version != texture->version()) {
        // The texture is remade whole, so a new size or filter is taken up too. For a new entry
        // the name is 0, which GL ignores.
        glDeleteTextures(1, &gpu.name);
        gpu.name = MakeTexture(texture->width(), texture->height(), texture->pixels().data(),
                               texture->filterMode == FilterMode::Bilinear);
        gpu.version = texture->version();
    }
    gpu.lastUsedFrame = frame;
    return gpu.name;
}

void TextureCache::Evict(long frame, long keepFrames) {
    // The white texture is outside the map, so it is never evicted.
    EvictUnused(textures_, frame, keepFrames, [](GpuTexture& gpu) { glDeleteTextures(1, &gpu.name); });
}

}  // namespace platform::gl
