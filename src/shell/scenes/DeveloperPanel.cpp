// The tool scenes are read from the build list, so a new tool appears here by itself. A tool
// opened here goes back to this page (Globals::developerPageOnReturn).
#include "shell/scenes/DeveloperPanel.h"

#include "choices/GameScenes.h"
#include "choices/Globals.h"
#include "choices/WayBackCorner.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiBuilder.h"
#include "shell/UiManager.h"
#include "shell/scenes/MenuButtons.h"
#include "shell/widgets/ShellStyle.h"
#include "shell/widgets/ShellWidgets.h"

#include <algorithm>
#include <string>

namespace {

using platform::Button;
using platform::TextAnchor;
using platform::Transform;
using platform::Vector2;

// The card has a fixed width, and the right column is measured back from it; only the height
// follows the number of tools.
constexpr float kCardWidth = 1000;
constexpr Vector2 kTool{420, ShellStyle::buttonHeight};
// The tools stand in two columns, rows of them from below the line about the page.
constexpr float kFirstRow = 230;
constexpr float kRowStep = 140;
constexpr int kWayBackSorting = 800;

}  // namespace

platform::GameObject& DeveloperPanel::Build(Transform& canvas, UiManager& menu) {
    const platform::Ref<UiManager> self(menu);
    // The card and all its contents are children of the shade, so switching the shade on or off
    // shows or hides the whole panel.
    platform::Image& shade = ShellWidgets::Shade(canvas, "DeveloperPanel");
    // As tall as its rows of tools need, however many the build list has.
    const int count = platform::SceneManager::sceneCountInBuildSettings();
    // Halves the number of tools, rounding up: 5 tools give (5 + 1) / 2 = 3 rows. The floor of 1
    // keeps the card at one row's height when there are no tools.
    const int rows = std::max(1, (count - GameScenes::firstToolIndex + 1) / 2);
    // The height is the top of the first row, one step for each further row, the last button's own
    // height and a margin below. Three rows put the last one at 230 + 2 * 140 = 510 from the top.
    const Vector2 size{kCardWidth, kFirstRow + kRowStep * static_cast<float>(rows - 1) + kTool.y + ShellStyle::margin};
    platform::Image& card = ShellWidgets::Card(shade.transform(), "Card", size);
    Transform& inside = card.transform();
    ShellWidgets::Title(inside, "Developer tools");
    MenuButtons::WireShow(ShellWidgets::CloseButton(inside, "DeveloperClose"), self, &shade.gameObject(), false);
    platform::Label& about = ShellWidgets::Text(inside, "About", "The scenes the game is developed with.",
                                                ShellStyle::bodySize, TextAnchor::UpperLeft, ShellStyle::quietText);
    ShellWidgets::Place(about, {0, 1}, {1, 1}, {ShellStyle::margin, -140}, {-2 * ShellStyle::margin, 60}, {0, 1});

    // Every scene from firstToolIndex to the end of the build list gets a button, so a scene that
    // is no tool must stand before that index.
    for (int index = GameScenes::firstToolIndex; index < count; ++index) {
        const int slot = index - GameScenes::firstToolIndex;
        const std::string name = platform::SceneManager::GetSceneNameByBuildIndex(index);
        Button& button = ShellWidgets::Button(inside, name, name, kTool);
        // Even slots go left and odd ones right, and slot / 2 gives the row: slots 0 and 1 share
        // the first row, slot 2 starts the second.
        const float x = slot % 2 == 0 ? ShellStyle::margin : kCardWidth - ShellStyle::margin - kTool.x;
        ShellWidgets::Place(button, {0, 1}, {0, 1}, {x, -kFirstRow - kRowStep * static_cast<float>(slot / 2)}, kTool,
                            {0, 1});
        // The index is copied into the handler, since the loop variable has moved on by the time
        // of a press. The flag is set before the load, while this scene is still the one running.
        MenuButtons::Wire(button, self, [index](UiManager&) {
            Globals::developerPageOnReturn = true;
            platform::SceneManager::LoadScene(index);
        });
    }
    // Hidden only once everything is built; the caller gets the shade, which is the object to
    // switch on.
    shade.gameObject().SetActive(false);
    return shade.gameObject();
}

void DeveloperPanel::AddWayBackToMenu() {
    platform::Canvas& canvas = platform::UiBuilder::CreateCanvas("WayBack", kWayBackSorting);
    Button& back =
        ShellWidgets::Button(canvas.transform(), "Menu", "\u2190 Menu", WayBackCorner::size, ButtonWeight::Quiet);
    ShellWidgets::Place(back, {0, 1}, {0, 1}, {WayBackCorner::inset.x, -WayBackCorner::inset.y}, WayBackCorner::size,
                        {0, 1});
    // Wired straight to the button, as there is no menu controller to pass here. It leaves
    // developerPageOnReturn as it is, so the flag set on the way in still holds when the menu
    // loads.
    back.onClick.Add([] { platform::SceneManager::LoadScene(GameScenes::menuIndex); });
}
