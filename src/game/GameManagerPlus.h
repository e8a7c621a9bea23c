// The controller variant on the BoardPlus board, played in the developer scene "BoardPlus": a
// human drags the pieces (HumanPlayerPlus) against the computer. The view moves its models
// itself (the computer's slide, the human's jump, the castling rook's slide, the pawn taken en
// passant, the promoted piece), and the next player is told to move only after the view's
// moveAnimDuration, when the slide has ended. The E key exports the game.
#pragma once

#include "game/GameManagerBase.h"
#include "platform/object/Ref.h"

class CameraMovement;

namespace Chess::Game {

class BoardPlus;

class GameManagerPlus : public GameManagerBase {
public:
    platform::Ref<CameraMovement> cameraMovement;

protected:
    std::unique_ptr<HumanPlayerBase> CreateHumanPlayer(Board& board) override;
    // BoardPlus shows the move, sliding it when the computer made it.
    void ShowMove(Move move) override;
    // WaitAnim: the view's moveAnimDuration first.
    void PassTurn() override;
    void SettleView() override;
    // Only "Game Over" is logged; the E key exports the game.
    bool writesTurnLog() const override { return false; }
    bool exportKey() const override { return true; }

private:
    BoardPlus* view() const;
    platform::Routine WaitAnim();
};

}  // namespace Chess::Game
