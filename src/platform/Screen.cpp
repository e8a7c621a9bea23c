// The window's size; with no application running, the reference resolution.
#include "Screen.h"

#include "Application.h"

namespace platform {

int Screen::width() { return Application::HasCurrent() ? Application::Current().backend().window->Width() : 1920; }
int Screen::height() { return Application::HasCurrent() ? Application::Current().backend().window->Height() : 1080; }

}  // namespace platform
