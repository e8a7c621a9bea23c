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
#include "platform/render/FrameRecord.h"

namespace platform::gl {

// Savings for surfaces where drawing is the costly part (a browser, whose page may be drawn
// by the processor).
struct DrawingEconomy {
    // A frame the same as the one before is not drawn again: the surface keeps showing it (a
    // browser canvas does, until it is drawn to).
    bool skipUnchangedFrames = false;
    // Only frames with lit meshes (a 3D scene) are multisampled; flat frames of pictures,
    // panels and text lose nothing without it.
    bool multisampleOnlyLitFrames = false;
};

class GlRenderer : public Renderer {
public:
    // Needs the surface's context current; throws std::runtime_error when a built-in shader
    // does not compile.
    explicit GlRenderer(GlSurface& surface, DrawingEconomy economy = {});

    void Render(const DrawList& frame) override;
    Picture ReadPixels() override;

private:
    GlSurface& surface_;
    DrawingEconomy economy_;
    FrameRecord drawn_;  // the frame drawn last, when unchanged frames are skipped
    RenderTarget target_;
    MeshCache meshes_;
    TextureCache textures_;
    GlyphAtlas glyphs_;
    WorldRenderer world_;
    UiRenderer ui_;
    long frame_ = 0;
};

}  // namespace platform::gl
