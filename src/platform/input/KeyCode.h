// Keyboard keys the game and its tools read.
#pragma once

#include <string>

namespace platform {

enum class KeyCode {
    None,
    Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Minus, Equals, Comma, Period, Slash, Semicolon, Quote, LeftBracket, RightBracket, Backslash,
    Count
};

inline constexpr int kKeyCount = static_cast<int>(KeyCode::Count);

// Names as input binding paths write them ("space", "a", "1", "leftAlt", "enter", ...), any
// case; KeyCode::None for a name that is no key.
KeyCode KeyFromName(const std::string& name);

}  // namespace platform
