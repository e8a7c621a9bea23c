// Input actions bound by path, evaluated once per frame after input is read. Paths:
// "<Mouse>/Scroll", "<Mouse>/position", "<Mouse>/leftButton", "<Mouse>/rightButton",
// "<Keyboard>/<key>" (for example "<Keyboard>/space"), "<Touchscreen>/touchN/press" and
// "<Touchscreen>/touchN/position" for finger slot N.
#pragma once

#include "platform/Math.h"
#include "platform/object/Event.h"

#include <string>
#include <vector>

namespace platform {

class InputState;

enum class InputActionType {
    Value,   // performed whenever the bound value changes to a non-zero value
    Button,  // started and performed on press, canceled on release
};

struct InputBinding {
    std::string path;
};

class InputAction {
public:
    InputAction(std::string name, InputActionType type, std::string bindingPath = "");
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    InputActionType type() const { return type_; }
    // An unknown path is kept (its text can still be shown) but never fires; it is logged.
    void AddBinding(const std::string& path);
    const std::vector<InputBinding>& bindings() const { return bindings_; }

    // Actions fire only while enabled.
    void Enable();
    void Disable();
    bool enabled() const { return enabled_; }

    Event<InputAction&> started;
    Event<InputAction&> performed;
    Event<InputAction&> canceled;

    // The value of the binding that fired last: a vector for scroll and positions, x = 1 / 0
    // for buttons.
    Vector2 ReadVector2() const { return value_; }
    float ReadFloat() const { return value_.x; }
    bool IsPressed() const { return pressed_; }

    // The frame loop calls this once per frame, after input is read.
    static void ProcessEnabled(const InputState& input);

private:
    struct Control;  // what one binding path reads
    void Process(const InputState& input);

    std::string name_;
    InputActionType type_;
    std::vector<InputBinding> bindings_;
    bool enabled_ = false;
    bool pressed_ = false;
    Vector2 value_{0, 0};
    std::vector<Vector2> lastValues_;  // per binding, for value actions
};

}  // namespace platform
