// Orders a freshly generated move list best first, so that alpha-beta cuts off sooner: the
// table's remembered move, valuable captures by cheap pieces, promotions, and a penalty for
// stepping onto a square an enemy pawn attacks.
#pragma once

#include "core/Move.h"
#include "core/MoveList.h"

#include <array>
#include <cstdint>

class Board;
class HistoryTable;
class MoveGenerator;
class TranspositionTable;

// What the fuller ordering of the stronger settings knows beyond the position.
struct OrderingHints {
    Move hashMove;                          // the table's move for the position, or none
    Move killers[2];                        // the killer moves of the ply, or none
    Move counterMove;                       // the reply that last refuted the previous move, or none
    const HistoryTable* history = nullptr;  // quiet moves by their history, when given
    // Quiet moves also by how they did as replies to the move one and two plies back (rows of
    // a ContinuationHistory), when given.
    const std::int16_t* continuation[2] = {nullptr, nullptr};
    bool rankCapturesByExchange = false;  // captures that lose material go after the quiet moves
};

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
    // The fuller ordering: the hint's table move, then captures and queen promotions (the
    // most valuable victim first, the cheapest attacker first), the killers, the counter move, the quiet moves
    // by history (and the pawn-attack penalty), captures that lose material, and last the
    // under-promotions. Same precondition as above.
    void OrderMoves(const Board& board, MoveList& moves, const OrderingHints& hints);
    // The fuller ordering's scores, for picking the moves one at a time (PickMove); a capture
    // is scored as good until it is picked. Same precondition as above.
    void ScoreMoves(const Board& board, const MoveList& moves, const OrderingHints& hints, int* scores) const;
    // Moves the best-scored of the moves from `index` on to `index` and returns it; with
    // rankCapturesByExchange a capture that loses material is passed over for the quiet
    // moves first.
    static Move PickMove(const Board& board, MoveList& moves, int* scores, int index, bool rankCapturesByExchange);

    static int GetPieceValue(int pieceType);

private:
    std::array<int, maxMoveCount> moveScores{};
    // Scratch of the sort: the moves scored above and below zero, in sorted order.
    std::array<int, maxMoveCount> aboveScores{}, belowScores{};
    std::array<Move, maxMoveCount> aboveMoves{}, belowMoves{};
    const MoveGenerator& moveGenerator;
    const TranspositionTable& transpositionTable;
    Move invalidMove;

    static int CaptureScore(int movePieceType, int capturePieceType);
    // A capture or queen promotion scored as winning or even, not (yet) as losing material.
    static bool IsGoodCaptureScore(int score);
    void Sort(MoveList& moves);
};
