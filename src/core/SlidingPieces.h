// The rooks, bishops and queens of one colour, in the order the move generators visit them.
#pragma once

#include "core/Board.h"

struct SlidingPieces {
    // Calls visit(square, firstDirection, endDirection) for every rook (directions 0 to 3),
    // then every bishop (4 to 7), then every queen (0 to 7), each kind in list order.
    template <typename Visit>
    static void ForEach(const Board& board, int colourIndex, Visit&& visit) {
        const PieceList& rooks = board.rooks[colourIndex];
        for (int i = 0; i < rooks.Count(); i++) visit(rooks[i], 0, 4);
        const PieceList& bishops = board.bishops[colourIndex];
        for (int i = 0; i < bishops.Count(); i++) visit(bishops[i], 4, 8);
        const PieceList& queens = board.queens[colourIndex];
        for (int i = 0; i < queens.Count(); i++) visit(queens[i], 0, 8);
    }
};
