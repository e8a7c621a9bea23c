// Editing works on code points, so the caret never lands inside a UTF-8 sequence.
#include "platform/ui/TextField.h"

#include "platform/Backend.h"
#include "platform/Time.h"
#include "platform/Utf8.h"
#include "platform/input/Input.h"
#include "platform/object/CloneMap.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Edits one line of text held as UTF-8, with the caret counted in code points. While focused,
// Update gathers a frame's keys into a copy of the text and hands it to Apply, which stores it and
// notifies; SetText is the route for program changes. Both refresh the label, placeholder and
// caret through Show. Focus starts with ActivateInputField and ends with DeactivateInputField,
// which raises onEndEdit.
bool Pressed(KeyCode key) {
    const ButtonState& b = Input::frame().key(key);
    return b.pressed || b.repeated;
}

// The on-screen keyboard and the clipboard are the running window's.
void ShowKeyboard(bool shown) {
    if (Window* window = RunningWindow()) window->ShowKeyboard(shown);
}
void SetClipboard(const std::string& text) {
    if (Window* window = RunningWindow()) window->SetClipboard(text);
}
std::string GetClipboard() {
    const Window* window = RunningWindow();
    return window ? window->GetClipboard() : "";
}

// Typed or pasted text as it may stand in one line: control characters go.
std::u32string Printable(const std::string& utf8) {
    std::u32string out;
    // Line breaks and tabs are dropped as well, so pasting two lines joins them with nothing
    // between.
    for (char32_t c : DecodeUtf8(utf8))
        if (c >= 0x20 && c != 0x7F) out.push_back(c);
    return out;
}
}  // namespace

bool TextField::Editable() const { return interactable && !readOnly && isActiveAndEnabled(); }

// Cuts text beyond the limit, counted in code points, and pulls the caret back inside. A limit of
// zero or less means no limit.
void TextField::SetTextWithoutNotify(const std::string& text) {
    std::u32string chars = DecodeUtf8(text);
    if (characterLimit > 0 && chars.size() > static_cast<std::size_t>(characterLimit))
        chars.resize(static_cast<std::size_t>(characterLimit));
    text_ = EncodeUtf8(chars);
    caret_ = std::min(caret_, chars.size());
    Show();
}

void TextField::SetText(const std::string& text) {
    std::string before = text_;
    SetTextWithoutNotify(text);
    // Compares what was stored after cutting: with a limit of 3 and "abc" present, setting "abcd"
    // raises no event.
    if (text_ != before) onValueChanged.Invoke(text_);
}

// Unlike SetTextWithoutNotify, refuses an edit that is too long as a whole: with a limit of 5,
// pasting "xy" into "abcd" changes neither text nor caret.
void TextField::Apply(std::u32string chars, std::size_t caret) {
    if (characterLimit > 0 && chars.size() > static_cast<std::size_t>(characterLimit))
        return;  // refuse, keep what is there
    caret_ = std::min(caret, chars.size());
    // Restarting the blink keeps the caret visible just after an edit or a move.
    caretBlink_ = 0;
    std::string updated = EncodeUtf8(chars);
    // Caret moves alone end here, without an event.
    if (updated == text_) {
        ShowCaret();
        return;
    }
    text_ = updated;
    Show();
    onValueChanged.Invoke(text_);
}

void TextField::ActivateInputField() {
    if (!Editable()) return;
    // Just a newly focused field sends the caret to the end; a repeated call leaves it where it
    // is.
    if (!focused_) {
        caret_ = DecodeUtf8(text_).size();
        ShowKeyboard(true);
    }
    focused_ = true;
    caretBlink_ = 0;
    Show();
}

void TextField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before onEndEdit, so a handler sees the field unfocused and a nested call returns at
    // once.
    focused_ = false;
    ShowKeyboard(false);
    Show();
    onEndEdit.Invoke(text_);
}

void TextField::OnUiPointerDown(const PointerEvent& e) {
    Selectable::OnUiPointerDown(e);
    if (!Editable()) return;
    ActivateInputField();
    if (!textComponent) return;
    // The caret goes to the character boundary nearest the press, on the line pressed.
    const RectTransform* rt = textComponent->rectTransform();
    if (!rt) return;
    Vector2 local = rt->ScreenToLocalPoint(e.position);
    const TextLayout& layout = textComponent->Layout();
    std::size_t count = layout.glyphs.size(), best = count;
    float bestDistance = INFINITY;
    // There is one more boundary than glyphs, hence i <= count.
    for (std::size_t i = 0; i <= count; ++i) {
        Vector2 p = layout.CaretPosition(i);
        // Vertical distance weighs four times as much: a boundary 30 units away on the pressed
        // line scores 30 and beats one directly above at 20 units, which scores 80.
        float d = std::abs(p.x - local.x) + 4 * std::abs(p.y - local.y);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    caret_ = best;
    ShowCaret();
}

void TextField::OnDeselect() { DeactivateInputField(); }

// Does not go through DeactivateInputField, so onEndEdit is not raised.
void TextField::OnDestroy() {
    // Gone while being edited (its scene left): the keyboard goes with it.
    if (focused_) ShowKeyboard(false);
}

void TextField::Start() {
    caret_ = DecodeUtf8(text_).size();
    Show();
}

void TextField::Update() {
    if (!focused_) return;
    if (!Editable()) {
        DeactivateInputField();
        return;
    }
    caretBlink_ += Time::deltaTime();
    std::u32string chars = DecodeUtf8(text_);
    std::size_t caret = std::min(caret_, chars.size());
    bool control = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);

    // Escape keeps the text just as Return does, since edits are stored as they are made.
    if (Pressed(KeyCode::Return) || Pressed(KeyCode::Escape)) {
        DeactivateInputField();
        return;
    }
    if (control && Input::GetKeyDown(KeyCode::C)) SetClipboard(text_);
    std::u32string typed = Printable(Input::inputString());
    if (control && Input::GetKeyDown(KeyCode::V)) typed += Printable(GetClipboard());
    if (!typed.empty()) {
        chars.insert(caret, typed);
        caret += typed.size();
    }
    // Steps back first, then erases: with the caret at 3, the character at index 2 goes and the
    // caret ends at 2.
    if (Pressed(KeyCode::Backspace) && caret > 0) chars.erase(--caret, 1);
    if (Pressed(KeyCode::Delete) && caret < chars.size()) chars.erase(caret, 1);
    if (Pressed(KeyCode::LeftArrow) && caret > 0) --caret;
    if (Pressed(KeyCode::RightArrow) && caret < chars.size()) ++caret;
    if (Pressed(KeyCode::Home)) caret = 0;
    if (Pressed(KeyCode::End)) caret = chars.size();
    // All of a frame's edits go in as one change, so onValueChanged fires at most once for them.
    if (chars != DecodeUtf8(text_) || caret != caret_) Apply(std::move(chars), caret);
}

void TextField::Show() const {
    if (textComponent) textComponent->text = text_;
    if (placeholder) placeholder->enabled = text_.empty() && !focused_;
    ShowCaret();
}

void TextField::ShowCaret() const {
    if (!caret) return;
    // Shown for the first half of each second: visible at 0.3, hidden at 0.7, visible again at
    // 1.2.
    bool visible = focused_ && std::fmod(caretBlink_, 1.0f) < 0.5f;
    caret->enabled = visible;
    if (!visible || !textComponent) return;
    RectTransform* caretRect = caret->rectTransform();
    const RectTransform* textRect = textComponent->rectTransform();
    if (!caretRect || !textRect) return;
    const TextLayout& layout = textComponent->Layout();
    Vector2 at = layout.CaretPosition(caret_);
    // Without a line height the font size stands in. A height of 20 puts the caret's bottom 4.4
    // units below the layout position, as its pivot is at its lower edge.
    float height = layout.firstLineHeight > 0 ? layout.firstLineHeight : textComponent->fontSize;
    // The caret is a child of the text, anchored at the text's pivot, so layout units carry over.
    caretRect->Place(textRect->pivot, textRect->pivot, {at.x, at.y - 0.22f * height}, {3, height}, {0.5f, 0});
}

void TextField::LateUpdate() {
    Selectable::LateUpdate();
    // Runs each frame because blinking changes with time even when the text does not.
    ShowCaret();
}

void TextField::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    textComponent = map.Remap(textComponent);
    placeholder = map.Remap(placeholder);
    caret = map.Remap(caret);
}

}  // namespace platform
