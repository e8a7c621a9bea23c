// Game-facing input: the frame's snapshot less the pointers the UI took.
#include "platform/input/Input.h"

#include "platform/Backend.h"
#include "platform/Log.h"

#include <set>
#include <stdexcept>

namespace platform {

namespace {
// Answers the game's input queries from one borrowed snapshot, which has to stay alive from Attach
// until Detach. Reads of it go through State(), which throws when nothing is attached. Mouse
// buttons, scrolling and touches are filtered by the capture record inside that same snapshot;
// keys, pointer position and typed text are passed on unfiltered.
const InputState* gFrame = nullptr;

const InputState& State() {
    if (!gFrame) throw std::logic_error("input is read while no application runs");
    return *gFrame;
}
const PointerCapture& Ui() { return State().uiCapture(); }

bool Visible(const Touch& t) { return !Ui().TouchCaptured(t.fingerId); }
}  // namespace

void Input::Attach(const InputState& frame) { gFrame = &frame; }
void Input::Detach() { gFrame = nullptr; }
const InputState& Input::frame() { return State(); }

bool Input::GetKey(KeyCode key) { return State().key(key).held; }
bool Input::GetKeyDown(KeyCode key) { return State().key(key).pressed; }
bool Input::GetKeyUp(KeyCode key) { return State().key(key).released; }

bool Input::GetMouseButton(int button) { return !Ui().MouseCaptured(button) && State().button(button).held; }
bool Input::GetMouseButtonDown(int button) { return !Ui().MouseCaptured(button) && State().button(button).pressed; }
bool Input::GetMouseButtonUp(int button) { return !Ui().MouseCaptured(button) && State().button(button).released; }

Vector2 Input::mousePosition() { return State().pointerPosition(); }
Vector2 Input::mouseScrollDelta() { return Ui().scrollTaken ? Vector2(0, 0) : State().scrollDelta(); }

float Input::GetAxis(const std::string& name) {
    // A pointer movement of 25 pixels reads as 2.5.
    constexpr float kPixelsToAxis = 0.1f;
    if (name == "Mouse X") return State().pointerDelta().x * kPixelsToAxis;
    if (name == "Mouse Y") return State().pointerDelta().y * kPixelsToAxis;
    // The set outlives the call, and insert reports true only the first time a name is added, so a
    // query repeated each frame doesn't flood the log.
    static std::set<std::string> reported;
    if (reported.insert(name).second) LogError("input axis '" + name + "' does not exist");
    return 0;
}

bool Input::touchSupported() {
    const Window* window = RunningWindow();
    return window != nullptr && window->HasTouchScreen();
}

int Input::touchCount() {
    int count = 0;
    for (const Touch& t : State().touches())
        if (Visible(t)) ++count;
    return count;
}

// The index counts visible touches only and is not a finger id: with fingers 0, 1 and 2 down and 1
// captured, index 1 returns finger 2. A negative index, or one not below touchCount(), throws.
Touch Input::GetTouch(int index) {
    int seen = 0;
    for (const Touch& t : State().touches())
        if (Visible(t) && seen++ == index) return t;
    throw std::out_of_range("touch " + std::to_string(index) + " does not exist");
}

const std::string& Input::inputString() { return State().typedText(); }

// The capture test keeps this true while a press that the UI took is dragged off the widget.
bool Input::IsPointerOverUi() { return Ui().overUi || Ui().MouseCaptured(0); }

}  // namespace platform
