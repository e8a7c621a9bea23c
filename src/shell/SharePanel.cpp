// One card, the same in both orientations (1000 by 920 reference units fit either), on a canvas
// laid out for the way the screen is held, so its text keeps its size on an upright phone.
#include "shell/SharePanel.h"

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OrientedCanvas.h"
#include "platform/ui/UiBuilder.h"
#include "shell/widgets/ShellStyle.h"
#include "shell/widgets/ShellWidgets.h"

#include <stdexcept>

namespace {

using platform::TextAnchor;
using platform::Vector2;

// Two buttons of 400 leave 200 of the card's 1000 units for the two side margins and the gap
// between them.
constexpr Vector2 kCard{1000, 920};
constexpr Vector2 kPicture{420, 236};
constexpr Vector2 kButton{400, ShellStyle::buttonHeight};
// The smallest text: 12 CSS pixels on an upright phone's 390 (1080 reference units across).
constexpr float kTextSize = 36;

}  // namespace

// Each call builds a new canvas with the panel as a component on it, fills the card from top to
// bottom and wires the buttons to the panel's methods. The returned reference holds only until
// Close destroys that canvas object.
SharePanel& SharePanel::Open(const std::string& subject, const std::string& text, const std::string& filePath,
                             const std::string& shownText) {
    platform::Canvas& canvas = platform::UiBuilder::CreateCanvas("SharePanel", kSortingOrder);
    canvas.gameObject().AddComponent<platform::OrientedCanvas>();
    SharePanel& panel = canvas.gameObject().AddComponent<SharePanel>();
    panel.subject = subject;
    panel.text = text;
    panel.filePath = filePath;
    // The button handlers keep this Ref and test it before use, so a click that arrives after the
    // panel is gone does nothing.
    platform::Ref<SharePanel> self(panel);

    platform::Transform& root = canvas.transform();
    ShellWidgets::Shade(root, "Shade");
    platform::Image& card = ShellWidgets::Card(root, "Card", kCard);
    platform::Transform& inside = card.transform();
    ShellWidgets::Title(inside, "Share");
    ShellWidgets::CloseButton(inside, "ShareClose").onClick.Add([self] {
        if (self) self->Close();
    });

    // The dim fill is what remains in view when there is no picture or it cannot be loaded.
    platform::Image& picture = platform::UiBuilder::CreateImage(inside, "Picture", ShellStyle::buttonDim, kPicture);
    // Offsets run down from the card's top edge: the picture spans 130 to 366, the subject 390 to
    // 450 and the text 455 to 675. The status line is placed from the bottom, 172 to 228 up, which
    // is 692 to 748 from the top of the 920-unit card, so none of them overlap.
    ShellWidgets::Place(picture, {0.5f, 1}, {0.5f, 1}, {0, -130}, kPicture, {0.5f, 1});
    if (!filePath.empty()) {
        try {
            picture.sprite = platform::Sprite::Create(platform::Texture::Load(filePath));
            picture.color = platform::Color::White();
            // A frame from an upright screen is much taller than this wide box and would be
            // stretched without this.
            picture.preserveAspect = true;
        } catch (const std::runtime_error& error) {
            // A picture that fails to load is only logged, so the panel still opens and its text
            // can be copied.
            platform::LogError(error.what());
        }
    }

    platform::Label& heading = ShellWidgets::Text(inside, "Subject", subject, 44);
    // The anchors span the card's width, so the negative width means the card less one margin on
    // each side.
    ShellWidgets::Place(heading, {0, 1}, {1, 1}, {ShellStyle::margin, -390}, {-2 * ShellStyle::margin, 60}, {0, 1});
    platform::Label& body = ShellWidgets::Text(inside, "Text", shownText.empty() ? text : shownText, kTextSize,
                                               TextAnchor::UpperLeft, ShellStyle::quietText);
    ShellWidgets::Place(body, {0, 1}, {1, 1}, {ShellStyle::margin, -455}, {-2 * ShellStyle::margin, 220}, {0, 1});
    platform::Label& said =
        ShellWidgets::Text(inside, "Status", "", kTextSize, TextAnchor::MiddleCenter, ShellStyle::accent);
    ShellWidgets::Place(said, {0, 0}, {1, 0}, {0, 172}, {-2 * ShellStyle::margin, 56}, {0.5f, 0});
    // Copy and Save report their outcome through this label.
    panel.status = &said;

    platform::Button& copy = ShellWidgets::Button(inside, "Copy", "Copy", kButton);
    ShellWidgets::Place(copy, {0, 0}, {0, 0}, {ShellStyle::margin, ShellStyle::margin}, kButton, {0, 0});
    copy.onClick.Add([self] {
        if (self) self->Copy();
    });
    platform::Button& save = ShellWidgets::Button(inside, "Save", "Save", kButton, ButtonWeight::Accent);
    ShellWidgets::Place(save, {1, 0}, {1, 0}, {-ShellStyle::margin, ShellStyle::margin}, kButton, {1, 0});
    save.onClick.Add([self] {
        if (self) self->Save();
    });
    // This looks at the path alone, not at whether the picture loaded above.
    save.interactable = !filePath.empty();
    panel.saveButton = &save;
    return panel;
}

void SharePanel::Copy() {
    platform::Application::SetClipboard(text);
    if (status) status->text = "The text is on the clipboard.";
}

void SharePanel::Save() {
    // The method is public, so it checks the path itself and does not rely on the disabled button.
    if (filePath.empty()) return;
    try {
        const std::string where = platform::Application::SaveCopy(filePath, kSavedName);
        if (status) status->text = "Saved to " + where;
    } catch (const std::runtime_error& error) {
        platform::LogError(std::string("the shared picture was not saved: ") + error.what());
        // The panel stays open after a failure, with the reason in view, so the player can try
        // again or copy the text.
        if (status) status->text = "Not saved: " + std::string(error.what());
    }
}

// The component sits on the canvas's own object, so this takes the shade, the card and the buttons
// with it.
void SharePanel::Close() { platform::GameObject::Destroy(gameObject()); }
