// Scene data of the analysis board: the framed board, GameManager with the computer's
// settings, the clock cards on either side of the board (the human's at the bottom), the
// diagnostics card, the result line, the buttons and the export note.
#include "game/scenes/AnalysisScene.h"

#include "choices/TimeControl.h"
#include "engine/AISettings.h"
#include "game/Clock.h"
#include "game/GameExport.h"
#include "game/GameManager.h"
#include "game/TurnMark.h"
#include "game/scenes/HudStyle.h"
#include "game/scenes/SideHud.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "view/Board2DBuilder.h"
#include "view/BoardUI.h"

#include <memory>
#include <string>

namespace {

using platform::Color;
using platform::Label;
using platform::RectTransform;
using platform::Ref;
using PlayerType = GameManagerBase::PlayerType;
using platform::RectPlacement;

const std::string kAISettings = std::string(QUILLMATE_ASSET_DIR) + "/settings/AISettings.json";

constexpr float kClockTextSize = 64;
constexpr float kResultSize = 40;
constexpr float kNoteSize = 30;
constexpr float kClockCardHeight = 150;
constexpr float kM = SideHud::margin;
constexpr float kW = SideHud::columnWidth;
constexpr float kH = SideHud::buttonHeight;
constexpr float kGap = 16;
constexpr float kPm = SideHud::portraitMargin;
constexpr float kPortraitWidth = 1080 - 2 * kPm;
constexpr float kPortraitHalf = (kPortraitWidth - kGap) / 2;
constexpr float kPortraitTop = SideHud::portraitTop;
constexpr float kLandscapeEdge = 54;
constexpr const char* kKeysNote = "Keys: U takes the last turn back, E exports the game.";

// The diagnostics' four colours: the depth, the evaluation (the accent), the move and the
// version line.
constexpr DiagnosticsText::Colours kDiagnosticsColours{Color::FromBytes(201, 209, 220), hud::kAccent, Color::White(),
                                                       SideHud::faintText};

struct ClockCard {
    RectTransform* rect = nullptr;
    Label* name = nullptr;
    Clock* clock = nullptr;
};

// A card with the side's name at the left, its clock at the right and the accent bar at its
// left edge while the side is to move.
ClockCard BuildClockCard(platform::Transform& root, GameManager& game, bool white) {
    ClockCard made;
    platform::Image& card = SideHud::Card(root, white ? "White Clock" : "Black Clock");
    made.rect = &platform::PlaceOf(card);
    platform::Transform& inside = card.transform();

    platform::Image& bar = platform::UiBuilder::CreateImage(inside, "Turn Mark", hud::kAccent, {10, 0});
    bar.raycastTarget = false;
    platform::PlaceOf(bar).Place({0, 0}, {0, 1}, {0, 0}, {10, 0}, {0, 0.5f});
    TurnMark& mark = card.gameObject().AddComponent<TurnMark>();
    mark.game = &game;
    mark.mark = &bar.gameObject();
    mark.white = white;

    // The name along the top, the time large below it at the right.
    made.name = &hud::Text(inside, "Name", "", SideHud::bodySize, platform::TextAnchor::UpperLeft, hud::kQuietText);
    platform::PlaceOf(*made.name)
        .Place({0, 1}, {1, 1}, {SideHud::padding + 10, -14}, {-2 * SideHud::padding - 10, 48}, {0, 1});
    Label& time = hud::Text(inside, "Time", "10:00", kClockTextSize, platform::TextAnchor::LowerRight);
    platform::PlaceOf(time).Place({0, 0}, {1, 0}, {-SideHud::padding, 8}, {-2 * SideHud::padding, 84}, {1, 0});

    made.clock = &card.gameObject().AddComponent<Clock>();
    made.clock->timerUI = &time;
    made.clock->startSeconds = TimeControl::TenMinutes().baseSeconds;
    made.clock->lowTimeCol = SideHud::warning;
    return made;
}

// Where the two clock cards stand: the side at the bottom of the board has the lower one.
RectPlacement TopCardLandscape() {
    return RectPlacement::At({0, 1}, {kM, -SideHud::belowWayBack}, {kW, kClockCardHeight}, {0, 1});
}
RectPlacement BottomCardLandscape() {
    return RectPlacement::At({1, 0}, {-kM, kLandscapeEdge}, {kW, kClockCardHeight}, {1, 0});
}
RectPlacement TopCardPortrait() {
    return RectPlacement::At({0, 1}, {kPm, -kPortraitTop}, {kPortraitHalf, kClockCardHeight}, {0, 1});
}
RectPlacement BottomCardPortrait() {
    return RectPlacement::At({0, 0}, {kPm, kPm + kH + kGap}, {kPortraitWidth, kClockCardHeight}, {0, 0});
}

}  // namespace

void BuildAnalysisScene(platform::Scene& scene) {
    const Board2D board = BuildBoard2D(scene, SideHud::BoardOptions());

    platform::GameObject& object = platform::GameObject::Create("Game Manager");
    GameManager& game = object.AddComponent<GameManager>();
    game.boardUI = board.boardUI;
    game.whitePlayerType = PlayerType::Human;
    game.blackPlayerType = PlayerType::AI;
    game.aiSettings = std::make_shared<AISettings>();
    game.aiSettings->LoadFromFile(kAISettings);
    game.colors = kDiagnosticsColours;
    game.exportSiteAddress = GameExport::defaultSiteAddress;
    game.useClocks = true;

    platform::OrientedCanvas& layout = SideHud::CreateCanvas("Analysis HUD");
    platform::Transform& root = layout.transform();

    const ClockCard white = BuildClockCard(root, game, true);
    const ClockCard black = BuildClockCard(root, game, false);
    game.whiteClock = white.clock;
    game.blackClock = black.clock;

    const SideHud::TextCard engine = SideHud::MakeTextCard(root, "Engine", "Engine");
    engine.body->color = Color::White();  // each line brings its own colour
    game.aiDiagnosticsUI = engine.body;
    const float engineTop = SideHud::belowWayBack + kClockCardHeight + kGap;
    layout.Place(*engine.card->GetComponent<RectTransform>(),
                 {RectPlacement::At({0, 1}, {kM, -engineTop}, {kW, 300}, {0, 1}),
                  RectPlacement::At({1, 1}, {-kPm, -kPortraitTop}, {kPortraitHalf, 320}, {1, 1})});

    Label& result = hud::Text(root, "Result", "", kResultSize, platform::TextAnchor::LowerLeft);
    result.wrap = true;
    game.resultUI = &result;
    layout.Place(platform::PlaceOf(result), {RectPlacement::At({0, 0}, {kM, kLandscapeEdge}, {kW, 200}, {0, 0}),
                                             RectPlacement::At({0, 1}, {kPm, -kPortraitTop - kClockCardHeight - kGap},
                                                               {kPortraitHalf, 150}, {0, 1})});

    // The buttons: a column at the top right in landscape, a row along the bottom in portrait.
    const float quarter = (kPortraitWidth - 3 * kGap) / 4;
    const char* captions[] = {"Play White", "Play Black", "Take back", "Export"};
    platform::Button* buttons[4] = {};
    for (int i = 0; i < 4; i++) {
        buttons[i] = &SideHud::Button(root, captions[i], captions[i], i == 0);
        layout.Place(platform::PlaceOf(*buttons[i]),
                     {RectPlacement::At({1, 1}, {-kM, -kLandscapeEdge - i * (kH + kGap)}, {kW, kH}, {1, 1}),
                      RectPlacement::At({0, 0}, {kPm + i * (quarter + kGap), kPm}, {quarter, kH}, {0, 0})});
    }
    Label& note = hud::Text(root, "Export Note", "", kNoteSize, platform::TextAnchor::UpperLeft, hud::kQuietText);
    note.wrap = true;
    note.richText = false;
    layout.Place(
        platform::PlaceOf(note),
        {RectPlacement::At({1, 1}, {-kM, -kLandscapeEdge - 4 * (kH + kGap)}, {kW, 200}, {1, 1}),
         RectPlacement::At({0, 0}, {kPm, kPm + kH + kGap + kClockCardHeight + kGap}, {kPortraitWidth, 90}, {0, 0})});

    // The human's side at the bottom, each card named for who plays it.
    const Ref<GameManager> controller(game);
    const Ref<Label> whiteName(*white.name);
    const Ref<Label> blackName(*black.name);
    const Ref<platform::OrientedCanvas> arranged(layout);
    const Ref<RectTransform> whiteCard(*white.rect);
    const Ref<RectTransform> blackCard(*black.rect);
    layout.Place(*white.rect, {BottomCardLandscape(), BottomCardPortrait()});
    layout.Place(*black.rect, {TopCardLandscape(), TopCardPortrait()});
    auto arrange = [controller, whiteName, blackName, arranged, whiteCard, blackCard] {
        if (!controller || !arranged || !whiteCard || !blackCard) return;
        auto who = [](PlayerType type) { return type == PlayerType::AI ? "Computer" : "You"; };
        if (whiteName) whiteName->text = std::string("White \u00B7 ") + who(controller->whitePlayerType);
        if (blackName) blackName->text = std::string("Black \u00B7 ") + who(controller->blackPlayerType);
        const bool whiteBottom = !controller->boardUI || controller->boardUI->whiteIsBottom;
        arranged->Place(whiteBottom ? *whiteCard : *blackCard, {BottomCardLandscape(), BottomCardPortrait()});
        arranged->Place(whiteBottom ? *blackCard : *whiteCard, {TopCardLandscape(), TopCardPortrait()});
    };
    arrange();
    buttons[0]->onClick.Add([controller, arrange] {
        if (controller) controller->NewGame(true);
        arrange();
    });
    buttons[1]->onClick.Add([controller, arrange] {
        if (controller) controller->NewGame(false);
        arrange();
    });
    buttons[2]->onClick.Add([controller] {
        if (controller) controller->TakeBackLastMove();
    });
    buttons[3]->onClick.Add([controller] {
        if (controller) controller->ExportGame();
    });
    // The keys are named where there is a keyboard, beside the board on a wide screen; after
    // an export the note says where the game went.
    const Ref<Label> exportNote(note);
    layout.onArranged.Add([exportNote](bool portrait) {
        if (exportNote && exportNote->text.rfind(GameExport::exportedNote, 0) != 0)
            exportNote->text = portrait ? "" : kKeysNote;
    });
    game.onGameExported.Add([exportNote](const std::string&) {
        if (exportNote) exportNote->text = GameExport::exportedNote;
    });
}
