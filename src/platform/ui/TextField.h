// A one-line text input. A click focuses it (the caret goes to the click); typed text is
// inserted at the caret; Backspace, Delete, Left, Right, Home and End edit and move; Ctrl+V
// pastes, Ctrl+C copies all; Return or a click elsewhere ends editing (onEndEdit). The
// on-screen keyboard, where there is one, shows while it is being edited.
// `textComponent` shows the text, `placeholder` shows while it is empty.
#pragma once

#include "platform/object/Event.h"
#include "platform/ui/Selectable.h"

#include <string>

namespace platform {

class Image;
class Label;

class TextField : public Selectable {
public:
    Ref<Label> textComponent;
    Ref<Label> placeholder;
    Ref<Image> caret;  // a thin image under textComponent, shown blinking while editing
    bool readOnly = false;
    int characterLimit = 0;  // characters, 0 for none

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);  // notifies when it changes
    void SetTextWithoutNotify(const std::string& text);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // The caret, in characters from the start.
    std::size_t caretPosition() const { return caret_; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnUiPointerDown(const PointerEvent& e) override;
    void OnDeselect() override;
    void OnDestroy() override;
    void OnCloned(const CloneMap& map) override;

private:
    bool Editable() const;
    void Apply(std::u32string chars, std::size_t caret);
    void Show() const;
    void ShowCaret() const;

    std::string text_;
    std::size_t caret_ = 0;
    bool focused_ = false;
    float caretBlink_ = 0;
};

}  // namespace platform
