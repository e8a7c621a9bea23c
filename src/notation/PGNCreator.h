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
    // The same from another position, numbered from its full-move number: a game that starts
    // with black to move begins "12... Nc6 ".
    static std::string CreatePGN(const Board& startPosition, const std::vector<Move>& moves);
    // The move must be legal in the board's position. Written from the board itself (a copy
    // of it), so any position a board holds can be described.
    static std::string NotationFromMove(const Board& board, Move move);

private:
    // Makes and undoes the move to find its check mark; leaves the board as it was given.
    static std::string WriteNotation(Board& board, Move move);
    // Piece letter, the start-square characters rivals need, capture, target, promotion.
    static std::string MoveText(Board& board, Move move);
    static std::string GetSymbolFromPieceType(int pieceType);
};
