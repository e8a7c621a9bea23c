// What makes a move look natural to a person who has just learnt the game, in centipawns added
// to how good the move looks: captures, checks, developing a piece, castling and the centre
// pawns in the opening are liked; a knight to the rim, a rook or the king wandering while the
// other pieces are still at home, and a move back to a position already seen are not. The
// weaker levels choose with it, so that their mistakes are a person's, not a die's.
#pragma once

#include "core/Board.h"
#include "core/Move.h"

class NaturalMoves {
public:
    // How natural `move` looks in the board's position (the board is left as it was).
    static int Bonus(Board& board, Move move);
};
