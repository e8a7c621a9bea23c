// A move in words, for players who listen to the game rather than look at it (a screen
// reader): "White: knight to f3, check", "Black: pawn takes bishop on e4",
// "White: castles kingside", "Black: pawn to e1, becomes a queen, checkmate".
#pragma once

#include "core/Move.h"

#include <string>

class Board;

class SpokenMove {
public:
    // The move must be legal in the board's position (a copy is made to find check and mate).
    static std::string Describe(const Board& board, Move move);
    // "knight", "queen" and so on, for a piece type.
    static std::string PieceName(int pieceType);
};
