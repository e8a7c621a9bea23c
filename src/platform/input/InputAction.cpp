// Binding paths resolved against the frame's input snapshot.
#include "platform/input/InputAction.h"

#include "platform/Log.h"
#include "platform/input/InputState.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {
// Turns binding paths into action events. Each frame ProcessEnabled goes through the enabled
// actions; Process parses every path into a Control, reads it from the snapshot and compares the
// result with what the action remembers from earlier frames. Button actions merge their bindings
// into one pressed state, while value actions track each binding on its own. Enable and Disable
// maintain the shared list of raw pointers, and the destructor calls Disable so that no destroyed
// action stays in it.
std::vector<InputAction*>& EnabledActions() {
    static std::vector<InputAction*> actions;
    return actions;
}

std::string Lower(std::string s) {
    // The character goes in as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

// One control: a value (vector) and, for buttons, press and release this frame.
struct InputAction::Control {
    enum Kind { Invalid, Scroll, MousePosition, MouseButton, Key, TouchPress, TouchPosition } kind = Invalid;
    int index = 0;  // button, key or touch slot

    // Letter case is ignored, and a path that matches no form comes back as Invalid instead of
    // throwing.
    static Control Parse(const std::string& path) {
        std::string p = Lower(path);
        Control c;
        if (p == "<mouse>/scroll") c.kind = Scroll;
        else if (p == "<mouse>/position") c.kind = MousePosition;
        else if (p == "<mouse>/leftbutton") c = {MouseButton, 0};
        else if (p == "<mouse>/rightbutton") c = {MouseButton, 1};
        else if (p == "<mouse>/middlebutton") c = {MouseButton, 2};
        else if (p.rfind("<keyboard>/", 0) == 0) {
            // 11 is the length of "<keyboard>/", so only the key's name is passed on, already in
            // lower case.
            KeyCode key = KeyFromName(p.substr(11));
            if (key != KeyCode::None) c = {Key, static_cast<int>(key)};
        } else if (p.rfind("<touchscreen>/touch", 0) == 0) {
            // 19 is the length of "<touchscreen>/touch": "<touchscreen>/touch2/press" leaves
            // "2/press", which splits into slot 2 and "press".
            std::string rest = p.substr(19);
            std::size_t slash = rest.find('/');
            std::string digits = rest.substr(0, slash);
            // One or two digits limit the slot to 0 to 99, so std::stoi can't overflow.
            // "touch/press" and "touch100/press" stay Invalid.
            if (slash != std::string::npos && !digits.empty() && digits.size() < 3 &&
                std::all_of(digits.begin(), digits.end(), ::isdigit)) {
                int slot = std::stoi(digits);
                std::string what = rest.substr(slash + 1);
                if (what == "press") c = {TouchPress, slot};
                else if (what == "position") c = {TouchPosition, slot};
            }
        }
        return c;
    }

    bool IsButton() const { return kind == MouseButton || kind == Key || kind == TouchPress; }

    ButtonState Button(const InputState& in) const {
        if (kind == MouseButton) return in.button(index);
        if (kind == Key) return in.key(static_cast<KeyCode>(index));
        ButtonState b;
        // An absent finger leaves all three flags false. A lifted one is still in the snapshot for
        // the frame in which it ended, which is when released is reported.
        if (const Touch* t = in.FindTouch(index)) {
            bool lifted = t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled;
            b.held = !lifted;
            b.pressed = t->phase == TouchPhase::Began;
            b.released = lifted;
        }
        return b;
    }

    Vector2 Value(const InputState& in) const {
        switch (kind) {
            case Scroll: return in.scrollDelta();
            case MousePosition: return in.pointerPosition();
            case TouchPosition:
                if (const Touch* t = in.FindTouch(index)) return t->position;
                // A missing finger reads as zero, so a position binding fires canceled in the
                // frame after the touch ended, once the touch has left the snapshot.
                return {0, 0};
            default: return {Button(in).held ? 1.0f : 0.0f, 0};
        }
    }
};

InputAction::InputAction(std::string name, InputActionType type, std::string bindingPath)
    : name_(std::move(name)), type_(type) {
    if (!bindingPath.empty()) AddBinding(bindingPath);
}

InputAction::~InputAction() { Disable(); }

void InputAction::AddBinding(const std::string& path) {
    if (Control::Parse(path).kind == Control::Invalid)
        LogError("input action '" + name_ + "': no control has the path \"" + path + "\"");
    bindings_.push_back({path});
    // lastValues_ runs parallel to bindings_, one entry for each, and Process relies on the shared
    // index. Starting at zero makes the first non-zero reading count as a change.
    lastValues_.push_back({0, 0});
}

void InputAction::Enable() {
    if (enabled_) return;
    enabled_ = true;
    EnabledActions().push_back(this);
}

void InputAction::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    // No canceled event is sent here. A button still held when the action is enabled again counts
    // as a new press.
    pressed_ = false;
    auto& actions = EnabledActions();
    actions.erase(std::remove(actions.begin(), actions.end(), this), actions.end());
}

void InputAction::ProcessEnabled(const InputState& input) {
    // A handler may enable or disable actions; work on a copy and skip the ones dropped.
    std::vector<InputAction*> actions = EnabledActions();
    // Only pointers are compared before the call, so an action that a handler destroyed is never
    // dereferenced. One that a handler enables is first processed in the next call.
    for (InputAction* action : actions)
        if (std::find(EnabledActions().begin(), EnabledActions().end(), action) != EnabledActions().end())
            action->Process(input);
}

void InputAction::Process(const InputState& input) {
    if (type_ == InputActionType::Button) {
        bool pressedThisFrame = false, releasedThisFrame = false, held = false;
        for (const InputBinding& binding : bindings_) {
            Control control = Control::Parse(binding.path);
            if (!control.IsButton()) continue;
            ButtonState b = control.Button(input);
            pressedThisFrame |= b.pressed;
            releasedThisFrame |= b.released;
            held |= b.held;
        }
        if (!pressed_ && (held || pressedThisFrame)) {
            pressed_ = true;
            // The state is set before the events so that handlers already read 1 from ReadFloat
            // and true from IsPressed.
            value_ = {1, 0};
            started.Invoke(*this);
            performed.Invoke(*this);
        }
        // If a handler above disabled the action, pressed_ is false again and canceled is not
        // sent.
        if (pressed_ && (!held || (releasedThisFrame && !pressedThisFrame))) {
            pressed_ = false;
            value_ = {0, 0};
            canceled.Invoke(*this);
        }
        return;
    }
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        Control control = Control::Parse(bindings_[i].path);
        if (control.kind == Control::Invalid) continue;
        Vector2 value = control.Value(input);
        // Scroll is a per-frame amount: every non-zero frame counts, not only changes.
        bool changed = control.kind == Control::Scroll ? value != Vector2(0) : value != lastValues_[i];
        // For controls other than scroll, a value fires once and then stays silent until it
        // changes. Scroll amounts of 1 in two successive frames fire performed twice, and the
        // return to zero counts as no change, so a scroll binding never sends canceled.
        lastValues_[i] = value;
        if (!changed) continue;
        // When several bindings change in one frame, each fires in turn and the last one's value
        // remains.
        value_ = value;
        if (value != Vector2(0)) performed.Invoke(*this);
        else canceled.Invoke(*this);
    }
}

}  // namespace platform
