/*
 * Passes a step's move and position to the board view, the move first.
 */
#include "tools/viewers/ViewerDisplay.h"

#include "view/BoardView.h"

namespace Chess {

void ViewerDisplay::Show(BoardView& view, const Board& board, Move lastMove) {
    view.lastMadeMove = lastMove;
    view.UpdatePosition(board);
    view.ResetSquareColours(!lastMove.IsInvalid());
}

}  // namespace Chess
