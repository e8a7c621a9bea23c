// The running window's size; with none, the reference resolution.
#include "platform/Screen.h"

#include "platform/Backend.h"

namespace platform {

int Screen::width() {
    const Window* window = RunningWindow();
    return window ? window->Width() : 1920;
}

int Screen::height() {
    const Window* window = RunningWindow();
    return window ? window->Height() : 1080;
}

}  // namespace platform
