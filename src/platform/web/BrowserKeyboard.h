// A phone's on-screen keyboard for the canvas, which is no text field: a hidden input element of
// the page takes the focus while a text field of the game is edited (the phone then shows its
// keyboard), and what the keyboard changes in it comes back as edits for the game. Keys the
// browser names (a hardware keyboard's, and those some phones send) also reach the game as
// key events, so their edits are not reported twice.
#pragma once

#include <string>

namespace platform::web {

class BrowserKeyboard {
public:
    static void Show(bool shown);

    struct Edits {
        int backspaces = 0;  // characters taken back before the caret
        std::string typed;   // then typed, as UTF-8
    };
    // The keyboard's edits since the last call.
    static Edits Take();
};

}  // namespace platform::web
