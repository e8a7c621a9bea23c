// The launcher and the not-built page: a canvas, a title and buttons that load scenes.
#include "app/StandInScenes.h"

#include "app/BackgroundMusic.h"

#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

namespace app {
namespace {

using platform::Button;
using platform::Color;
using platform::Label;
using platform::RectTransform;
using platform::SceneManager;
using platform::TextAnchor;
using platform::Transform;
using platform::UiBuilder;
using platform::Vector2;

// Builds a plain launcher page in code and fills it with buttons that load the other scenes.
// BuildLauncherScene starts the music object, has Page lay out the background and the two text
// lines, and then adds a SceneButton for each later entry of the build list. The list is read when
// the page is built, so the buttons follow the build settings.
constexpr Color kBackground{0.11f, 0.13f, 0.16f, 1};
constexpr Color kButton{0.85f, 0.87f, 0.90f, 1};

// The component's object must have a RectTransform, as the result is dereferenced without a test.
RectTransform& PlaceOf(platform::Component& component) { return *component.GetComponent<RectTransform>(); }

// A page with a title line and a subtitle, top centre; returns the canvas's transform.
Transform& Page(const std::string& title, const std::string& subtitle) {
    platform::Canvas& canvas = UiBuilder::CreateCanvas("Canvas");
    Transform& root = canvas.transform();
    UiBuilder::CreatePanel(root, "Background", kBackground);
    Label& heading = UiBuilder::CreateLabel(root, "Title", title, 96, TextAnchor::MiddleCenter);
    PlaceOf(heading).Place({0, 1}, {1, 1}, {0, -110}, {-200, 130});
    Label& note = UiBuilder::CreateLabel(root, "Subtitle", subtitle, 40, TextAnchor::MiddleCenter);
    note.color = Color{0.75f, 0.78f, 0.82f, 1};
    PlaceOf(note).Place({0, 1}, {1, 1}, {0, -215}, {-200, 60});
    return root;
}

Button& SceneButton(Transform& parent, const std::string& caption, float yFromTop, int buildIndex) {
    Button& button = UiBuilder::CreateButton(parent, caption, caption, {760, 84});
    if (auto* background = button.GetComponent<platform::Image>()) background->color = kButton;
    PlaceOf(button).Place({0.5f, 1}, {0.5f, 1}, {0, -yFromTop}, {760, 84});
    // The index is captured by value, because the click comes long after the loop that passed it
    // has ended.
    button.onClick.Add([buildIndex] { SceneManager::LoadScene(buildIndex); });
    return button;
}

}  // namespace

void BuildLauncherScene(platform::Scene& /*scene*/) {
    BackgroundMusic::Create();
    Transform& root = Page("Quillmate", "The menu is not built yet. Pick a scene to start:");
    const int count = SceneManager::sceneCountInBuildSettings();
    // Index 0 is the launcher itself, so the list starts at 1. With a count of 1 no button is
    // made.
    for (int index = 1; index < count; ++index) {
        const std::string caption = std::to_string(index) + "   " + SceneManager::GetSceneNameByBuildIndex(index);
        // Rows are 104 units apart, a button's height of 84 plus a gap of 20: index 1 lies at 330,
        // index 2 at 434, index 3 at 538.
        SceneButton(root, caption, 330.0f + 104.0f * static_cast<float>(index - 1), index);
    }
}

}  // namespace app
