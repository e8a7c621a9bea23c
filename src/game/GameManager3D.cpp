#include "game/GameManager3D.h"

#include "game/HumanPlayer3D.h"
#include "platform/render/Camera.h"
#include "view/Board3D.h"
#include "view/CameraMovement.h"

void GameManager3D::Awake() { instance = this; }

std::unique_ptr<HumanPlayerBase> GameManager3D::CreateHumanPlayer(Board& board) {
    // The reference cast throws std::bad_cast if the view is not a Board3D.
    return std::make_unique<HumanPlayer3D>(board, dynamic_cast<Board3D&>(*boardUI), platform::Camera::main(),
                                           cameraMovement.get());
}

// At the end of the game the camera stays where it is.
void GameManager3D::ShowTurn() {
    GameManager3DBase::ShowTurn();
    if (blackPlayerType != PlayerType::AI && gameResult == Result::Playing) StartCameraTurn(board().WhiteToMove);
}

// The camera faces the player who moves again.
void GameManager3D::TakenBack() { StartCameraTurn(board().WhiteToMove); }
