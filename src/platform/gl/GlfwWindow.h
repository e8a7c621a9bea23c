// A desktop window with an OpenGL ES 3.0 context, made with GLFW; reports mouse, scroll,
// keys and typed text into the frame's input snapshot. Touch screens reach it as the mouse.
#pragma once

#include "platform/Backend.h"
#include "platform/Math.h"
#include "platform/gl/GlSurface.h"

#include <string>

struct GLFWwindow;

namespace platform::gl {

class GlfwWindow : public Window, public GlSurface {
public:
    // Throws std::runtime_error saying what failed when there is no display or no window or
    // context can be made.
    GlfwWindow(int width, int height, const std::string& title, bool visible = true);
    ~GlfwWindow() override;
    GlfwWindow(const GlfwWindow&) = delete;
    GlfwWindow& operator=(const GlfwWindow&) = delete;

    bool PollEvents(InputState& input) override;
    int Width() const override { return FramebufferWidth(); }
    int Height() const override { return FramebufferHeight(); }
    bool IsPaused() const override;  // minimised
    void SetClipboard(const std::string& text) override;
    std::string GetClipboard() const override;

    int FramebufferWidth() const override;
    int FramebufferHeight() const override;
    void SwapBuffers() override;

private:
    static GlfwWindow& From(GLFWwindow* window);
    // Window coordinates (top-left origin, screen units) to pixels from the bottom left.
    Vector2 ToPixels(double x, double y) const;

    static void OnCursor(GLFWwindow* window, double x, double y);
    static void OnButton(GLFWwindow* window, int button, int action, int mods);
    static void OnScroll(GLFWwindow* window, double dx, double dy);
    static void OnKey(GLFWwindow* window, int key, int scancode, int action, int mods);
    static void OnChar(GLFWwindow* window, unsigned int codepoint);

    GLFWwindow* window_ = nullptr;
    InputState* input_ = nullptr;  // set while events are polled
};

// True when a window system is reachable (an X11 or Wayland display is named).
bool DisplayAvailable();

}  // namespace platform::gl
