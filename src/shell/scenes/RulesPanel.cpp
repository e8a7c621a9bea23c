// The text area fills the card below its title, less the bar's column.
#include "shell/scenes/RulesPanel.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OrientedCanvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/UiBuilder.h"
#include "shell/UiManager.h"
#include "shell/scenes/MenuButtons.h"
#include "shell/scenes/RulesText.h"
#include "shell/widgets/ScrollArea.h"
#include "shell/widgets/ShellStyle.h"
#include "shell/widgets/ShellWidgets.h"

namespace {

using platform::Transform;
using platform::Vector2;

// Builds a shade with a card on it, and inside the card a nest of viewport, page and label: the
// viewport clips, the page scrolls and the label carries the rules. The scroll bar and the
// ScrollArea are given the same page rectangle, and the ScrollArea the bar too, so all three must
// exist before they are joined. The shade is the panel's root, so it is the object switched off
// and handed to the menu.
constexpr float kTop = 140;
constexpr float kBar = 48;
constexpr float kGap = 24;
constexpr platform::Color kPage = platform::Color::FromBytes(32, 35, 41);
constexpr platform::Color kTrack = platform::Color::FromBytes(40, 43, 50);

}  // namespace

void RulesPanel::Build(Transform& canvas, UiManager& menu) {
    const platform::Ref<UiManager> self(menu);
    platform::Image& shade = ShellWidgets::Shade(canvas, "RulesPanel");
    const Vector2 lifted{0, ShellStyle::panelLift};
    platform::Image& card = ShellWidgets::Card(shade.transform(), "Card", {1500, 820});
    // The first placement is for sideways, the second for upright. The viewport and the bar are
    // anchored to the card's edges, so they follow either size without placements of their own.
    platform::OrientedCanvas::Of(card).Place(
        card, {platform::RectPlacement::At({0.5f, 0.5f}, lifted, {1500, 820}, {0.5f, 0.5f}),
               platform::RectPlacement::At({0.5f, 0.5f}, lifted, {1000, 1600}, {0.5f, 0.5f})});
    Transform& inside = card.transform();
    ShellWidgets::Title(inside, "Rules of chess");
    MenuButtons::WireSetting(ShellWidgets::CloseButton(inside, "RulesClose"), self, "RulesClose");

    const float margin = ShellStyle::margin;
    const float right = margin + kBar + kGap;
    platform::Image& viewport = platform::UiBuilder::CreatePanel(inside, "Viewport", kPage);
    viewport.maskChildren = true;
    // Insets turned into centre and size: margin at the left and bottom, kTop at the top, `right`
    // at the right. Horizontally the centre moves by (margin - right) / 2 = -(48 + 24) / 2 = -36,
    // whatever the margin.
    viewport.GetComponent<platform::RectTransform>()->Place({0, 0}, {1, 1}, {(margin - right) / 2, (margin - kTop) / 2},
                                                            {-(margin + right), -(kTop + margin)});
    platform::GameObject& page = platform::UiBuilder::CreateRect(viewport.transform(), "Page");
    auto* pageRect = page.GetComponent<platform::RectTransform>();
    // Hung by its top edge, so a change from the starting height of 1000 moves the bottom edge and
    // leaves the first line in place.
    pageRect->Place({0, 1}, {1, 1}, {0, 0}, {0, 1000}, {0.5f, 1});
    platform::Label& text = platform::UiBuilder::CreateLabel(page.transform(), "Text", RulesText::Text(), 36,
                                                             platform::TextAnchor::UpperLeft);
    text.color = ShellStyle::quietText;
    text.lineSpacing = 1.1f;
    // Leaves 40 units free at the left, right and top, and none at the bottom: the height is 40
    // less and the centre 20 lower.
    text.GetComponent<platform::RectTransform>()->Place({0, 0}, {1, 1}, {0, -20}, {-80, -40});

    platform::ScrollBar& bar = platform::UiBuilder::CreateScrollBar(inside, "RulesScrollBar");
    bar.GetComponent<platform::Image>()->color = kTrack;
    bar.handleRect->GetComponent<platform::Image>()->color = ShellStyle::accent;
    bar.GetComponent<platform::RectTransform>()->Place({1, 0}, {1, 1}, {-margin, (margin - kTop) / 2},
                                                       {kBar, -(kTop + margin)}, {1, 0.5f});
    bar.content = pageRect;
    // Set without notice, so no listener acts on it while the panel is half built.
    bar.SetValueWithoutNotify(1);

    ScrollArea& area = viewport.gameObject().AddComponent<ScrollArea>();
    area.page = pageRect;
    area.text = &text;
    area.bar = &bar;

    shade.gameObject().SetActive(false);
    menu.rulesPanel = &shade.gameObject();
    menu.rulesScrollBar = &bar;
}
