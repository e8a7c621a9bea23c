// Scores of earlier searches, one slot per position key modulo the size: no buckets, and the
// newest store always wins. Probed and stored by key alone; it knows no board.
#pragma once

#include "core/Move.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

class TranspositionTable {
public:
    static constexpr int lookupFailed = INT_MIN;

    // The kind of score stored in a slot.
    static constexpr int Exact = 0;
    static constexpr int LowerBound = 1;  // the true score is at least the value (a beta cut-off)
    static constexpr int UpperBound = 2;  // the true score is at most the value (no move raised alpha)

    struct Entry {
        std::uint64_t key = 0;
        int value = 0;
        Move move;
        std::uint8_t depth = 0;
        std::uint8_t nodeType = 0;

        Entry() = default;
        Entry(std::uint64_t key, int value, std::uint8_t depth, std::uint8_t nodeType, Move move)
            : key(key), value(value), move(move), depth(depth), nodeType(nodeType) {}
        static constexpr std::size_t GetSize() { return sizeof(Entry); }
    };
    static_assert(sizeof(Entry) == 16);

    std::vector<Entry> entries;
    const std::uint64_t size;
    bool enabled = true;

    explicit TranspositionTable(std::uint64_t size);

    void Clear();
    // The slot of a key: key modulo size.
    std::uint64_t Index(std::uint64_t key) const;
    // The slot a key selects, whichever position stored it.
    const Entry& SlotOf(std::uint64_t key) const { return entries[Index(key)]; }

    int LookupEvaluation(std::uint64_t key, int depth, int plyFromRoot, int alpha, int beta) const;
    void StoreEvaluation(std::uint64_t key, int depth, int numPlySearched, int eval, int evalType, Move move);
    // The move of the key's slot, whichever position stored it.
    Move GetStoredMove(std::uint64_t key) const { return SlotOf(key).move; }

    // Mate scores are stored counting plies from the stored node, not from the root.
    static int CorrectMateScoreForStorage(int score, int numPlySearched);
    static int CorrectRetrievedMateScore(int score, int numPlySearched);

private:
    __extension__ using Uint128 = unsigned __int128;

    // key % size without a division on the hot path: the remainder is read off the fraction
    // key / size held in 128-bit fixed point (exact for every 64-bit key and size).
    Uint128 reciprocal;
};
