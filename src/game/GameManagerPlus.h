// The controller variant on the BoardPlus board, played in the developer scene "BoardPlus": a
// human drags the pieces (HumanPlayerPlus) against the computer. The view moves its models
// itself (the computer's slide, the human's jump, the castling rook's slide, the pawn taken en
// passant, the promoted piece), and the next player is told to move only after the view's
// moveAnimDuration, when the slide has ended.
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

private:
    BoardPlus* view() const;
    platform::Routine WaitAnim();
};

}  // namespace Chess::Game
