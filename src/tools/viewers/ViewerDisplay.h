// How a viewer shows a position on its board view after a step: the pieces drawn again, the
// marks cleared, and the last move marked when there is one.
#pragma once

#include "core/Move.h"

class Board;
class BoardView;

namespace Chess {

class ViewerDisplay {
public:
    // `lastMove` is the move that led to the position, or the invalid move at the start.
    static void Show(BoardView& view, const Board& board, Move lastMove);
};

}  // namespace Chess
