// Synthetic X events, sent straight to the window as the server would deliver them.
#include "FakeX11User.h"

#include <X11/Xlib.h>
#include <cstring>

namespace platform::testing {
namespace {

// The header holds the display as void* to keep Xlib's macros out of the tests; here it gets its
// type back.
Display* Dpy(void* display) { return static_cast<Display*>(display); }

// Depth first: a child's own title is tried before its descendants, since a window manager may
// wrap the window in a frame. Returns 0 for no match.
Window FindWindow(Display* display, Window parent, const std::string& title) {
    Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (title == name) found = children[i];
            XFree(name);
        }
        if (!found) found = FindWindow(display, children[i], title);
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

// Searches once, so the window must already exist. With no display or no match window_ stays 0 and
// ready() is false; the senders need ready() first, as they use the display unchecked.
FakeX11User::FakeX11User(const std::string& title) : display_(XOpenDisplay(nullptr)) {
    if (display_) window_ = FindWindow(Dpy(display_), DefaultRootWindow(Dpy(display_)), title);
}

FakeX11User::~FakeX11User() {
    if (display_) XCloseDisplay(Dpy(display_));
}

namespace {

XEvent Event(Display* display, Window window, int type) {
    XEvent e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.xany.display = display;
    e.xany.window = window;
    // Pointer and key events share these fields' layout.
    e.xkey.root = DefaultRootWindow(display);
    e.xkey.same_screen = True;
    e.xkey.time = CurrentTime;
    return e;
}

void Send(Display* display, Window window, XEvent& e, long mask) {
    XSendEvent(display, window, True, mask, &e);
    // Xlib buffers requests; without the flush the event could stay in this connection while the
    // test polls the window.
    XFlush(display);
}

}  // namespace

void FakeX11User::Move(int x, int y) {
    XEvent e = Event(Dpy(display_), window_, MotionNotify);
    e.xmotion.x = x;
    e.xmotion.y = y;
    Send(Dpy(display_), window_, e, PointerMotionMask);
}

void FakeX11User::Button(unsigned button, bool down) {
    XEvent e = Event(Dpy(display_), window_, down ? ButtonPress : ButtonRelease);
    e.xbutton.button = button;
    Send(Dpy(display_), window_, e, down ? ButtonPressMask : ButtonReleaseMask);
}

void FakeX11User::Key(const std::string& name, bool down) {
    XEvent e = Event(Dpy(display_), window_, down ? KeyPress : KeyRelease);
    // Keycodes depend on the server's keymap, so the name goes through its keysym. A name X
    // doesn't know gives keycode 0.
    e.xkey.keycode = XKeysymToKeycode(Dpy(display_), XStringToKeysym(name.c_str()));
    Send(Dpy(display_), window_, e, down ? KeyPressMask : KeyReleaseMask);
}

}  // namespace platform::testing
