// GLFW set-up and input callbacks. GLFW reports events only while polling, so the callbacks
// write into the snapshot handed to PollEvents.
#include "platform/gl/GlfwWindow.h"

#include "platform/gl/GlfwKeys.h"
#include "platform/input/InputState.h"
#include "platform/render/Font.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <cstdlib>
#include <stdexcept>

namespace platform::gl {
namespace {

// Opens a GLFW window with an OpenGL ES 3.0 context and turns its events into platform input. GLFW
// calls plain functions, so each callback finds its object through the window's user pointer and
// writes to the snapshot that PollEvents has set for the length of the poll. Errors also arrive by
// callback; the last text is kept here for the exceptions the constructor throws.
std::string lastGlfwError;

// Copies the text, because GLFW guarantees the pointer only until the callback returns.
void RememberError(int /*code*/, const char* description) { lastGlfwError = description; }

std::string Reason() { return lastGlfwError.empty() ? "no reason given" : lastGlfwError; }

// GLFW numbers the middle button 2 and the right one 1, as the platform does.
bool KnownButton(int button) { return button >= 0 && button < kMouseButtonCount; }

}  // namespace

bool DisplayAvailable() {
    // A variable that is set but empty counts as no display.
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Leaves the new context current on the calling thread, ready for a renderer to be built on it.
// The callbacks are installed last, once the window is certain to exist.
GlfwWindow::GlfwWindow(int width, int height, const std::string& title, bool visible) {
    glfwSetErrorCallback(RememberError);
    if (!glfwInit()) throw std::runtime_error("cannot start GLFW: " + Reason());

    // Hints are global to GLFW and last until changed, so they start from the defaults here. For
    // the same reason the second attempt below has to change only the context API.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_VISIBLE, visible ? GLFW_TRUE : GLFW_FALSE);
    // Frames are drawn into the renderer's own framebuffer; the window only shows them.
    glfwWindowHint(GLFW_DEPTH_BITS, 0);
    // EGL first: it is what Mesa and the browser offer for OpenGL ES; the native API is the
    // fall-back on drivers whose EGL cannot make an ES context.
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
    window_ = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
    if (!window_) {
        glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_NATIVE_CONTEXT_API);
        window_ = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
    }
    if (!window_) {
        // Copied before glfwTerminate, whose own errors would overwrite the text. The clean-up is
        // done by hand because the destructor does not run when a constructor throws.
        std::string reason = Reason();
        glfwTerminate();
        throw std::runtime_error("cannot open a " + std::to_string(width) + "x" + std::to_string(height) +
                                 " OpenGL ES 3.0 window: " + reason);
    }
    glfwMakeContextCurrent(window_);
    // Applies to the current context, so it must follow glfwMakeContextCurrent. With 1, a swap
    // waits for the display's refresh.
    glfwSwapInterval(1);
    // The callbacks get back to this object through its address, so it must not be moved or copied
    // elsewhere while the window is open.
    glfwSetWindowUserPointer(window_, this);
    glfwSetCursorPosCallback(window_, OnCursor);
    glfwSetMouseButtonCallback(window_, OnButton);
    glfwSetScrollCallback(window_, OnScroll);
    glfwSetKeyCallback(window_, OnKey);
    glfwSetCharCallback(window_, OnChar);
}

// glfwTerminate shuts GLFW down for the whole process, and with it any other window, so only one
// GlfwWindow should exist at a time.
GlfwWindow::~GlfwWindow() {
    glfwDestroyWindow(window_);
    glfwTerminate();
}

bool GlfwWindow::PollEvents(InputState& input) {
    // Set only while polling. An event GLFW delivers at another time, such as during window
    // creation, finds null and is dropped instead of being written to an old snapshot.
    input_ = &input;
    glfwPollEvents();
    input_ = nullptr;
    // False once the user has asked to close the window; the window itself stays open until the
    // destructor.
    return !glfwWindowShouldClose(window_);
}

bool GlfwWindow::IsPaused() const { return glfwGetWindowAttrib(window_, GLFW_ICONIFIED) == GLFW_TRUE; }

void GlfwWindow::SetClipboard(const std::string& text) { glfwSetClipboardString(window_, text.c_str()); }

std::string GlfwWindow::GetClipboard() const {
    // Null when the clipboard is empty or holds no text. GLFW owns the string, so it is returned
    // as a copy.
    const char* text = glfwGetClipboardString(window_);
    return text ? text : "";
}

// Pixels, which on a high-density display can be more than the window size in screen coordinates.
int GlfwWindow::FramebufferWidth() const {
    int w = 0, h = 0;
    glfwGetFramebufferSize(window_, &w, &h);
    return w;
}

int GlfwWindow::FramebufferHeight() const {
    int w = 0, h = 0;
    glfwGetFramebufferSize(window_, &w, &h);
    return h;
}

void GlfwWindow::SwapBuffers() { glfwSwapBuffers(window_); }

GlfwWindow& GlfwWindow::From(GLFWwindow* window) { return *static_cast<GlfwWindow*>(glfwGetWindowUserPointer(window)); }

// GLFW gives the cursor in screen coordinates from the top left; the platform wants pixels from
// the bottom left. With a 1280x720 window on a 2560x1440 framebuffer, (100, 50) becomes (200, 1440
// - 100) = (200, 1340). A window of zero size uses a scale of 1 to avoid dividing by zero.
Vector2 GlfwWindow::ToPixels(double x, double y) const {
    int windowW = 0, windowH = 0, pixelsW = 0, pixelsH = 0;
    glfwGetWindowSize(window_, &windowW, &windowH);
    glfwGetFramebufferSize(window_, &pixelsW, &pixelsH);
    const float sx = windowW > 0 ? static_cast<float>(pixelsW) / windowW : 1.0f;
    const float sy = windowH > 0 ? static_cast<float>(pixelsH) / windowH : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(pixelsH) - static_cast<float>(y) * sy};
}

void GlfwWindow::OnCursor(GLFWwindow* window, double x, double y) {
    GlfwWindow& self = From(window);
    if (self.input_) self.input_->MovePointer(self.ToPixels(x, y));
}

void GlfwWindow::OnButton(GLFWwindow* window, int button, int action, int /*mods*/) {
    GlfwWindow& self = From(window);
    // Extra buttons, such as the side ones on some mice, have numbers outside the platform's range
    // and are ignored.
    if (!self.input_ || !KnownButton(button)) return;
    if (action == GLFW_PRESS) self.input_->PressButton(button);
    if (action == GLFW_RELEASE) self.input_->ReleaseButton(button);
}

void GlfwWindow::OnScroll(GLFWwindow* window, double dx, double dy) {
    GlfwWindow& self = From(window);
    if (self.input_) self.input_->Scroll({static_cast<float>(dx), static_cast<float>(dy)});
}

void GlfwWindow::OnKey(GLFWwindow* window, int key, int /*scancode*/, int action, int /*mods*/) {
    GlfwWindow& self = From(window);
    KeyCode code = KeyFromGlfw(key);
    if (!self.input_ || code == KeyCode::None) return;
    if (action == GLFW_PRESS) self.input_->PressKey(code);
    // Repeats are reported apart from presses, so holding a key down does not look like pressing
    // it again and again.
    if (action == GLFW_REPEAT) self.input_->RepeatKey(code);
    if (action == GLFW_RELEASE) self.input_->ReleaseKey(code);
}

// Typed text comes from here and not from OnKey, because GLFW has already applied the keyboard
// layout and modifiers. Each call brings one code point, stored as UTF-8: U+00E9 becomes the two
// bytes C3 A9.
void GlfwWindow::OnChar(GLFWwindow* window, unsigned int codepoint) {
    GlfwWindow& self = From(window);
    if (self.input_) self.input_->TypeText(EncodeUtf8(std::u32string(1, static_cast<char32_t>(codepoint))));
}

}  // namespace platform::gl
