// The HUD's builders.
#include "game/scenes/HudStyle.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

namespace hud {

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Label;
using platform::RectTransform;
using platform::TextAnchor;
using platform::Transform;
using platform::UiBuilder;
using platform::Vector2;

// Both anchors lie on the parent's middle, so `size` is the real size and does not follow the
// parent's. A positive y offset goes up.
void Centre(platform::Component& component, Vector2 offset, Vector2 size) {
    platform::PlaceOf(component).Place({0.5f, 0.5f}, {0.5f, 0.5f}, offset, size);
}

// Rich text is left as CreateLabel set it, so a caller showing names or other typed text must turn
// it off, and one that needs several lines must turn wrapping on afterwards.
Label& Text(Transform& parent, const std::string& name, const std::string& text, float size, TextAnchor alignment,
            Color colour) {
    Label& label = UiBuilder::CreateLabel(parent, name, text, size, alignment);
    label.color = colour;
    label.wrap = false;
    return label;
}

// Built on Text, so it stays on one line. At a size of 42 the text shrinks to no less than 25.2.
Label& NameText(Transform& parent, const std::string& name, const std::string& text, float size, TextAnchor alignment,
                Color colour) {
    Label& label = Text(parent, name, text, size, alignment, colour);
    label.richText = false;
    label.shrinkToFit = true;
    label.minFontSize = size * 0.6f;
    return label;
}

// The white tint leaves the sprite's own colours unchanged. `sprite` may be null for a picture
// that is filled in later.
Image& Picture(Transform& parent, const std::string& name, const std::shared_ptr<platform::Sprite>& sprite,
               Vector2 size) {
    Image& image = UiBuilder::CreateImage(parent, name, Color::White(), size);
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// Relies on CreateButton putting an Image on the button itself. The caption's size is set here, so
// a caller wanting another must change it after this call.
Button& MakeButton(Transform& parent, const std::string& name, const std::string& caption, Vector2 size, bool primary) {
    Button& button = UiBuilder::CreateButton(parent, name, caption, size);
    button.GetComponent<Image>()->color = primary ? kAccent : kButton;
    if (Label* label = button.gameObject().GetComponentInChildren<Label>()) {
        label->fontSize = kButtonText;
        label->color = primary ? kAccentText : kText;
    }
    return button;
}

// The card is a child of the shade, so switching `panel` off hides both.
Image& ModalCard(Transform& root, const std::string& name, Vector2 size, GameObject*& panel) {
    Image& shade = UiBuilder::CreatePanel(root, name, kShade);
    panel = &shade.gameObject();
    Image& card = UiBuilder::CreateImage(shade.transform(), "Card", kCard, size);
    Centre(card, {0, 0}, size);
    return card;
}

}  // namespace hud
