// Look-up, store, generations and the mate-score corrections of the transposition table.
#include "engine/TranspositionTable.h"

#include "engine/Score.h"

#include <cstring>
#include <new>

TranspositionTable::TranspositionTable(std::uint64_t size) { Resize(size); }

void TranspositionTable::Clear() {
    // After the last generation the slots are zeroed for real, so no old slot can pass for a
    // new one when the count starts again.
    if (++generation == generationCount) {
        std::memset(static_cast<void*>(entries.get()), 0, static_cast<std::size_t>(size) * sizeof(Entry));
        generation = 0;
    }
}

void TranspositionTable::Resize(std::uint64_t newSize) {
    // The old slots go first, so the two tables are never held at once.
    entries.reset();
    const bool allocated = Allocate(newSize);
    // Without the memory asked for, a table of one slot keeps every search working.
    size = allocated ? newSize : 1;
    if (!allocated) Allocate(size);
    reciprocal = ~static_cast<Uint128>(0) / size + 1;
    if (!allocated) throw std::bad_alloc();
}

bool TranspositionTable::Allocate(std::uint64_t slots) {
    const std::size_t bytes = static_cast<std::size_t>(slots) * sizeof(Entry);
    entries.reset(static_cast<Entry*>(std::calloc(static_cast<std::size_t>(slots), sizeof(Entry))));
    if (!entries) return false;
    // The system hands out zeroed pages on their first write. One write per page now costs a
    // fraction of zeroing every slot, and spares the first searches the page faults (which
    // cut a first second's search with a 4 GB table to a third of its nodes).
    constexpr std::size_t pageSize = 4096;
    volatile unsigned char* const bytesOfSlots = reinterpret_cast<unsigned char*>(entries.get());
    for (std::size_t at = 0; at < bytes; at += pageSize) bytesOfSlots[at] = 0;
    generation = 0;
    return true;
}

std::uint64_t TranspositionTable::Index(std::uint64_t key) const {
    const Uint128 fraction = reciprocal * key;
    const Uint128 fractionHigh = fraction >> 64;
    const Uint128 fractionLow = static_cast<std::uint64_t>(fraction);
    return static_cast<std::uint64_t>((fractionHigh * size + ((fractionLow * size) >> 64)) >> 64);
}

int TranspositionTable::LookupEvaluation(std::uint64_t key, int depth, int plyFromRoot, int alpha, int beta) const {
    if (!enabled) return lookupFailed;
    const Entry* entry = Probe(key);
    if (entry == nullptr || static_cast<int>(entry->depth) < depth) return lookupFailed;

    const int correctedScore = CorrectRetrievedMateScore(entry->value, plyFromRoot);
    if (entry->nodeType == Exact) return correctedScore;
    if (entry->nodeType == LowerBound && correctedScore >= beta) return correctedScore;
    if (entry->nodeType == UpperBound && correctedScore <= alpha) return correctedScore;
    return lookupFailed;
}

void TranspositionTable::StoreEvaluation(std::uint64_t key, int depth, int numPlySearched, int eval, int evalType,
                                         Move move) {
    if (!enabled) return;
    Entry& entry = entries[Index(key)];
    entry = Entry(key, CorrectMateScoreForStorage(eval, numPlySearched), static_cast<std::uint8_t>(depth),
                  static_cast<std::uint8_t>(evalType), move);
    entry.generation = generation;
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
