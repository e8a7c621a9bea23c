// Who is to move, in the forms both move generators look things up by: colour code, colour
// index and king square of each side.
#pragma once

#include "core/Board.h"

struct SideToMove {
    bool isWhiteToMove = true;
    int friendlyColour = 0;
    int opponentColour = 0;
    int friendlyKingSquare = 0;
    int friendlyColourIndex = 0;
    int opponentColourIndex = 0;

    void LoadSideToMove(const Board& board) {
        isWhiteToMove = board.ColourToMove == Piece::White;
        friendlyColour = board.ColourToMove;
        opponentColour = board.OpponentColour;
        friendlyKingSquare = board.KingSquare[board.ColourToMoveIndex];
        friendlyColourIndex = board.WhiteToMove ? Board::WhiteIndex : Board::BlackIndex;
        opponentColourIndex = 1 - friendlyColourIndex;
    }
};
