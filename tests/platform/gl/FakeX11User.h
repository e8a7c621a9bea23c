// Sends a window the events a user would cause, through the X server (a second connection),
// for tests of window input. Kept apart from the tests because Xlib's macros clash with them.
#pragma once

#include <string>

namespace platform::testing {

class FakeX11User {
public:
    // Finds the window titled `title` on the server DISPLAY names.
    explicit FakeX11User(const std::string& title);
    ~FakeX11User();
    FakeX11User(const FakeX11User&) = delete;
    FakeX11User& operator=(const FakeX11User&) = delete;

    bool ready() const { return window_ != 0; }

    // Window coordinates: pixels from the top left.
    void Move(int x, int y);
    // X's numbering: 1 left, 2 middle, 3 right, 4 and 5 a wheel step up and down.
    void Button(unsigned button, bool down);
    // A key by its X name: "space", "a", "Return".
    void Key(const std::string& name, bool down);

private:
    void* display_ = nullptr;
    unsigned long window_ = 0;
};

}  // namespace platform::testing
