/*
 * Ties the base controller's turn to the BoardPlus view: a made move is shown there, and the next
 * player is told to move only once the routine PassTurn starts has waited.
 */
#include "game/GameManagerPlus.h"

#include "game/HumanPlayerPlus.h"
#include "platform/render/Camera.h"
#include "view/BoardPlus.h"
#include "view/CameraMovement.h"

namespace Chess::Game {

BoardPlus* GameManagerPlus::view() const { return dynamic_cast<BoardPlus*>(boardUI.get()); }

std::unique_ptr<HumanPlayerBase> GameManagerPlus::CreateHumanPlayer(Board& board) {
    return std::make_unique<HumanPlayerPlus>(board, *view(), platform::Camera::main(), cameraMovement.get());
}

void GameManagerPlus::ShowMove(Move move) {
    // The boards have already made the move, so the mover is the side not to move: with White to
    // move, Black has just played and blackPlayerType decides.
    const bool computerMoved = (board().WhiteToMove ? blackPlayerType : whitePlayerType) == PlayerType::AI;
    if (BoardPlus* plus = view()) plus->OnMoveMade(board(), move, computerMoved);
}

void GameManagerPlus::PassTurn() { StartRoutine(WaitAnim()); }

void GameManagerPlus::SettleView() {
    if (BoardPlus* plus = view()) plus->FinishSlides();
}

platform::Routine GameManagerPlus::WaitAnim() {
    co_await platform::WaitForSeconds{view() ? view()->moveAnimDuration : 0.0f};
    NotifyPlayerToMove();
}

}  // namespace Chess::Game
