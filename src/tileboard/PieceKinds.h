// The kinds and sides of the tile board's pieces (not the piece codes of the rules core).
#pragma once

namespace tileboard {

enum class PieceType { NONE = -1, PAWN = 0, BISHOP = 1, KNIGHT = 2, ROOK = 3, QUEEN = 4, KING = 5 };
enum class PlayerTeam { NONE = -1, WHITE = 0, BLACK = 1 };

}  // namespace tileboard
