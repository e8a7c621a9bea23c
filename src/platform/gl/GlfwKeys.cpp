// The key table; letters, digits and function keys are contiguous on both sides.
#include "platform/gl/GlfwKeys.h"

#include <GLFW/glfw3.h>

namespace platform::gl {
namespace {

// Translates GLFW key numbers into KeyCode values, by arithmetic for runs of consecutive keys and
// by a switch for the rest. Offset does the arithmetic, counting steps from the first code of a
// run, so KeyCode must keep its letters, digits and function keys in unbroken ascending order.
// Numbers matched by neither become KeyCode::None, which the window's key callback drops.
KeyCode Offset(KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); }

}  // namespace

KeyCode KeyFromGlfw(int key) {
    // For the C key the difference is 2, and two steps from KeyCode::A give KeyCode::C.
    if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z) return Offset(KeyCode::A, key - GLFW_KEY_A);
    // These are the digits of the main row. GLFW numbers the keypad digits separately, so they end
    // up as None.
    if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9) return Offset(KeyCode::Alpha0, key - GLFW_KEY_0);
    // F13 and above lie outside this range and fall through to None.
    if (key >= GLFW_KEY_F1 && key <= GLFW_KEY_F12) return Offset(KeyCode::F1, key - GLFW_KEY_F1);
    switch (key) {
        case GLFW_KEY_SPACE: return KeyCode::Space;
        case GLFW_KEY_ENTER: return KeyCode::Return;
        // Both Enter keys give the same code, so callers cannot tell them apart.
        case GLFW_KEY_KP_ENTER: return KeyCode::Return;
        case GLFW_KEY_ESCAPE: return KeyCode::Escape;
        case GLFW_KEY_BACKSPACE: return KeyCode::Backspace;
        case GLFW_KEY_TAB: return KeyCode::Tab;
        case GLFW_KEY_DELETE: return KeyCode::Delete;
        case GLFW_KEY_INSERT: return KeyCode::Insert;
        case GLFW_KEY_HOME: return KeyCode::Home;
        case GLFW_KEY_END: return KeyCode::End;
        case GLFW_KEY_PAGE_UP: return KeyCode::PageUp;
        case GLFW_KEY_PAGE_DOWN: return KeyCode::PageDown;
        case GLFW_KEY_LEFT: return KeyCode::LeftArrow;
        case GLFW_KEY_RIGHT: return KeyCode::RightArrow;
        case GLFW_KEY_UP: return KeyCode::UpArrow;
        case GLFW_KEY_DOWN: return KeyCode::DownArrow;
        case GLFW_KEY_LEFT_SHIFT: return KeyCode::LeftShift;
        case GLFW_KEY_RIGHT_SHIFT: return KeyCode::RightShift;
        case GLFW_KEY_LEFT_CONTROL: return KeyCode::LeftControl;
        case GLFW_KEY_RIGHT_CONTROL: return KeyCode::RightControl;
        case GLFW_KEY_LEFT_ALT: return KeyCode::LeftAlt;
        case GLFW_KEY_RIGHT_ALT: return KeyCode::RightAlt;
        case GLFW_KEY_MINUS: return KeyCode::Minus;
        case GLFW_KEY_EQUAL: return KeyCode::Equals;
        case GLFW_KEY_COMMA: return KeyCode::Comma;
        case GLFW_KEY_PERIOD: return KeyCode::Period;
        case GLFW_KEY_SLASH: return KeyCode::Slash;
        case GLFW_KEY_SEMICOLON: return KeyCode::Semicolon;
        case GLFW_KEY_APOSTROPHE: return KeyCode::Quote;
        case GLFW_KEY_LEFT_BRACKET: return KeyCode::LeftBracket;
        case GLFW_KEY_RIGHT_BRACKET: return KeyCode::RightBracket;
        case GLFW_KEY_BACKSLASH: return KeyCode::Backslash;
        // Also catches GLFW_KEY_UNKNOWN, which is -1 and fits none of the ranges above.
        default: return KeyCode::None;
    }
}

}  // namespace platform::gl
