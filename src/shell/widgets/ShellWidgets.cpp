// Widgets from UiBuilder, coloured and sized once here.
#include "shell/widgets/ShellWidgets.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "shell/widgets/ShellStyle.h"

using platform::Color;
using platform::Vector2;

// Creates the shell's panel parts through UiBuilder, then applies ShellStyle's colours and sizes
// on top, so a caller passes little more than a parent, a name and a caption. CloseButton and
// Title build on Button and Text and then adjust the result, so their changes must follow those
// calls. Place sets the rectangle for the parts that have a fixed spot on a card.
platform::Image& ShellWidgets::Shade(platform::Transform& parent, const std::string& name) {
    return platform::UiBuilder::CreatePanel(parent, name, ShellStyle::shade);
}

// The lift is half the banner's 140 units, which centres the card in the space above it: on a
// screen 1080 high that space runs from 140 to 1080, with its middle at 610, 70 above 540.
platform::Image& ShellWidgets::Card(platform::Transform& parent, const std::string& name, Vector2 size) {
    platform::Image& card = platform::UiBuilder::CreateImage(parent, name, ShellStyle::card, size);
    Place(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, ShellStyle::panelLift}, size);
    return card;
}

platform::Label& ShellWidgets::Text(platform::Transform& parent, const std::string& name, const std::string& text,
                                    float size, platform::TextAnchor anchor, Color colour) {
    platform::Label& label = platform::UiBuilder::CreateLabel(parent, name, text, size, anchor);
    label.color = colour;
    label.richText = false;
    return label;
}

// Relies on CreateButton giving an Image on the button's own object and a Label on it or below it;
// both are used without a check.
platform::Button& ShellWidgets::Button(platform::Transform& parent, const std::string& name, const std::string& caption,
                                       Vector2 size, ButtonWeight weight) {
    platform::Button& button = platform::UiBuilder::CreateButton(parent, name, caption, size);
    auto* background = button.GetComponent<platform::Image>();
    auto* label = button.gameObject().GetComponentInChildren<platform::Label>();
    label->richText = false;
    label->fontSize = ShellStyle::buttonTextSize;
    switch (weight) {
        case ButtonWeight::Accent:
            background->color = ShellStyle::accent;
            label->color = ShellStyle::accentText;
            break;
        case ButtonWeight::Plain:
            background->color = ShellStyle::button;
            label->color = ShellStyle::text;
            break;
        case ButtonWeight::Quiet:
            background->color = ShellStyle::buttonDim;
            label->color = ShellStyle::quietText;
            // Smaller than the other weights: 34 against 44.
            label->fontSize = ShellStyle::smallSize + 4;
            break;
    }
    button.colors.disabled = Color{0.55f, 0.55f, 0.55f, 0.7f};
    return button;
}

platform::Button& ShellWidgets::CloseButton(platform::Transform& card, const std::string& name) {
    const Vector2 size{ShellStyle::closeSize, ShellStyle::closeSize};
    platform::Button& close = Button(card, name, "\u2715", size, ButtonWeight::Quiet);
    // Replaces the 34 that the quiet weight has just set.
    close.gameObject().GetComponentInChildren<platform::Label>()->fontSize = 52;
    Place(close, {1, 1}, {1, 1}, {-20, -20}, size, {1, 1});
    return close;
}

// Stretches with the card and leaves room for the close button: a card 900 wide gives a title of
// 900 - 200 = 700, from 50 to 750, while the button starts at 780.
platform::Label& ShellWidgets::Title(platform::Transform& card, const std::string& text) {
    platform::Label& title = Text(card, "Title", text, ShellStyle::headingSize);
    Place(title, {0, 1}, {1, 1}, {ShellStyle::margin, -30}, {-2 * ShellStyle::margin - ShellStyle::closeSize, 90},
          {0, 1});
    return title;
}

// Where the two anchors coincide, `size` is the real size; where they differ, it is added to the
// span between them, so a negative value makes a margin.
void ShellWidgets::Place(platform::Component& component, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                         Vector2 size, Vector2 pivot) {
    component.GetComponent<platform::RectTransform>()->Place(anchorMin, anchorMax, position, size, pivot);
}
