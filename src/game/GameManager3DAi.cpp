#include "game/GameManager3DAi.h"

#include "choices/Globals.h"
#include "core/DevLog.h"
#include "game/HumanPlayer3DAi.h"
#include "platform/render/Camera.h"
#include "view/Board3DAi.h"
#include "view/CameraMovement.h"

void GameManager3DAi::Awake() { instance = this; }

void GameManager3DAi::Start() {
    if (auto* view = dynamic_cast<Board3DAi*>(boardUI.get())) view->onSlideEnded.Add([this] { SlideEnded(); }, this);
    GameManager3DBase::Start();
}

// Leaving or restarting while a move waits or slides leaves no lock for the next game.
void GameManager3DAi::OnDestroy() {
    if (auto* view = dynamic_cast<Board3DAi*>(boardUI.get())) view->onSlideEnded.RemoveOwner(this);
    Globals::inputLock = false;
    GameManager3DBase::OnDestroy();
}

std::unique_ptr<HumanPlayerBase> GameManager3DAi::CreateHumanPlayer(Board& board) {
    return std::make_unique<HumanPlayer3DAi>(board, dynamic_cast<Board3DAi&>(*boardUI), platform::Camera::main(),
                                             cameraMovement.get());
}

void GameManager3DAi::SetUpScene() {
    Globals::inputLock = false;
    TakePlayerTypesFromSeats();
    if (seats.one.white) {
        DevLog::Log("White");
        return;
    }
    DevLog::Log("black");
    DevLog::Log("Black Player Type");
    // A new game stops the controller's routines: the turn starts once the game has.
    turnCameraAtStart_ = true;
}

// The side to move is framed (and its clock runs) from the start; after a move, once the
// move has slid into place.
void GameManager3DAi::ShowTurn() {
    if (moves.empty()) TurnClocks(false);
    if (!turnCameraAtStart_) return;
    turnCameraAtStart_ = false;
    StartCameraTurn(false);
}

void GameManager3DAi::ShowMove(Move move) {
    // The side that moved is the one not to move now.
    const bool aiTurn = (board().WhiteToMove ? blackPlayerType : whitePlayerType) == PlayerType::AI;
    DevLog::Log(std::string("Ai Move::") + (aiTurn ? "True" : "False"));
    Globals::inputLock = true;
    if (boardUI) boardUI->OnMoveMade(board(), move, aiTurn);
}

// The move is on its square: the turn passes on the clocks (with no clock the HUD still shows
// whose turn it is) and the player may touch the board again.
void GameManager3DAi::SlideEnded() {
    TurnClocks(false);
    Globals::inputLock = false;
}

void GameManager3DAi::MoveMadeOutOfSight() {
    GameManager3DBase::MoveMadeOutOfSight();
    TurnClocks(false);
}
