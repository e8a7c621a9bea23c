// The flat game's set-up and its human player.
#include "game/GameManager2D.h"

#include "game/HumanPlayer2D.h"
#include "game/InGameSound.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "view/BoardView.h"

void GameManager2D::Awake() { instance = this; }

void GameManager2D::ShowMove(Move move) {
    GameManagerBase::ShowMove(move);
    if (!moveCaptured) InGameSound::chipMove();
}

std::unique_ptr<HumanPlayerBase> GameManager2D::CreateHumanPlayer(Board& board) {
    return std::make_unique<HumanPlayer2D>(board, *boardUI, platform::Camera::main());
}

// Player 1 sits at the bottom of the screen; against the computer, it plays player 2's seat.
void GameManager2D::SetUpScene() {
    TakePlayerTypesFromSeats();
    if (seats.one.white) return;
    const platform::Vector3 halfTurn{0, 0, 180};
    if (MainCamera) MainCamera->transform().Rotate(halfTurn);
    if (background) background->transform().Rotate(halfTurn);
    if (woodenBoard) {
        for (std::size_t i = 0; i < woodenBoard->transform().childCount(); i++) {
            woodenBoard->transform().GetChild(i).Rotate(halfTurn);
        }
    }
}
