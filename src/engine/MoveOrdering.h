// Orders a freshly generated move list best first, so that alpha-beta cuts off sooner: the
// table's remembered move, valuable captures by cheap pieces, promotions, and a penalty for
// stepping onto a square an enemy pawn attacks.
#pragma once

#include "core/Move.h"
#include "core/MoveList.h"

#include <array>

class Board;
class MoveGenerator;
class TranspositionTable;

class MoveOrdering {
public:
    // A legal position has at most 218 moves, but a position read from a FEN may have more
    // (nine queens a side), so the scores cover every list the generator can return.
    static constexpr int maxMoveCount = MoveList::capacity;
    static constexpr int squareControlledByOpponentPawnPenalty = 350;
    static constexpr int capturedPieceValueMultiplier = 10;

    MoveOrdering(const MoveGenerator& moveGenerator, const TranspositionTable& tt);

    // The moves must have been generated for the board's position by this ordering's
    // generator just before the call: the opponent's pawn attacks are taken from it.
    void OrderMoves(const Board& board, MoveList& moves, bool useTT);

    static int GetPieceValue(int pieceType);

private:
    std::array<int, maxMoveCount> moveScores{};
    // Scratch of the sort: the moves scored above and below zero, in sorted order.
    std::array<int, maxMoveCount> aboveScores{}, belowScores{};
    std::array<Move, maxMoveCount> aboveMoves{}, belowMoves{};
    const MoveGenerator& moveGenerator;
    const TranspositionTable& transpositionTable;
    Move invalidMove;

    void Sort(MoveList& moves);
};
