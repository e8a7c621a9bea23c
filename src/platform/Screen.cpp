// The window's size; with no application running, the reference resolution.
#include "platform/Screen.h"

#include "platform/Application.h"

namespace platform {

int Screen::width() { return Application::HasCurrent() ? Application::Current().backend().window->Width() : 1920; }
int Screen::height() { return Application::HasCurrent() ? Application::Current().backend().window->Height() : 1080; }

}  // namespace platform
