// "Keep it" closes the question; "Start the new game" goes on as "StartGame" would have.
#include "shell/scenes/NewGameQuestion.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shell/UiManager.h"
#include "shell/scenes/MenuButtons.h"
#include "shell/widgets/ShellStyle.h"
#include "shell/widgets/ShellWidgets.h"

namespace {

// Builds a question over a shade that covers the menu, with one button to back out and one to go
// on. Both handlers hide the whole shade, not just the card, through a Ref to it. The caller gets
// the hidden object back and has to store it in the menu itself, as nothing here does.
constexpr platform::Vector2 kCard{1000, 560};
constexpr platform::Vector2 kButton{420, ShellStyle::buttonHeight};

}  // namespace

platform::GameObject& NewGameQuestion::Build(platform::Transform& canvas, UiManager& menu) {
    const platform::Ref<UiManager> self(menu);
    platform::Image& shade = ShellWidgets::Shade(canvas, "NewGameQuestion");
    platform::Image& card = ShellWidgets::Card(shade.transform(), "Card", kCard);
    platform::Transform& inside = card.transform();
    ShellWidgets::Title(inside, "Start a new game?");
    platform::Label& about = ShellWidgets::Text(
        inside, "About",
        "You have a game in progress. A new game puts it in the archive, marked unfinished, and it can no longer be "
        "continued.",
        ShellStyle::bodySize, platform::TextAnchor::UpperLeft, ShellStyle::quietText);
    ShellWidgets::Place(about, {0, 1}, {1, 1}, {ShellStyle::margin, -140}, {-2 * ShellStyle::margin, 200}, {0, 1});

    const platform::Ref<platform::GameObject> panel(shade.gameObject());
    platform::Button& keep = ShellWidgets::Button(inside, "KeepGame", "Keep it", kButton);
    ShellWidgets::Place(keep, {0, 0}, {0, 0}, {ShellStyle::margin, 50}, kButton, {0, 0});
    // Backing out just hides the question; the saved game is not touched here.
    MenuButtons::WireShow(keep, self, panel, false);
    platform::Button& start =
        ShellWidgets::Button(inside, "StartNewGame", "Start the new game", kButton, ButtonWeight::Accent);
    ShellWidgets::Place(start, {1, 0}, {1, 0}, {-ShellStyle::margin, 50}, kButton, {1, 0});
    // The question is hidden before the new game starts, so it does not stay open over whatever
    // StartNewGame shows. The start goes ahead even if the panel has gone.
    MenuButtons::Wire(start, self, [panel](UiManager& ui) {
        if (panel) panel->SetActive(false);
        ui.StartNewGame();
    });
    shade.gameObject().SetActive(false);
    return shade.gameObject();
}
