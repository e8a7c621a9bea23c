// The flat game's set-up and its human player.
#include "game/GameManager2D.h"

#include "app/Globals.h"
#include "game/HumanPlayer2D.h"
#include "platform/render/Camera.h"
#include "view/BoardView.h"

void GameManager2D::Awake() { instance = this; }

std::unique_ptr<HumanPlayerBase> GameManager2D::CreateHumanPlayer(Board& board) {
    return std::make_unique<HumanPlayer2D>(board, *boardUI, platform::Camera::main());
}

// Player 1 sits at the bottom of the screen. The view turns the squares, so the pieces and
// the coordinates stay upright.
void GameManager2D::SetUpScene() {
    cutPieceTrays.Clear();
    const bool playerOneBlack = Globals::p1Color == "black";
    if (boardUI) boardUI->SetPerspective(!playerOneBlack);
    if (playerOneBlack && Globals::AiMode) {
        whitePlayerType = PlayerType::AI;
        blackPlayerType = PlayerType::Human;
    }
}
