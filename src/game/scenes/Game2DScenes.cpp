// Scene data of the flat games: the board from the view layer, the HUD, the sound source,
// and the controller wired to all of them.
#include "game/scenes/Game2DScenes.h"

#include "app/BackgroundMusic.h"
#include "app/ComputerLevel.h"
#include "app/audio/SoundLibrary.h"
#include "game/GameManager2D.h"
#include "game/GameOverScreen.h"
#include "game/InGameSound.h"
#include "game/PromotionChooser.h"
#include "game/scenes/GameHud.h"
#include "game/scenes/HudArt.h"
#include "platform/Backend.h"  // AudioSource keeps its voice, declared here, by unique_ptr
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "view/Board2DBuilder.h"
#include "view/BoardUI.h"
#include "view/art/PieceArt.h"
#include "view/art/ProfilePictures.h"

#include <memory>

namespace {

using PlayerType = GameManagerBase::PlayerType;


// Sizes the HUD's pictures are drawn at: as large as they are shown on a 1920x1080 screen.
constexpr int kProfilePixels = 256;
constexpr int kCrownPixels = 240;
constexpr int kHudPiecePixels = 144;

HudPictures MakeHudPictures() {
    HudPictures art;
    art.male = ProfilePictures::Male(kProfilePixels);
    art.female = ProfilePictures::Female(kProfilePixels);
    art.crown = HudArt::Crown(kCrownPixels);
    const std::shared_ptr<PieceTheme> pieces = PieceArt::Rasterise(kHudPiecePixels, kHudPiecePixels);
    for (int i = 0; i < PieceSprites::count; i++) {
        art.whitePieces[static_cast<std::size_t>(i)] = pieces->whitePieces[i];
        art.blackPieces[static_cast<std::size_t>(i)] = pieces->blackPieces[i];
    }
    return art;
}

// The game's effects on a source of their own, and the music player (a copy that removes
// itself when the music already plays from an earlier scene).
void BuildSound() {
    using app::audio::SoundEffect;
    using app::audio::SoundLibrary;
    platform::GameObject& object = platform::GameObject::Create("Game Sound");
    InGameSound& sound = object.AddComponent<InGameSound>();
    sound.gameSound = &object.AddComponent<platform::AudioSource>();
    sound.chipMoveSound = SoundLibrary::Effect(SoundEffect::PieceMove);
    sound.killSound = SoundLibrary::Effect(SoundEffect::Capture);
    sound.checkSound = SoundLibrary::Effect(SoundEffect::Checkmate);
    sound.gamewin = SoundLibrary::Effect(SoundEffect::Win);
    sound.wrongBoxTapped = SoundLibrary::Effect(SoundEffect::WrongSquare);
    sound.buttonClickSound = SoundLibrary::Effect(SoundEffect::ButtonClick);
    BackgroundMusic::Create();
}

void BuildFlatGame(platform::Scene& scene, const GameSceneOptions& options, PlayerType black) {
    const Board2D board = BuildBoard2D(scene);
    const HudPictures art = MakeHudPictures();
    const GameHud hud = BuildGameHud(art);
    BuildSound();

    platform::GameObject& object = platform::GameObject::Create("Game Manager");
    GameManager2D& controller = object.AddComponent<GameManager2D>();
    controller.boardUI = board.boardUI;
    controller.woodenBoard = board.woodenBoard;
    controller.MainCamera = &board.camera->gameObject();
    controller.background = board.background;
    controller.gameOverScreen = hud.gameOver;
    controller.checkmatePanel = hud.checkmatePanel;
    controller.resultUI = hud.resultLine;
    controller.promotionChooser = hud.promotionChooser;
    controller.whitePlayerType = PlayerType::Human;
    controller.blackPlayerType = black;
    controller.loadCustomPosition = !options.customPosition.empty();
    if (controller.loadCustomPosition) controller.customPosition = options.customPosition;
    controller.aiSettings = std::make_shared<AISettings>();
    controller.aiSettings->LoadFromFile(app::ComputerLevel::Current().settingsPath);

    FlatPieceTrays& trays = controller.cutPieceTrays;
    for (platform::Image* slot : hud.whiteTray) trays.p1CutPiece.push_back(slot);
    for (platform::Image* slot : hud.blackTray) trays.p2CutPiece.push_back(slot);
    trays.blankImage = hud.blankSlot;
    trays.whitePieces = art.whitePieces;
    trays.blackPieces = art.blackPieces;

    platform::Ref<GameManager2D> game = &controller;
    hud.undoButton->onClick.Add([game] {
        if (game) game->UndoMoves();
    });
}

}  // namespace

void BuildHuman2DScene(platform::Scene& scene, const GameSceneOptions& options) {
    BuildFlatGame(scene, options, PlayerType::Human);
}

void BuildAi2DScene(platform::Scene& scene, const GameSceneOptions& options) {
    BuildFlatGame(scene, options, PlayerType::AI);
}
