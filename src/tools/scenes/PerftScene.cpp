// Scene data of the perft tool: a 1920x1080 layout with the buttons on the left and the log
// filling the rest. The single test counts the start position to depth 4 with its breakdown.
#include "tools/scenes/PerftScene.h"

#include "core/FenUtility.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuilder.h"
#include "tools/scenes/LogView.h"
#include "tools/scenes/Perft.h"

#include <string>

namespace Chess::Testing::Scenes {
namespace {

using platform::Color;
using platform::Label;
using platform::RectTransform;
using platform::TextAnchor;
using platform::Transform;
using platform::UiBuilder;
using platform::Vector2;

const std::string kAssets = QUILLMATE_ASSET_DIR;

constexpr Color kBackground{0.11f, 0.13f, 0.16f, 1};
constexpr Color kLogPanel{0.05f, 0.06f, 0.08f, 1};
constexpr Color kText{0.90f, 0.92f, 0.95f, 1};
constexpr Color kDimText{0.62f, 0.66f, 0.72f, 1};
constexpr Color kScrollTrack{0.14f, 0.16f, 0.20f, 1};
constexpr Color kScrollHandle{0.55f, 0.59f, 0.66f, 1};

// Anchored to the canvas's top-left corner: x to the right, y down from the top.
void PlaceTopLeft(platform::Component& component, float x, float yFromTop, Vector2 size) {
    platform::PlaceOf(component).Place({0, 1}, {0, 1}, {x, -yFromTop}, size, {0, 1});
}

Label& TextLine(Transform& parent, const std::string& name, const std::string& text, float size, Color color,
                float yFromTop) {
    Label& label = UiBuilder::CreateLabel(parent, name, text, size, TextAnchor::UpperLeft);
    label.color = color;
    PlaceTopLeft(label, 60, yFromTop, {1800, size * 1.4f});
    return label;
}

void SuiteButton(Transform& parent, Perft& perft, const std::string& caption, float yFromTop, bool full,
                 int repetitions) {
    platform::Button& button = UiBuilder::CreateButton(parent, caption, caption, {440, 84});
    PlaceTopLeft(button, 60, yFromTop, {440, 84});
    button.onClick.Add([&perft, full, repetitions] {
        if (full) {
            perft.StartFullSuiteRoutine(repetitions);
        } else {
            perft.StartFastSuiteRoutine(repetitions);
        }
    });
}

// The log: a masked viewport in a dark panel, the label inside it, a scroll bar at the right.
Label& LogPanel(Transform& parent, Perft& perft) {
    platform::Image& panel = UiBuilder::CreatePanel(parent, "Log Panel", kLogPanel);
    platform::PlaceOf(panel).Place({0, 0}, {1, 1}, {250, -70}, {-620, -260});

    platform::Image& viewport = UiBuilder::CreatePanel(panel.transform(), "Viewport", Color::Clear());
    viewport.maskChildren = true;
    platform::PlaceOf(viewport).Place({0, 0}, {1, 1}, {-20, 0}, {-88, -48});

    Label& log = UiBuilder::CreateLabel(viewport.transform(), "Log", "", 32, TextAnchor::UpperLeft);
    log.color = kText;
    platform::PlaceOf(log).Place({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});

    platform::ScrollBar& bar = UiBuilder::CreateScrollBar(panel.transform(), "Scroll Bar");
    platform::PlaceOf(bar).Place({1, 0}, {1, 1}, {-24, 0}, {24, -48}, {1, 0.5f});
    // A light handle on a dark track, like the rest of the panel.
    bar.GetComponent<platform::Image>()->color = kScrollTrack;
    if (bar.targetGraphic) bar.targetGraphic->color = kScrollHandle;
    bar.content = &platform::PlaceOf(log);

    LogView& view = perft.gameObject().AddComponent<LogView>();
    view.label = &log;
    view.scrollBar = &bar;
    return log;
}

}  // namespace

void BuildPerftScene(platform::Scene& /*scene*/) {
    platform::GameObject& tester = platform::GameObject::Create("Perft");
    Perft& perft = tester.AddComponent<Perft>();
    perft.testFen = FenUtility::startFen;
    perft.depth = 4;
    perft.divide = true;
    perft.expectedResults = TextAsset::Load(kAssets + "/perft/startpos-divide-4.txt").text;
    perft.fullPerftSuite = TextAsset::Load(kAssets + "/perft/full.txt");
    perft.fastPerftSuite = TextAsset::Load(kAssets + "/perft/fast.txt");
    perft.enableTimingStats = false;

    platform::Canvas& canvas = UiBuilder::CreateCanvas("Canvas");
    Transform& root = canvas.transform();
    UiBuilder::CreatePanel(root, "Background", kBackground);
    TextLine(root, "Title", "Perft", 64, kText, 28);
    TextLine(root, "Hint",
             "Space: count the start position to depth " + std::to_string(perft.depth) +
                 ", move by move, against the expected counts.",
             30, kDimText, 112);

    SuiteButton(root, perft, "Fast suite", 200, false, 1);
    SuiteButton(root, perft, "Fast suite x3", 304, false, 3);
    SuiteButton(root, perft, "Full suite", 408, true, 1);
    platform::Toggle& timing = UiBuilder::CreateToggle(root, "Timing Toggle", "Timing breakdown", {440, 64});
    PlaceTopLeft(timing, 60, 530, {440, 64});
    // The caption switches it too, not only the box.
    if (auto* caption = timing.gameObject().GetComponentInChildren<Label>()) caption->raycastTarget = true;
    perft.timingStatsToggle = &timing;

    perft.logUI = &LogPanel(root, perft);
}

}  // namespace Chess::Testing::Scenes
