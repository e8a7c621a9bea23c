// The page's canvas as the game's window: a WebGL 2 context made through emscripten's GLFW,
// drawn at the device's pixel ratio and resized with the page (landscape or portrait). Keys
// and typed text come through GLFW; pointer, wheel and touch events straight from the
// canvas (emscripten's GLFW turns touches into mouse presses at stale positions). Hidden
// pages count as paused, and so does a page being left (pagehide), so the game can keep what it
// must at once. A context the browser takes back is let go to be restored (webglcontextlost,
// webglcontextrestored).
#pragma once

#include "BrowserInputQueue.h"
#include "platform/Backend.h"
#include "platform/gl/GlSurface.h"

#include <functional>
#include <string>

struct GLFWwindow;

namespace platform::web {

class CanvasWindow : public Window, public gl::GlSurface {
public:
    // `canvas` is the element's CSS selector. Throws std::runtime_error when no WebGL 2
    // context can be made.
    explicit CanvasWindow(const std::string& canvas);
    ~CanvasWindow() override;
    CanvasWindow(const CanvasWindow&) = delete;
    CanvasWindow& operator=(const CanvasWindow&) = delete;

    bool PollEvents(InputState& input) override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool IsPaused() const override { return hidden_; }
    bool HasTouchScreen() const override;
    void SetClipboard(const std::string& text) override;
    std::string GetClipboard() const override;
    bool OpenURL(const std::string& url) override;
    bool Share(const std::string& subject, const std::string& text, const std::string& filePath) override;
    bool PickTextFile(const std::string& extensions,
                      std::function<void(const std::string& name, const std::string& text)> picked) override;
    bool CanPickTextFiles() const override { return true; }
    std::string SaveCopy(const std::filesystem::path& file, const std::string& fileName) override;
    StorageState Storage() const override;
    void KeepDataFolderNow() override;

    int FramebufferWidth() const override { return width_; }
    int FramebufferHeight() const override { return height_; }
    void ShowKeyboard(bool shown) override;
    void SwapBuffers() override {}  // the browser shows the frame when the frame callback returns

    // Called at once when the page is hidden or shown (the browser stops frames while hidden,
    // so waiting for the next one would tell the game too late).
    void SetVisibilityListener(std::function<void(bool hidden)> listener) { onVisibility_ = std::move(listener); }

    // True from the browser taking the WebGL context back until it gives it back; each time it
    // does, the generation grows (every GL object made before is gone).
    bool contextLost() const { return contextLost_; }
    int contextGeneration() const { return contextGeneration_; }
    void SetContextLost(bool lost);

    // Matches the canvas's drawing buffer to its size on the page times the pixel ratio.
    void FitToPage();

    // Page (CSS) pixels from the top left to framebuffer pixels from the bottom left.
    Vector2 ToPixels(double pageX, double pageY) const;
    BrowserInputQueue& queue() { return queue_; }
    void SetHidden(bool hidden);
    void TypeKey(int glfwKey, int action);
    void TypeCharacter(unsigned int codepoint);

private:
    // Installs (or removes) the page's event handlers.
    void Listen(bool on);

    std::string canvas_;
    GLFWwindow* window_ = nullptr;
    BrowserInputQueue queue_;
    int width_ = 0;
    int height_ = 0;
    double pixelRatio_ = 1;
    bool hidden_ = false;
    bool contextLost_ = false;
    int contextGeneration_ = 0;
    std::function<void(bool)> onVisibility_;
};

}  // namespace platform::web
