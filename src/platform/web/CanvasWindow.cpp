// The canvas window: GLFW for the context and keys, the page's own events for the rest. Both
// arrive between frames, from the browser's event handlers, and wait in the queue.
#include "CanvasWindow.h"

#include "BrowserKeyboard.h"
#include "BrowserServices.h"
#include "BrowserStorage.h"
#include "platform/Utf8.h"
#include "platform/gl/GlfwKeys.h"
#include "platform/input/InputState.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <cmath>
#include <emscripten/em_js.h>
#include <emscripten/html5.h>
#include <stdexcept>

namespace platform::web {
namespace {

CanvasWindow& From(void* user) { return *static_cast<CanvasWindow*>(user); }

// Phones and tablets report touch points; a desktop browser none (or a touch screen beside
// its mouse, which counts as touch too).
// clang-format off
EM_JS(int, TouchPointCount, (), { return (navigator.maxTouchPoints | 0) || ("ontouchstart" in window ? 1 : 0); });
// clang-format on

// Every pointer event is the page's own: it never scrolls, zooms or selects text, and a touch
// makes no emulated mouse events after it.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* user) {
    CanvasWindow& window = From(user);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) continue;
        const Vector2 at = window.ToPixels(static_cast<double>(touch.clientX), static_cast<double>(touch.clientY));
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART: window.queue().TouchStart(touch.identifier, at); break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE: window.queue().TouchMove(touch.identifier, at); break;
            case EMSCRIPTEN_EVENT_TOUCHEND: window.queue().TouchEnd(touch.identifier, at, false); break;
            default: window.queue().TouchEnd(touch.identifier, at, true); break;
        }
    }
    return EM_TRUE;
}

// The page numbers the middle button 1 and the secondary 2; the platform the other way round.
int PlatformButton(unsigned short domButton) { return domButton == 1 ? 2 : domButton == 2 ? 1 : domButton; }

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* user) {
    CanvasWindow& window = From(user);
    const Vector2 at = window.ToPixels(static_cast<double>(event->clientX), static_cast<double>(event->clientY));
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN: window.queue().MouseDown(PlatformButton(event->button), at); break;
        case EMSCRIPTEN_EVENT_MOUSEUP: window.queue().MouseUp(PlatformButton(event->button), at); break;
        default: window.queue().MouseMove(at); break;
    }
    return type == EMSCRIPTEN_EVENT_MOUSEMOVE ? EM_FALSE : EM_TRUE;
}

// Wheel steps as a desktop mouse reports them: one notch is about one, up is positive.
EM_BOOL OnWheel(int /*type*/, const EmscriptenWheelEvent* event, void* user) {
    const double perStep = event->deltaMode == DOM_DELTA_PIXEL ? 100 : event->deltaMode == DOM_DELTA_LINE ? 3 : 1;
    From(user).queue().Wheel(
        {static_cast<float>(-event->deltaX / perStep), static_cast<float>(-event->deltaY / perStep)});
    return EM_TRUE;
}

EM_BOOL OnVisibility(int /*type*/, const EmscriptenVisibilityChangeEvent* event, void* user) {
    From(user).SetHidden(event->hidden != 0);
    return EM_FALSE;
}

EM_BOOL OnContext(int type, const void* /*reserved*/, void* user) {
    From(user).SetContextLost(type == EMSCRIPTEN_EVENT_WEBGLCONTEXTLOST);
    return EM_TRUE;  // a lost context is let go to be restored
}

// The page being left (closed, reloaded, or put in the back-forward cache) and shown again;
// the browser may send no visibility change before it.
using PageShownCallback = void (*)(void*, int);
// clang-format off
EM_JS(void, FollowPageShown, (void* user, PageShownCallback shown), {
    var call = function(hidden) { getWasmTableEntry(shown)(user, hidden); };
    window.addEventListener("pagehide", function() { call(1); });
    window.addEventListener("pageshow", function() { call(document.hidden ? 1 : 0); });
});
// clang-format on

void OnPageShown(void* user, int hidden) { From(user).SetHidden(hidden != 0); }

void OnKey(GLFWwindow* window, int key, int /*scancode*/, int action, int /*mods*/) {
    From(glfwGetWindowUserPointer(window)).TypeKey(key, action);
}

void OnChar(GLFWwindow* window, unsigned int codepoint) {
    From(glfwGetWindowUserPointer(window)).TypeCharacter(codepoint);
}

}  // namespace

CanvasWindow::CanvasWindow(const std::string& canvas) : canvas_(canvas) {
    if (!glfwInit()) throw std::runtime_error("cannot start the browser's GLFW");
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    // The renderer draws into a multisampled framebuffer of its own and copies the result to
    // the canvas, so the canvas needs no depth, no samples and no alpha of its own.
    glfwWindowHint(GLFW_DEPTH_BITS, 0);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    glfwWindowHint(GLFW_SAMPLES, 0);
    glfwWindowHint(GLFW_ALPHA_BITS, 0);
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(canvas_.c_str(), &cssWidth, &cssHeight);
    window_ = glfwCreateWindow(std::max(1, static_cast<int>(cssWidth)), std::max(1, static_cast<int>(cssHeight)),
                               "Quillmate", nullptr, nullptr);
    if (!window_) {
        glfwTerminate();
        throw std::runtime_error("this browser cannot make a WebGL 2 context");
    }
    glfwMakeContextCurrent(window_);
    glfwSetWindowUserPointer(window_, this);
    glfwSetKeyCallback(window_, OnKey);
    glfwSetCharCallback(window_, OnChar);

    Listen(true);
    FollowPageShown(this, OnPageShown);
    EmscriptenVisibilityChangeEvent visibility{};
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS) hidden_ = visibility.hidden != 0;
    FitToPage();
}

CanvasWindow::~CanvasWindow() {
    Listen(false);
    glfwDestroyWindow(window_);
    glfwTerminate();
}

void CanvasWindow::Listen(bool on) {
    const char* target = canvas_.c_str();
    void* user = on ? this : nullptr;
    emscripten_set_touchstart_callback(target, user, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_touchmove_callback(target, user, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_touchend_callback(target, user, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_touchcancel_callback(target, user, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_mousedown_callback(target, user, EM_TRUE, on ? OnMouse : nullptr);
    // Moves and releases outside the canvas still belong to a drag that began on it.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_TRUE, on ? OnMouse : nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_TRUE, on ? OnMouse : nullptr);
    emscripten_set_wheel_callback(target, user, EM_TRUE, on ? OnWheel : nullptr);
    emscripten_set_visibilitychange_callback(user, EM_TRUE, on ? OnVisibility : nullptr);
    emscripten_set_webglcontextlost_callback(target, user, EM_TRUE, on ? OnContext : nullptr);
    emscripten_set_webglcontextrestored_callback(target, user, EM_TRUE, on ? OnContext : nullptr);
}

void CanvasWindow::SetContextLost(bool lost) {
    if (lost == contextLost_) return;
    contextLost_ = lost;
    if (!lost) ++contextGeneration_;
}

void CanvasWindow::FitToPage() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(canvas_.c_str(), &cssWidth, &cssHeight);
    pixelRatio_ = emscripten_get_device_pixel_ratio();
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * pixelRatio_)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * pixelRatio_)));
    if (width == width_ && height == height_) return;
    emscripten_set_canvas_element_size(canvas_.c_str(), width, height);
    width_ = width;
    height_ = height;
}

Vector2 CanvasWindow::ToPixels(double pageX, double pageY) const {
    return {static_cast<float>(pageX * pixelRatio_), static_cast<float>(height_ - pageY * pixelRatio_)};
}

bool CanvasWindow::HasTouchScreen() const { return TouchPointCount() > 0; }

bool CanvasWindow::PollEvents(InputState& input) {
    FitToPage();
    const BrowserKeyboard::Edits edits = BrowserKeyboard::Take();
    for (int i = 0; i < edits.backspaces; ++i) {
        queue_.KeyDown(KeyCode::Backspace);
        queue_.KeyUp(KeyCode::Backspace);
    }
    if (!edits.typed.empty()) queue_.Text(edits.typed);
    queue_.Deliver(input);
    return true;
}

void CanvasWindow::SetHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (onVisibility_) onVisibility_(hidden);
}

void CanvasWindow::TypeKey(int glfwKey, int action) {
    const KeyCode code = gl::KeyFromGlfw(glfwKey);
    if (code == KeyCode::None) return;
    if (action == GLFW_PRESS) queue_.KeyDown(code);
    if (action == GLFW_REPEAT) queue_.KeyRepeat(code);
    if (action == GLFW_RELEASE) queue_.KeyUp(code);
}

void CanvasWindow::TypeCharacter(unsigned int codepoint) {
    queue_.Text(EncodeUtf8(std::u32string(1, static_cast<char32_t>(codepoint))));
}

void CanvasWindow::SetClipboard(const std::string& text) { BrowserServices::WriteClipboard(text); }

void CanvasWindow::ShowKeyboard(bool shown) { BrowserKeyboard::Show(shown); }

std::string CanvasWindow::GetClipboard() const { return BrowserServices::ClipboardText(); }

bool CanvasWindow::OpenURL(const std::string& url) { return BrowserServices::OpenLink(url); }

bool CanvasWindow::PickTextFile(const std::string& extensions,
                                std::function<void(const std::string& name, const std::string& text)> picked) {
    return BrowserServices::PickTextFile(extensions, std::move(picked));
}

bool CanvasWindow::Share(const std::string& subject, const std::string& text, const std::string& filePath) {
    return BrowserServices::Share(subject, text, filePath);
}

std::string CanvasWindow::SaveCopy(const std::filesystem::path& file, const std::string& fileName) {
    return BrowserServices::Download(file.string(), std::filesystem::path(fileName).filename().string());
}

StorageState CanvasWindow::Storage() const { return BrowserStorage::State(); }

void CanvasWindow::KeepDataFolderNow() { BrowserStorage::PersistNow(); }

}  // namespace platform::web
