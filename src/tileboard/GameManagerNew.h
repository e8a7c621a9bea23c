// The tile board game's controller, on the object tagged "GameController": White is the human,
// Black the minimax engine, which answers one second after White has moved. A game ends when a
// king is taken, or when the engine finds no move for Black (a win for White). Every turn is
// kept, so undo can take the human's last move (and the engine's reply) back whole. It hears
// the pieces and the markers pressed, and announces every change of the game through
// onChanged, which the HUD follows.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "tileboard/MiniMax.h"
#include "tileboard/MoveData.h"
#include "tileboard/PlayedMove.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Sprite;
}

namespace tileboard {

class BoardManager;
class ChessPiece;
class OverlayCheck;

class GameManagerNew : public platform::Component {
public:
    static constexpr const char* kTag = "GameController";
    // The engine answers on the first frame after this much time.
    static constexpr float kComputerDelaySeconds = 1.0f;

    // The running controller; a second one removes itself.
    static GameManagerNew* Instance() { return instance_; }

    MiniMax minMax;
    BoardManager* board = nullptr;  // the process's one board
    platform::Ref<OverlayCheck> overlay;
    bool playerTurn = true;  // White, the human, to move
    bool kingDead = false;
    bool blackCannotMove = false;  // the engine found no move: White wins
    bool isWhiteWin = false;
    float timer = 0;
    int turnCount = 0;
    // Promotion pictures and the pawn pictures a promotion taken back returns to; set in the scene.
    std::shared_ptr<platform::Sprite> queen_White;
    std::shared_ptr<platform::Sprite> queen_Black;
    std::shared_ptr<platform::Sprite> pawn_White;
    std::shared_ptr<platform::Sprite> pawn_Black;

    // The turn, the count or the end of the game changed.
    platform::Event<> onChanged;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Plays a move: the last-move marks, promotion, capture, the tiles, then the turn.
    void SwapPieces(const MoveData& move);
    // Takes back the engine's reply (when it has come) and the human's last move.
    void UndoMove();
    // The human passes the turn to the engine.
    void PlayerEndTurn();

    bool GameOver() const { return kingDead || blackCannotMove; }
    bool HumanMayMove() const { return playerTurn && !GameOver(); }
    bool CanUndo() const { return !GameOver() && !history_.empty(); }
    // Why the game ended, for the result line; empty while it goes on.
    std::string EndReason() const;
    const std::vector<PlayedMove>& history() const { return history_; }

private:
    void OnPiecePressed(ChessPiece& piece);
    void OnMoveChosen(const MoveData& move);
    void PlayComputerMove();
    void UpdateTurn();
    void TakeBack();
    void MarkLastMove(const MoveData& move) const;

    std::vector<PlayedMove> history_;
    static inline GameManagerNew* instance_ = nullptr;
};

}  // namespace tileboard
