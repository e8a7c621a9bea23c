// An OpenGL ES 3.0 context without a window (EGL on Mesa's surfaceless platform), for
// rendering frames to files on machines with no display. It reports no input.
#pragma once

#include "platform/Backend.h"
#include "platform/gl/GlSurface.h"

#include <string>

namespace platform::gl {

class OffscreenWindow : public Window, public GlSurface {
public:
    // Throws std::runtime_error saying which EGL step failed.
    OffscreenWindow(int width, int height);
    ~OffscreenWindow() override;
    OffscreenWindow(const OffscreenWindow&) = delete;
    OffscreenWindow& operator=(const OffscreenWindow&) = delete;

    bool PollEvents(InputState& input) override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    // A clipboard of its own, since there is no window system to share one with.
    void SetClipboard(const std::string& text) override { clipboard_ = text; }
    std::string GetClipboard() const override { return clipboard_; }

    int FramebufferWidth() const override { return width_; }
    int FramebufferHeight() const override { return height_; }
    void SwapBuffers() override {}

private:
    void Release();

    int width_;
    int height_;
    void* display_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
    std::string clipboard_;
};

}  // namespace platform::gl
