// Look-up, store and the mate-score corrections of the transposition table.
#include "engine/TranspositionTable.h"

#include "engine/Score.h"

#include <algorithm>

TranspositionTable::TranspositionTable(std::uint64_t size)
    : entries(static_cast<std::size_t>(size)), size(size), reciprocal(~static_cast<Uint128>(0) / size + 1) {}

void TranspositionTable::Clear() {
    std::fill(entries.begin(), entries.end(), Entry());
}

std::uint64_t TranspositionTable::Index(std::uint64_t key) const {
    const Uint128 fraction = reciprocal * key;
    const Uint128 fractionHigh = fraction >> 64;
    const Uint128 fractionLow = static_cast<std::uint64_t>(fraction);
    return static_cast<std::uint64_t>((fractionHigh * size + ((fractionLow * size) >> 64)) >> 64);
}

int TranspositionTable::LookupEvaluation(std::uint64_t key, int depth, int plyFromRoot, int alpha, int beta) const {
    if (!enabled) return lookupFailed;
    const Entry& entry = SlotOf(key);
    if (entry.key != key || static_cast<int>(entry.depth) < depth) return lookupFailed;

    const int correctedScore = CorrectRetrievedMateScore(entry.value, plyFromRoot);
    if (entry.nodeType == Exact) return correctedScore;
    if (entry.nodeType == LowerBound && correctedScore >= beta) return correctedScore;
    if (entry.nodeType == UpperBound && correctedScore <= alpha) return correctedScore;
    return lookupFailed;
}

void TranspositionTable::StoreEvaluation(std::uint64_t key, int depth, int numPlySearched, int eval, int evalType, Move move) {
    if (!enabled) return;
    entries[Index(key)] = Entry(key, CorrectMateScoreForStorage(eval, numPlySearched), static_cast<std::uint8_t>(depth),
                                static_cast<std::uint8_t>(evalType), move);
}

int TranspositionTable::CorrectMateScoreForStorage(int score, int numPlySearched) {
    if (!Score::IsMateScore(score)) return score;
    const int sign = score > 0 ? 1 : -1;
    return (score * sign + numPlySearched) * sign;
}

int TranspositionTable::CorrectRetrievedMateScore(int score, int numPlySearched) {
    if (!Score::IsMateScore(score)) return score;
    const int sign = score > 0 ? 1 : -1;
    return (score * sign - numPlySearched) * sign;
}
