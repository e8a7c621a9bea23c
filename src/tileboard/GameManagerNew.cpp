// Turns: White's move (a marker pressed), then one second, then the engine's reply. A captured
// piece is hidden rather than removed, so undo can put it back with its object.
#include "tileboard/GameManagerNew.h"

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/object/GameObject.h"
#include "tileboard/BoardManager.h"
#include "tileboard/ChessPiece.h"
#include "tileboard/OverlayCheck.h"

namespace tileboard {

// Runs the game between the human and the engine. Pressed pieces show markers, a chosen marker
// reaches SwapPieces, and UpdateTurn hands over to Black, whose reply Update plays through the
// same SwapPieces once the delay has passed. Each played move is stored in the history with what
// is needed to reverse it, which UndoMove relies on. One static instance owns the game, and the
// other lifecycle methods do nothing on a duplicate.
void GameManagerNew::Awake() {
    if (instance_ && instance_ != this) {
        platform::GameObject::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void GameManagerNew::OnDestroy() {
    // A duplicate going away must not empty the board the running controller still uses.
    if (instance_ != this) return;
    instance_ = nullptr;
    // The pieces go with the scene; no tile may point at them afterwards.
    if (board) board->Clear();
}

void GameManagerNew::Start() {
    if (instance_ != this) return;
    if (platform::GameObject* tagged = platform::GameObject::FindWithTag(OverlayCheck::kTag))
        overlay = tagged->GetComponent<OverlayCheck>();
    board = &BoardManager::Instance();
    board->SetupBoard();
    // The handlers hold a checked reference instead of a bare this, since a piece or the overlay
    // may still fire after the controller is gone.
    const platform::Ref<GameManagerNew> self(this);
    for (auto& column : board->board)
        for (TileData& tile : column)
            if (tile.currentPiece)
                tile.currentPiece->onPressed.Add([self](ChessPiece& piece) {
                    if (self) self->OnPiecePressed(piece);
                });
    if (overlay)
        overlay->onMoveChosen.Add([self](const MoveData& move) {
            if (self) self->OnMoveChosen(move);
        });
    onChanged.Invoke();
}

void GameManagerNew::OnPiecePressed(ChessPiece& piece) {
    if (piece.team == PlayerTeam::WHITE && HumanMayMove() && overlay) overlay->ShowMoves(piece);
}

// Markers left from before an undo or a passed turn must not move a piece out of turn.
void GameManagerNew::OnMoveChosen(const MoveData& move) {
    if (HumanMayMove()) SwapPieces(move);
}

void GameManagerNew::Update() {
    if (instance_ != this || GameOver() || playerTurn) return;
    // The test comes before the addition, so with frames of 0.4 s the timer reads 0.4, 0.8, 1.2
    // and the reply is played on the fourth frame.
    if (timer >= kComputerDelaySeconds) {
        timer = 0;
        PlayComputerMove();
    } else {
        timer += platform::Time::deltaTime();
    }
}

void GameManagerNew::PlayComputerMove() {
    const MoveData reply = minMax.GetMove();
    if (reply.score == MoveData::kNoScore) {
        // The search's placeholder (tile (0, 0) to itself) would take whatever stands there.
        blackCannotMove = true;
        isWhiteWin = true;
        platform::Log("Black found no move to play: White wins");
        onChanged.Invoke();
        return;
    }
    SwapPieces(reply);
}

void GameManagerNew::SwapPieces(const MoveData& move) {
    if (!move.pieceMoved || !move.firstPosition || !move.secondPosition || GameOver()) return;
    // A move holds pointers to tiles whose contents may have changed since it was built, so the
    // piece must still stand on its starting tile.
    if (move.firstPosition->currentPiece != move.pieceMoved) {
        platform::LogError("a move from a tile its piece has left was not played");
        return;
    }
    // Old marks go before the new ones are placed, as both carry over on the board otherwise.
    OverlayCheck::RemoveObject(OverlayCheck::kHighlightTag);
    OverlayCheck::RemoveObject(OverlayCheck::kLastMoveTag);
    MarkLastMove(move);

    ChessPiece& piece = *move.pieceMoved;
    TileData& from = *move.firstPosition;
    TileData& to = *move.secondPosition;
    PlayedMove played;
    played.move = move;
    // Saved before the piece changes below; playerTurn likewise still names the mover, because
    // UpdateTurn flips it only at the end.
    played.hadMoved = piece.hasMoved;
    played.byWhite = playerTurn;

    piece.MovePiece(to.position);
    // A piece of neither side gets -1, which no row matches, so it cannot promote.
    const int lastRow = piece.team == PlayerTeam::WHITE ? 7 : piece.team == PlayerTeam::BLACK ? 0 : -1;
    if (piece.type == PieceType::PAWN && to.y() == lastRow) {
        piece.SetType(PieceType::QUEEN, piece.team == PlayerTeam::WHITE ? queen_White : queen_Black);
        played.promoted = true;
    }
    // The occupant has to be read before the tile is given to the arriving piece.
    if (ChessPiece* captured = to.currentPiece.get()) {
        if (captured->type == PieceType::KING) {
            kingDead = true;
            isWhiteWin = captured->team == PlayerTeam::BLACK;
        }
        // Ends any slide while the object is still active, so an undo shows the piece resting on
        // its tile.
        captured->PlaceAt(to.position);
        captured->gameObject().SetActive(false);
        played.captured = captured;
    }
    to.currentPiece = &piece;
    from.currentPiece = nullptr;
    piece.chessPosition = to.position;
    piece.hasMoved = true;
    history_.push_back(played);

    // Taking a king leaves the turn and the count as they are; GameOver then stops moves, replies
    // and undo.
    if (kingDead) {
        onChanged.Invoke();
    } else {
        UpdateTurn();
    }
}

void GameManagerNew::UpdateTurn() {
    playerTurn = !playerTurn;
    ++turnCount;
    onChanged.Invoke();
}

void GameManagerNew::PlayerEndTurn() {
    if (!HumanMayMove()) return;
    OverlayCheck::RemoveObject(OverlayCheck::kHighlightTag);
    // An entry without a piece stands for the pass, so TakeBack lowers the count for it but
    // touches no tile.
    history_.push_back(PlayedMove{});
    UpdateTurn();
}

// Drops entries until one of White's is on top, then that one too. After White, Black, White,
// Black the last two go; if the engine has not answered yet, only White's move goes.
void GameManagerNew::UndoMove() {
    if (!CanUndo()) return;
    OverlayCheck::RemoveObject(OverlayCheck::kLastMoveTag);
    OverlayCheck::RemoveObject(OverlayCheck::kHighlightTag);
    while (!history_.empty() && !history_.back().byWhite) TakeBack();
    if (!history_.empty()) TakeBack();
    playerTurn = true;
    // Time already counted towards a reply is dropped, so the next one waits the full delay.
    timer = 0;
    if (!history_.empty() && history_.back().move.pieceMoved) MarkLastMove(history_.back().move);
    onChanged.Invoke();
}

void GameManagerNew::TakeBack() {
    // A copy, because pop_back destroys the entry.
    const PlayedMove played = history_.back();
    history_.pop_back();
    --turnCount;
    if (!played.move.pieceMoved) return;  // a passed turn

    ChessPiece& piece = *played.move.pieceMoved;
    TileData& from = *played.move.firstPosition;
    TileData& to = *played.move.secondPosition;
    // Null after a move that took nothing, which empties the tile. A captured piece kept its
    // chessPosition, so that needs no restoring.
    to.currentPiece = played.captured;
    if (played.captured) played.captured->gameObject().SetActive(true);
    from.currentPiece = &piece;
    piece.chessPosition = from.position;
    piece.hasMoved = played.hadMoved;
    if (played.promoted) piece.SetType(PieceType::PAWN, piece.team == PlayerTeam::BLACK ? pawn_Black : pawn_White);
    piece.MovePiece(from.position);
}

void GameManagerNew::MarkLastMove(const MoveData& move) const {
    if (!overlay || !overlay->lastHighlight) return;
    OverlayCheck::Place(*overlay->lastHighlight, move.firstPosition->position, &transform());
    OverlayCheck::Place(*overlay->lastHighlight, move.secondPosition->position, &transform());
}

std::string GameManagerNew::EndReason() const {
    if (blackCannotMove) return "Black found no move to play.";
    if (kingDead) return isWhiteWin ? "Black's king is taken." : "White's king is taken.";
    return "";
}

}  // namespace tileboard
