// Moves into standard algebraic notation, and a whole game into PGN movetext (no tag pairs,
// no result token).
#pragma once

#include "core/Move.h"

#include <string>
#include <vector>

class Board;

class PGNCreator {
public:
    // The game replayed from the standard start position: "1. e4 e5 2. Nf3 Nc6 ", a single
    // space after every token.
    static std::string CreatePGN(const std::vector<Move>& moves);
    // The move must be legal in the position.
    static std::string NotationFromMove(const std::string& currentFen, Move move);

private:
    // Leaves the board as it was given.
    static std::string NotationFromMove(Board& board, Move move);
    static std::string GetSymbolFromPieceType(int pieceType);
};
