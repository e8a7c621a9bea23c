/*
 * Starts a slide for each move it is told of and closes it through its own EndOfSlide.
 */
#include "view/Board3DAi.h"

#include "core/BoardRepresentation.h"
#include "core/DevLog.h"
#include "platform/object/GameObject.h"

void Board3DAi::OnMoveMade(const Board& board, Move move, bool /*animate*/) {
    // Set before the slide, because ResetSquareColours marks this move when the slide ends.
    lastMadeMove = move;
    const Coord start = BoardRepresentation::CoordFromIndex(move.StartSquare());
    StartRoutine(SlideHolder(move, [this, &board, start] { EndOfSlide(board, start); }));
}

void Board3DAi::DeselectSquare(Coord) { ResetSquareColours(true); }

void Board3DAi::EndOfSlide(const Board& board, Coord start) {
    UpdatePosition(board);
    // Listeners run with the new models in place but the start square's holder not yet put back.
    onSlideEnded.Invoke();
    ResetSquareColours(true);
    ResetPiecePosition(start);
}

void Board3DAi::MarkerRemoved(const platform::GameObject& tile, const platform::GameObject& marker, std::size_t index) {
    DevLog::Log("Square Object::" + marker.name + " Name::" + tile.name + " iii::" + std::to_string(index));
}
