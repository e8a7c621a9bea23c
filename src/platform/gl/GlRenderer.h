// The OpenGL ES 3.0 renderer: draws a frame's camera passes, then its UI, into a render
// target, and shows it on the surface.
#pragma once

#include "platform/Backend.h"
#include "platform/gl/GlSurface.h"
#include "platform/gl/GlyphAtlas.h"
#include "platform/gl/MeshCache.h"
#include "platform/gl/RenderTarget.h"
#include "platform/gl/TextureCache.h"
#include "platform/gl/UiRenderer.h"
#include "platform/gl/WorldRenderer.h"

namespace platform::gl {

class GlRenderer : public Renderer {
public:
    // Needs the surface's context current; throws std::runtime_error when a built-in shader
    // does not compile.
    explicit GlRenderer(GlSurface& surface);

    void Render(const DrawList& frame) override;
    Picture ReadPixels() override;

private:
    GlSurface& surface_;
    RenderTarget target_;
    MeshCache meshes_;
    TextureCache textures_;
    GlyphAtlas glyphs_;
    WorldRenderer world_;
    UiRenderer ui_;
    long frame_ = 0;
};

}  // namespace platform::gl
