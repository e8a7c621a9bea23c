/*
 * Lists a piece's moves on the live board: the shared rules walk the tiles through a small
 * read-only view, and a callback turns each target they report into one MoveData.
 */
#include "tileboard/MoveFunction.h"

#include "tileboard/BoardManager.h"
#include "tileboard/ChessPiece.h"
#include "tileboard/TileMoveRules.h"

namespace tileboard {

namespace {
// The board as the move rules ask about it.
struct TileView {
    const BoardManager& board;
    const ChessPiece* At(int x, int y) const {
        return board.board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].currentPiece.get();
    }
    bool Occupied(int x, int y) const { return At(x, y) != nullptr; }
    // Ask only about an occupied tile: the piece is dereferenced without a null check.
    PlayerTeam TeamAt(int x, int y) const { return At(x, y)->team; }
};
}  // namespace

std::vector<MoveData> MoveFunction::GetMoves(ChessPiece& piece, platform::Vector2 position) const {
    std::vector<MoveData> moves;
    TileData& from = board_->GetTileFromBoard(position);
    TileMoveRules::ForEachMove(
        TileView{*board_}, piece.type, piece.team, piece.hasMoved, from.x(), from.y(), [&](int x, int y) {
            TileData& to = board_->board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            // Both tile pointers refer to the board's own tiles, and pieceKilled is empty when the
            // target is.
            moves.push_back({&from, &to, &piece, to.currentPiece, MoveData::kNoScore});
        });
    return moves;
}

}  // namespace tileboard
