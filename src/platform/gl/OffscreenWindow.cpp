// EGL set-up for offscreen rendering. The renderer draws into its own framebuffer object, so
// the pbuffer only has to make the context current.
#include "platform/gl/OffscreenWindow.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <cstdio>
#include <stdexcept>

namespace platform::gl {
namespace {

// Reads EGL's error at once, before any clean-up call replaces it.
std::runtime_error Failure(const std::string& step) {
    // EGL codes fit four hex digits, such as 0x3005 for a bad configuration, and 16 bytes hold
    // even a full 32-bit value.
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    return std::runtime_error("cannot render offscreen: " + step + " failed (EGL error " + code + ")");
}

}  // namespace

// Goes from display to configuration to context to surface, then makes them current. The
// destructor does not run when a constructor throws, so the catch block frees whatever was made.
OffscreenWindow::OffscreenWindow(int width, int height) : width_(width), height_(height) {
    // An extension function, so its address is asked for at run time.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) throw Failure("finding eglGetPlatformDisplayEXT");
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        throw Failure("opening the surfaceless EGL display");
    }
    // Set only once the display is initialised; the throws above lie outside the try block and so
    // skip Release.
    display_ = display;
    try {
        const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                           EGL_PBUFFER_BIT,
                                           EGL_RENDERABLE_TYPE,
                                           EGL_OPENGL_ES3_BIT,
                                           EGL_RED_SIZE,
                                           8,
                                           EGL_GREEN_SIZE,
                                           8,
                                           EGL_BLUE_SIZE,
                                           8,
                                           EGL_ALPHA_SIZE,
                                           8,
                                           EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        // A search that matches nothing still succeeds, with a count of 0.
        if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) {
            throw Failure("choosing an OpenGL ES 3 configuration");
        }
        // eglCreateContext makes a context for the API bound to this thread, so the binding comes
        // first.
        if (!eglBindAPI(EGL_OPENGL_ES_API)) throw Failure("eglBindAPI");
        const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
        context_ = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
        if (context_ == EGL_NO_CONTEXT) throw Failure("creating an OpenGL ES 3.0 context");
        // Callers get their sizes from width_ and height_, not from this 1 by 1 surface.
        const EGLint surfaceAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface_ = eglCreatePbufferSurface(display, config, surfaceAttributes);
        if (surface_ == EGL_NO_SURFACE) throw Failure("creating a pbuffer surface");
        if (!eglMakeCurrent(display, surface_, surface_, context_)) throw Failure("eglMakeCurrent");
    } catch (...) {
        // The exception already holds its error code, so the EGL calls made here cannot change
        // what is reported.
        Release();
        throw;
    }
}

OffscreenWindow::~OffscreenWindow() { Release(); }

// Also runs on a half-built window, where surface_ or context_ may still be null. The context is
// unbound first because EGL puts off destroying one that is current.
void OffscreenWindow::Release() {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    eglTerminate(display_);
}

// Leaves the input snapshot as it was and returns true on every call.
bool OffscreenWindow::PollEvents(InputState& /*input*/) { return true; }

}  // namespace platform::gl
