// Look-up, store and the mate-score corrections of the transposition table.
#include "engine/TranspositionTable.h"

#include "core/Board.h"
#include "engine/Search.h"

#include <algorithm>

TranspositionTable::TranspositionTable(const Board& board, int size)
    : entries(static_cast<std::size_t>(size)), size(static_cast<std::uint64_t>(size)), board(board),
      reciprocal(~static_cast<Uint128>(0) / this->size + 1) {}

void TranspositionTable::Clear() {
    std::fill(entries.begin(), entries.end(), Entry());
}

std::uint64_t TranspositionTable::Index() const {
    const Uint128 fraction = reciprocal * board.ZobristKey;
    const Uint128 fractionHigh = fraction >> 64;
    const Uint128 fractionLow = static_cast<std::uint64_t>(fraction);
    return static_cast<std::uint64_t>((fractionHigh * size + ((fractionLow * size) >> 64)) >> 64);
}

int TranspositionTable::LookupEvaluation(int depth, int plyFromRoot, int alpha, int beta) const {
    if (!enabled) return lookupFailed;
    const Entry& entry = entries[Index()];
    if (entry.key != board.ZobristKey || static_cast<int>(entry.depth) < depth) return lookupFailed;

    const int correctedScore = CorrectRetrievedMateScore(entry.value, plyFromRoot);
    if (entry.nodeType == Exact) return correctedScore;
    if (entry.nodeType == LowerBound && correctedScore >= beta) return correctedScore;
    if (entry.nodeType == UpperBound && correctedScore <= alpha) return correctedScore;
    return lookupFailed;
}

void TranspositionTable::StoreEvaluation(int depth, int numPlySearched, int eval, int evalType, Move move) {
    if (!enabled) return;
    entries[Index()] = Entry(board.ZobristKey, CorrectMateScoreForStorage(eval, numPlySearched),
                             static_cast<std::uint8_t>(depth), static_cast<std::uint8_t>(evalType), move);
}

Move TranspositionTable::GetStoredMove() const {
    return entries[Index()].move;
}

int TranspositionTable::CorrectMateScoreForStorage(int score, int numPlySearched) {
    if (!Search::IsMateScore(score)) return score;
    const int sign = score > 0 ? 1 : -1;
    return (score * sign + numPlySearched) * sign;
}

int TranspositionTable::CorrectRetrievedMateScore(int score, int numPlySearched) {
    if (!Search::IsMateScore(score)) return score;
    const int sign = score > 0 ? 1 : -1;
    return (score * sign - numPlySearched) * sign;
}
