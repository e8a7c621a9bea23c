// Scene data of the flat games: the board from the view layer, the HUD, the sound source,
// and the controller wired to all of them.
#include "game/scenes/Game2DScenes.h"

#include "game/GameManager2D.h"
#include "game/HudLayout.h"
#include "game/scenes/GameHud.h"
#include "game/scenes/GameSceneParts.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "view/Board2DBuilder.h"
#include "view/BoardCameraFit.h"
#include "view/BoardFrame.h"
#include "view/BoardSettings.h"
#include "view/BoardUI.h"
#include "view/HintArrow.h"

#include <memory>

namespace {

// Serves both flat scenes, which differ only in againstComputer. The board comes first because the
// HUD's pictures are made from its piece theme, then the controller, which needs both.
void BuildFlatGame(platform::Scene& scene, const GameSceneOptions& options, bool againstComputer) {
    // Must be read before KeepGame below, which empties NextGame::resume; a game being continued
    // brings its own seats and clock, and againstComputer is then ignored.
    const MenuChoices choices = ChoicesOfNextGame(againstComputer);
    Board2DOptions boardOptions;
    boardOptions.layout = HudLayout::BoardRoom();
    boardOptions.pieces = choices::Settings::pieces();
    const Board2D board = BuildBoard2D(scene, boardOptions);
    BoardSettings& look = board.woodenBoard->AddComponent<BoardSettings>();
    look.view = board.boardUI;
    look.frame = board.frame;
    look.fit = board.fit;
    const HudPictures art = MakeHudPictures(*board.boardUI->pieceTheme);
    const GameHud hud = BuildGameHud(art, choices.seats, choices.timeControl.timed());
    BuildGameSound();

    platform::GameObject& object = platform::GameObject::Create("Game Manager");
    GameManager2D& controller = object.AddComponent<GameManager2D>();
    controller.boardUI = board.boardUI;
    controller.woodenBoard = board.woodenBoard;
    controller.MainCamera = &board.camera->gameObject();
    controller.background = board.background;
    WireToHud(controller, hud, choices, options);
    HintArrow& hint = platform::GameObject::Create("Hint").AddComponent<HintArrow>();
    hint.view = board.boardUI;
    controller.hintArrow = &hint;

    FlatPieceTrays& trays = controller.cutPieceTrays;
    // Here p1 means the white pieces, not player 1's seat: if player 1 plays black, hud.whiteTray
    // holds the bottom slots, and they still go to p1CutPiece.
    for (platform::Image* slot : hud.whiteTray) trays.p1CutPiece.push_back(slot);
    for (platform::Image* slot : hud.blackTray) trays.p2CutPiece.push_back(slot);
    trays.blankImage = hud.blankSlot;
    // White first, then black, in the same order as p1CutPiece and p2CutPiece above.
    trays.backings = {hud.whiteBacking, hud.blackBacking};
    trays.whitePieces = art.whitePieces;
    trays.blackPieces = art.blackPieces;
    // Stays last: it may resume a kept game at once, and that needs the board, HUD, hint arrow and
    // trays already attached to the controller.
    KeepGame(controller);
}

}  // namespace

void BuildHuman2DScene(platform::Scene& scene, const GameSceneOptions& options) {
    BuildFlatGame(scene, options, false);
}

void BuildAi2DScene(platform::Scene& scene, const GameSceneOptions& options) { BuildFlatGame(scene, options, true); }
