// The tile board engine's weights: what each piece kind is worth, and twelve tables of square
// bonuses, one per kind and side, read as table[x][y] at the piece's tile.
#pragma once

#include "tileboard/PieceKinds.h"

#include <array>

namespace tileboard {

class MoveHeuristic {
public:
    using Table = std::array<std::array<int, 8>, 8>;  // [x][y]

    static const Table PawnWhiteBoardWeight;
    static const Table PawnBlackBoardWeight;
    static const Table BishopWhiteBoardWeight;
    static const Table BishopBlackBoardWeight;
    static const Table KnightWhiteBoardWeight;
    static const Table KnightBlackBoardWeight;
    static const Table RookWhiteBoardWeight;
    static const Table RookBlackBoardWeight;
    static const Table QueenWhiteBoardWeight;
    static const Table QueenBlackBoardWeight;
    static const Table KingWhiteBoardWeight;
    static const Table KingBlackBoardWeight;

    // The bonus of a piece of `kind` on tile (x, y) (0..7 each) from the side's own tables:
    // Black's for BLACK, White's for any other side; -1 for a kind without tables (NONE).
    static int GetBoardWeight(PieceType kind, int x, int y, PlayerTeam team);
    // Pawn 1, bishop 3, knight 3, rook 5, queen 9, king 1000000; -1 for any other kind.
    static int GetPieceWeight(PieceType kind);
};

}  // namespace tileboard
