// Key names of binding paths.
#include "platform/input/KeyCode.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace platform {

namespace {
// Turns a key name into a KeyCode. KeyFromName lowercases the name, tries single letters, digits
// and function keys by arithmetic on the enum, and last searches kNamed from top to bottom. The
// arithmetic works only while A to Z, Alpha0 to Alpha9 and F1 to F12 each stay consecutive and in
// order in KeyCode.
std::string Lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Names here must be lowercase, since the lowercased input is compared with them exactly. Several
// names may share one code, as enter and return do.
constexpr std::pair<const char*, KeyCode> kNamed[] = {
    {"space", KeyCode::Space},
    {"enter", KeyCode::Return},
    {"return", KeyCode::Return},
    {"escape", KeyCode::Escape},
    {"backspace", KeyCode::Backspace},
    {"tab", KeyCode::Tab},
    {"delete", KeyCode::Delete},
    {"insert", KeyCode::Insert},
    {"home", KeyCode::Home},
    {"end", KeyCode::End},
    {"pageup", KeyCode::PageUp},
    {"pagedown", KeyCode::PageDown},
    {"leftarrow", KeyCode::LeftArrow},
    {"rightarrow", KeyCode::RightArrow},
    {"uparrow", KeyCode::UpArrow},
    {"downarrow", KeyCode::DownArrow},
    {"leftshift", KeyCode::LeftShift},
    {"rightshift", KeyCode::RightShift},
    {"leftctrl", KeyCode::LeftControl},
    {"rightctrl", KeyCode::RightControl},
    {"leftalt", KeyCode::LeftAlt},
    {"rightalt", KeyCode::RightAlt},
    {"minus", KeyCode::Minus},
    {"equals", KeyCode::Equals},
    {"comma", KeyCode::Comma},
    {"period", KeyCode::Period},
    {"slash", KeyCode::Slash},
    {"semicolon", KeyCode::Semicolon},
    {"quote", KeyCode::Quote},
    {"leftbracket", KeyCode::LeftBracket},
    {"rightbracket", KeyCode::RightBracket},
    {"backslash", KeyCode::Backslash},
};
}  // namespace

KeyCode KeyFromName(const std::string& name) {
    std::string key = Lower(name);
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key[0] - 'a'));
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key[0] - '0'));
    if (key.size() >= 2 && key[0] == 'f' && std::all_of(key.begin() + 1, key.end(), ::isdigit)) {
        int n = std::stoi(key.substr(1));
        // "f5" gives F1 + 4, which is F5; "f0" and "f13" fall through to the table, match nothing
        // and end as None.
        if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
    }
    for (const auto& [keyName, code] : kNamed)
        if (key == keyName) return code;
    return KeyCode::None;
}

}  // namespace platform
