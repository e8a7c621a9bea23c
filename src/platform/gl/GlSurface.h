// What the renderer draws into: the default framebuffer of a window or an offscreen
// surface, with its size in pixels and a way to show the finished frame.
#pragma once

namespace platform::gl {

class GlSurface {
public:
    virtual ~GlSurface() = default;
    virtual int FramebufferWidth() const = 0;
    virtual int FramebufferHeight() const = 0;
    // Shows the frame drawn into framebuffer 0 (nothing to do offscreen).
    virtual void SwapBuffers() = 0;
};

}  // namespace platform::gl
