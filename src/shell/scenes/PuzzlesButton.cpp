// Beside the other buttons at the top, in their look, so nothing of the screen's bottom (the
// banner ad, the native ad's card) covers it.
#include "shell/scenes/PuzzlesButton.h"

#include "choices/GameScenes.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/OrientedCanvas.h"
#include "shell/scenes/MenuButtons.h"
#include "shell/widgets/ShellWidgets.h"

platform::Button& PuzzlesButton::Build(platform::Transform& canvas, const platform::Ref<UiManager>& menu,
                                       float rightOfRow, float uprightRight) {
    constexpr platform::Vector2 size{190, 96};
    platform::Button& button = ShellWidgets::Button(canvas, "PuzzlesBtn", "Puzzles", size, ButtonWeight::Accent);
    button.gameObject().GetComponentInChildren<platform::Label>()->fontSize = 38;
    platform::OrientedCanvas::Of(button).Place(
        button, {platform::RectPlacement::At({1, 1}, {-rightOfRow, -50}, size, {1, 1}),
                 platform::RectPlacement::At({1, 1}, {-uprightRight, -50}, size, {1, 1})});
    MenuButtons::Wire(button, menu, [](UiManager&) { platform::SceneManager::LoadScene(GameScenes::puzzles); });
    return button;
}
