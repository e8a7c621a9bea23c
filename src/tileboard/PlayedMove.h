// One turn of a tile board game as undo needs it: the move (none for a passed turn) and what
// the move changed besides the tiles.
#pragma once

#include "tileboard/MoveData.h"

namespace tileboard {

struct PlayedMove {
    MoveData move;                       // pieceMoved is none for a passed turn
    platform::Ref<ChessPiece> captured;  // kept hidden until the move is taken back
    bool promoted = false;
    bool hadMoved = false;  // the mover's hasMoved before the move
    bool byWhite = true;
};

}  // namespace tileboard
