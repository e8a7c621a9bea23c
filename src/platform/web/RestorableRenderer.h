// The renderer of a canvas whose WebGL context the browser may take back (a phone does when
// the app goes to the background): while the context is lost nothing is drawn, and once it is
// restored every texture, mesh and shader is made again by a new OpenGL ES renderer, which draws
// the same picture from the next frame on.
#pragma once

#include "CanvasWindow.h"
#include "platform/Backend.h"
#include "platform/gl/GlRenderer.h"

#include <memory>

namespace platform::web {

class RestorableRenderer : public Renderer {
public:
    // Throws std::runtime_error when a built-in shader does not compile.
    RestorableRenderer(CanvasWindow& canvas, gl::DrawingEconomy economy);

    void Render(const DrawList& frame) override;
    // Empty while the context is lost.
    Picture ReadPixels() override;

private:
    CanvasWindow& canvas_;
    gl::DrawingEconomy economy_;
    std::unique_ptr<gl::GlRenderer> renderer_;
    int madeForContext_ = 0;  // the canvas's context generation the renderer's objects belong to
};

}  // namespace platform::web
