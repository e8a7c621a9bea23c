// The hidden input keeps what was typed since it took the focus; each change is compared with
// what was reported before it: the characters after the common start were taken back, the new
// ones typed (a keyboard that composes a word, as most phones' do, rewrites its end as it goes).
#include "BrowserKeyboard.h"

#include <cstdlib>
#include <emscripten/emscripten.h>

namespace platform::web {
namespace {

// clang-format off
EM_JS(void, FocusKeyboardInput, (int shown), {
    var keyboard = Module.quillmateKeyboard;
    if (!keyboard) {
        var input = document.createElement("input");
        input.type = "text";
        input.setAttribute("autocomplete", "off");
        input.setAttribute("autocorrect", "off");
        input.setAttribute("autocapitalize", "words");
        input.setAttribute("spellcheck", "false");
        input.setAttribute("aria-hidden", "true");
        // Out of sight but focusable; 16 px so that no phone zooms the page to it.
        input.style.cssText = "position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;border:0;padding:0;" +
                              "font-size:16px;pointer-events:none";
        document.body.appendChild(input);
        keyboard = Module.quillmateKeyboard = {input : input, reported : "", backspaces : 0, typed : "", namedKey : false};
        // A key the browser names is handled as a key event by the game; its change to the
        // input is only noted.
        input.addEventListener("keydown", function(event) {
            keyboard.namedKey = event.key !== undefined && event.key !== "Unidentified" && event.keyCode !== 229;
        });
        input.addEventListener("input", function() {
            var now = Array.from(input.value);
            var before = Array.from(keyboard.reported);
            var named = keyboard.namedKey;
            keyboard.reported = input.value;
            keyboard.namedKey = false;
            if (named) return;
            var same = 0;
            while (same < now.length && same < before.length && now[same] === before[same]) same++;
            var taken = before.length - same;
            // Backspaces undo typing not yet taken; the rest reach the game.
            var pending = Array.from(keyboard.typed);
            var undone = Math.min(taken, pending.length);
            keyboard.typed = pending.slice(0, pending.length - undone).join("") + now.slice(same).join("");
            keyboard.backspaces += taken - undone;
        });
    }
    if (shown) {
        keyboard.input.value = "";
        keyboard.reported = "";
        keyboard.input.focus({preventScroll : true});
    } else if (document.activeElement === keyboard.input) {
        keyboard.input.blur();
    }
});
// clang-format on

// "backspaces\ntyped", or null when nothing changed.
// clang-format off
EM_JS(char*, TakeKeyboardEdits, (), {
    var keyboard = Module.quillmateKeyboard;
    if (!keyboard || (!keyboard.backspaces && !keyboard.typed)) return 0;
    var text = keyboard.backspaces + "\n" + keyboard.typed;
    keyboard.backspaces = 0;
    keyboard.typed = "";
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
// clang-format on

}  // namespace

void BrowserKeyboard::Show(bool shown) { FocusKeyboardInput(shown ? 1 : 0); }

BrowserKeyboard::Edits BrowserKeyboard::Take() {
    Edits edits;
    char* text = TakeKeyboardEdits();
    if (!text) return edits;
    char* rest = nullptr;
    edits.backspaces = static_cast<int>(std::strtol(text, &rest, 10));
    if (*rest == '\n') edits.typed = rest + 1;
    std::free(text);
    return edits;
}

}  // namespace platform::web
