// The framebuffer every frame is drawn into: multisampled colour and depth, resolved into a
// plain one for reading back, and copied to the window to show it; or, for a frame that needs
// no multisampling, the plain one with a depth buffer of its own, drawn into directly. Drawing
// offscreen this way makes screenshots independent of whether a window exists.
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

    // Binds it for drawing, multisampled or not, (re)making the buffers when the size changed.
    void Bind(int width, int height, bool multisampled = true);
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
    bool multisampled_ = true;  // the frame drawn last
    int width_ = 0;
    int height_ = 0;
    GLuint drawFramebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    GLuint resolveFramebuffer_ = 0;
    GLuint resolveColour_ = 0;
    GLuint resolveDepth_ = 0;
};

}  // namespace platform::gl
