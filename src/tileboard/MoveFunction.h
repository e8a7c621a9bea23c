// Lists the moves of one piece of the tile board from a tile, as markers show them and as the
// engine tries them (TileMoveRules gives the order).
#pragma once

#include "platform/Math.h"
#include "tileboard/MoveData.h"

#include <vector>

namespace tileboard {

class BoardManager;
class ChessPiece;

class MoveFunction {
public:
    explicit MoveFunction(BoardManager& board) : board_(&board) {}

    // The piece's moves from `position` (truncated to a tile), each scored kNoScore, with the
    // piece standing on the target as pieceKilled. Nothing for a piece of kind NONE.
    std::vector<MoveData> GetMoves(ChessPiece& piece, platform::Vector2 position) const;

private:
    BoardManager* board_;
};

}  // namespace tileboard
