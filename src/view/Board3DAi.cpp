#include "view/Board3DAi.h"

#include "choices/Globals.h"
#include "core/BoardRepresentation.h"
#include "core/DevLog.h"
#include "platform/object/GameObject.h"

void Board3DAi::OnMoveMade(const Board& board, Move move, bool aiTurn) {
    lastMadeMove = move;
    const Coord start = BoardRepresentation::CoordFromIndex(move.StartSquare());
    StartRoutine(
        SlideHolder(move, aiTurn ? computerMoveDelaySeconds : 0, [this, &board, start] { EndOfSlide(board, start); }));
}

void Board3DAi::DeselectSquare(Coord) { ResetSquareColours(true); }

void Board3DAi::EndOfSlide(const Board& board, Coord start) {
    UpdatePosition(board);
    onChangingMove.Invoke();
    ResetSquareColours(true);
    Globals::inputLock = false;
    ResetPiecePosition(start);
}

// A scene left while a move still waits or slides leaves no lock behind for the next game.
void Board3DAi::OnDestroy() {
    if (sliding()) Globals::inputLock = false;
}

void Board3DAi::MarkerRemoved(const platform::GameObject& tile, const platform::GameObject& marker, std::size_t index) {
    DevLog::Log("Square Object::" + marker.name + " Name::" + tile.name + " iii::" + std::to_string(index));
}
