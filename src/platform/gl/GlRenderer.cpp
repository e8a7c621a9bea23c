// One frame: clear, camera passes by depth, UI on top, then show it.
#include "platform/gl/GlRenderer.h"

#include "platform/render/DrawList.h"

namespace platform::gl {
namespace {

// GPU copies unused for this many frames are freed (checked once a second at 60 fps).
constexpr long kKeepFrames = 600;
constexpr long kEvictEvery = 60;

// Stops at the first lit draw; a frame without cameras counts as unlit.
bool DrawsLitMeshes(const DrawList& frame) {
    for (const CameraPass& pass : frame.cameras)
        for (const MeshDraw& draw : pass.draws)
            if (draw.lit) return true;
    return false;
}

}  // namespace

GlRenderer::GlRenderer(GlSurface& surface, DrawingEconomy economy)
    : surface_(surface), economy_(economy), world_(meshes_, textures_), ui_(textures_, glyphs_) {}

// Draws into target_ and copies the result to the surface at the end. A skipped frame still
// advances the frame number that dates the caches' entries.
void GlRenderer::Render(const DrawList& frame) {
    ++frame_;
    // A size of zero or less in the draw list means the surface's own size.
    const int width = frame.screenWidth > 0 ? frame.screenWidth : surface_.FramebufferWidth();
    const int height = frame.screenHeight > 0 ? frame.screenHeight : surface_.FramebufferHeight();
    const bool sameSize = width == target_.width() && height == target_.height();
    if (economy_.skipUnchangedFrames && !drawn_.Changed(frame) && sameSize) return;
    // Trimming may delete the glyph textures, so it has to happen before the UI looks up any glyph
    // for this frame.
    glyphs_.Trim();
    target_.Bind(width, height, !economy_.multisampleOnlyLitFrames || DrawsLitMeshes(frame));

    glViewport(0, 0, target_.width(), target_.height());
    // glClear obeys the scissor box and the depth mask, so state left by the previous frame would
    // leave parts uncleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, frame.clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    for (const CameraPass& pass : frame.cameras) world_.Draw(pass, frame_);
    ui_.Draw(frame.ui, target_.width(), target_.height(), frame_);

    target_.BlitToDefault();
    surface_.SwapBuffers();

    // With these constants, an entry last used at frame 1 survives the check at 600 (age 599) and
    // goes at 660 (age 659).
    if (frame_ % kEvictEvery == 0) {
        meshes_.Evict(frame_, kKeepFrames);
        textures_.Evict(frame_, kKeepFrames);
    }
}

// Reads the render target rather than the window, so the picture does not depend on what the swap
// left in the back buffer.
Picture GlRenderer::ReadPixels() { return target_.Read(); }

}  // namespace platform::gl
