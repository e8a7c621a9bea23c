// The objects of a lost context are gone with it: the old renderer is let go (deleting them
// does nothing) before the new one makes its own.
#include "RestorableRenderer.h"

namespace platform::web {

RestorableRenderer::RestorableRenderer(CanvasWindow& canvas, gl::DrawingEconomy economy)
    : canvas_(canvas), economy_(economy), renderer_(std::make_unique<gl::GlRenderer>(canvas, economy)),
      madeForContext_(canvas.contextGeneration()) {}

void RestorableRenderer::Render(const DrawList& frame) {
    if (canvas_.contextLost()) return;
    if (madeForContext_ != canvas_.contextGeneration()) {
        renderer_.reset();
        renderer_ = std::make_unique<gl::GlRenderer>(canvas_, economy_);
        madeForContext_ = canvas_.contextGeneration();
    }
    renderer_->Render(frame);
}

Picture RestorableRenderer::ReadPixels() {
    if (canvas_.contextLost() || madeForContext_ != canvas_.contextGeneration()) return {};
    return renderer_->ReadPixels();
}

}  // namespace platform::web
