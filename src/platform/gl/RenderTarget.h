// The framebuffer every frame is drawn into: multisampled colour and depth, resolved into a
// plain one for reading back, and copied to the window to show it. Drawing offscreen this
// way makes screenshots independent of whether a window exists.
#pragma once

#include "platform/Backend.h"

#include <GLES3/gl3.h>

namespace platform::gl {

class RenderTarget {
public:
    RenderTarget();
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Binds it for drawing, (re)making the buffers when the size changed.
    void Bind(int width, int height);
    // Copies the frame to framebuffer 0.
    void BlitToDefault();
    // The frame, rows from the top.
    Picture Read();

    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Allocate(int width, int height);
    void Release();
    void Resolve();

    int samples_ = 0;
    int width_ = 0;
    int height_ = 0;
    GLuint drawFramebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    GLuint resolveFramebuffer_ = 0;
    GLuint resolveColour_ = 0;
};

}  // namespace platform::gl
