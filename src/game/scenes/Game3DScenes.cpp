// Scene data of the 3D games: the board from the view layer, the HUD, the trays' own camera
// and model slots over the HUD's tray pictures, the overlay the camera turns behind, the
// sound source, and the controller wired to all of them.
#include "game/scenes/Game3DScenes.h"

#include "game/GameExport.h"
#include "game/GameManager3D.h"
#include "game/GameManager3DAi.h"
#include "game/GameManagerPlus.h"
#include "game/GameUi.h"
#include "game/HudLayout.h"
#include "game/TrayBacking.h"
#include "game/TrayStage.h"
#include "game/scenes/GameHud.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/HudStyle.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/Layers.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OrientedCanvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "view/Board3DBuilder.h"
#include "view/Board3DView.h"
#include "view/BoardSettings.h"
#include "view/CameraMovement.h"
#include "view/HintArrow.h"
#include "view/PinchScrollDetection.h"
#include "view/art/Board3DArt.h"
#include "view/art/PieceArt.h"

#include <memory>
#include <string>

namespace {

using platform::Color;
using platform::GameObject;
using PlayerType = GameManagerBase::PlayerType;

// The trays' models are drawn by their own camera, on a layer the board's camera leaves out.
constexpr int kTraysLayer = 9;
constexpr const char* kTraysLayerName = "Trays";
// How long each half of the camera turn's fade lasts: as long as a move's slide.
constexpr float kFadeSeconds = 0.6f;
constexpr int kHudPiecePixels = 144;

// The full-screen overlay, under the HUD: the room's colour, off until a camera turn.
platform::Image& TurnOverlay() {
    platform::Canvas& canvas = platform::UiBuilder::CreateCanvas("Turn Overlay", -1);
    platform::Image& overlay =
        platform::UiBuilder::CreatePanel(canvas.transform(), "Overlay", Board3DArt::RoomColour().WithAlpha(0));
    overlay.raycastTarget = false;
    overlay.gameObject().SetActive(false);
    return overlay;
}

// The trays' camera and a model slot on each of the HUD's tray pictures.
void BuildTrays(const Board3DScene& board, const GameHud& hud, GameManager3DBase& controller) {
    platform::Layers::Define(kTraysLayer, kTraysLayerName);
    board.camera->cullingMask.value &= ~(1u << kTraysLayer);
    GameObject& cameraObject = GameObject::Create("Tray Camera");
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    camera.orthographic = true;
    camera.depth = board.camera->depth + 1;
    camera.clearFlags = platform::CameraClearFlags::Depth;
    camera.cullingMask = {1u << kTraysLayer};
    camera.farClipPlane = 2000;
    TrayStage& stage = cameraObject.AddComponent<TrayStage>();
    stage.cam = &camera;
    stage.boardCamera = board.camera;

    GameObject& trays = GameObject::Create("Trays");
    auto addSlots = [&](const std::vector<platform::Image*>& pictures, std::vector<platform::Ref<GameObject>>& slots,
                        const std::string& name) {
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            GameObject& slot = GameObject::Create(name + " " + std::to_string(i + 1), &trays.transform());
            slot.layer = kTraysLayer;
            slots.push_back(&slot);
            stage.slots.emplace_back(&slot, pictures[i]->GetComponent<platform::RectTransform>());
        }
    };
    ModelPieceTrays& model = controller.cutPieceTrays;
    addSlots(hud.whiteTray, model.p1CutPiece, "White Slot");
    addSlots(hud.blackTray, model.p2CutPiece, "Black Slot");

    // The backings drawn behind the models, in the HUD's colours; the HUD's own go clear.
    auto pixel = platform::Sprite::Create(std::make_shared<platform::Texture>(1, 1, Color::White()));
    for (TrayBacking* backing : {hud.whiteBacking, hud.blackBacking}) {
        GameObject& backdrop = GameObject::Create("Tray Backdrop", &trays.transform());
        backdrop.layer = kTraysLayer;
        auto& sprite = backdrop.AddComponent<platform::SpriteRenderer>();
        sprite.sprite = pixel;
        auto* picture = backing->GetComponent<platform::Image>();
        sprite.color = picture->color;
        picture->color = Color::Clear();
        stage.backdrops.emplace_back(&backdrop, backing->GetComponent<platform::RectTransform>());
    }
    model.backings = {hud.whiteBacking, hud.blackBacking};
    model.pieceTheme = board.view->pieceTheme;
}

template <class Controller>
Controller& Build3DGame(platform::Scene& scene, Board3DKind kind, const GameSceneOptions& options) {
    const MenuChoices choices = ChoicesOfNextGame(kind == Board3DKind::Computer);
    Board3DOptions boardOptions;
    boardOptions.kind = kind;
    boardOptions.trayDepth = 0;  // the trays stand in the HUD
    boardOptions.layout = HudLayout::BoardRoom();
    const Board3DScene board = BuildBoard3D(scene, boardOptions);
    // The HUD's pieces (the promotion choice) drawn at the size they are shown.
    const GameHud hud = BuildGameHud(MakeHudPictures(*PieceArt::Rasterise(kHudPiecePixels, kHudPiecePixels)),
                                     choices.seats, choices.timeControl.timed());
    BuildGameSound();

    Controller& controller = GameObject::Create("Game Manager").AddComponent<Controller>();
    controller.boardUI = board.view;
    controller.cameraMovement = board.cameraMovement;
    controller.zoom = board.zoom;
    platform::Button& resetView = hud::MakeButton(hud.ui->transform(), "Reset View", "Reset view", {260, 96});
    platform::Ref<GameManager3DBase> game = &controller;
    resetView.onClick.Add([game] {
        if (game) game->ResetView();
    });
    hud.ui->GetComponent<HudLayout>()->resetViewButton = &platform::PlaceOf(resetView);
    // With the HUD's other buttons, under its panels (game over, pause, questions).
    resetView.transform().SetSiblingIndex(hud.flipButton->transform().GetSiblingIndex() + 1);
    controller.FadeRate = kFadeSeconds;
    controller.image = &TurnOverlay();
    WireToHud(controller, hud, choices, options);
    BuildTrays(board, hud, controller);
    BoardSettings& look = board.view->gameObject().AddComponent<BoardSettings>();
    look.view = board.view;
    look.frame3D = board.frame;
    look.squareLift = 1 / Board3DArt::tileFaceBrightness;  // the tiles are textured
    HintArrow& hint = GameObject::Create("Hint").AddComponent<HintArrow>();
    hint.view = board.view;
    hint.flat = false;
    controller.hintArrow = &hint;
    KeepGame(controller);
    return controller;
}

}  // namespace

void BuildHuman3DScene(platform::Scene& scene, const GameSceneOptions& options) {
    Build3DGame<GameManager3D>(scene, Board3DKind::PassAndPlay, options);
}

void BuildAi3DScene(platform::Scene& scene, const GameSceneOptions& options) {
    // The player types follow the seats when the game starts.
    Build3DGame<GameManager3DAi>(scene, Board3DKind::Computer, options);
}

void BuildBoardPlusScene(platform::Scene& scene, const GameSceneOptions& options) {
    Board3DOptions boardOptions;
    boardOptions.kind = Board3DKind::Plus;
    boardOptions.trayDepth = 0;
    const Board3DScene board = BuildBoard3D(scene, boardOptions);

    platform::Canvas& canvas = platform::UiBuilder::CreateCanvas("Board Plus");
    canvas.gameObject().AddComponent<platform::OrientedCanvas>();  // text of the same size held upright
    platform::Label& title =
        platform::UiBuilder::CreateLabel(canvas.transform(), "Title", "BoardPlus: drag a piece, the computer answers",
                                         36, platform::TextAnchor::UpperCenter);
    // At the top's middle, below the way back to the menu (which stands at its left on a wide
    // screen). Under it, the export key, and where the game went once it has been exported.
    title.GetComponent<platform::RectTransform>()->Place({0.5f, 1}, {0.5f, 1}, {0, -90}, {1000, 60}, {0.5f, 1});
    platform::Label& exportNote = platform::UiBuilder::CreateLabel(
        canvas.transform(), "Export Note", "E exports the game.", 30, platform::TextAnchor::UpperCenter);
    exportNote.color = hud::kQuietText;
    exportNote.GetComponent<platform::RectTransform>()->Place({0.5f, 1}, {0.5f, 1}, {0, -150}, {1000, 90}, {0.5f, 1});
    platform::Label& result =
        platform::UiBuilder::CreateLabel(canvas.transform(), "Result", "", 44, platform::TextAnchor::LowerLeft);
    result.GetComponent<platform::RectTransform>()->Place({0, 0}, {0, 0}, {40, 40}, {600, 140}, {0, 0});

    auto& controller = GameObject::Create("Game Manager").AddComponent<Chess::Game::GameManagerPlus>();
    controller.boardUI = board.view;
    controller.cameraMovement = board.cameraMovement;
    controller.resultUI = &result;
    controller.whitePlayerType = PlayerType::Human;
    controller.blackPlayerType = PlayerType::AI;
    controller.loadCustomPosition = !options.customPosition.empty();
    if (controller.loadCustomPosition) controller.customPosition = options.customPosition;
    controller.aiSettings = LoadAISettings();
    const platform::Ref<platform::Label> note(exportNote);
    controller.onGameExported.Add([note](const std::string&) {
        if (note) note->text = GameExport::exportedNote;
    });
}
