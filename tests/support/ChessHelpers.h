// Boards from FEN and legal moves by their squares, for tests of every layer above the core.
#pragma once

#include "core/Board.h"
#include "core/MoveGenerator.h"
#include "notation/LongAlgebraicNotation.h"
#include "notation/PGNCreator.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace testing_support {

inline Board BoardFromFen(const std::string& fen) {
    Board board;
    board.LoadPosition(fen);
    return board;
}

// The legal move in long algebraic notation ("e2e4", "e7e8q"); throws when there is none.
inline Move FindMove(Board& board, const std::string& squares) {
    const Move move = LongAlgebraicNotation::ToMove(board, squares);
    if (move.IsInvalid()) throw std::invalid_argument("no legal move " + squares);
    return move;
}

// Whether the move is one of the position's legal moves.
inline bool IsLegal(Board board, Move move) {
    MoveGenerator generator;
    const MoveList moves = generator.GenerateMoves(board);
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

// The notation writer the game gives its search, for diagnostics in standard notation.
inline std::string WriteSan(const Board& board, Move move) { return PGNCreator::NotationFromMove(board, move); }

}  // namespace testing_support
