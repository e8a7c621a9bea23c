// Scores of earlier searches, one slot per position key modulo the size: no buckets, and the
// newest store always wins. Probed and stored by key alone; it knows no board. Clearing is
// immediate at any size: each clear starts a new generation, and slots of older generations
// read as empty.
#pragma once

#include "core/Move.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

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
        std::uint8_t nodeType : 2 = 0;
        std::uint8_t generation : 6 = 0;  // the clear it was stored after

        Entry() = default;
        Entry(std::uint64_t key, int value, std::uint8_t depth, std::uint8_t nodeType, Move move)
            : key(key), value(value), move(move), depth(depth), nodeType(nodeType & 3) {}
        static constexpr std::size_t GetSize() { return sizeof(Entry); }
    };
    static_assert(sizeof(Entry) == 16);

    std::uint64_t size = 0;  // changed only by Resize
    bool enabled = true;

    // The slots are all zero.
    explicit TranspositionTable(std::uint64_t size);

    // Every slot reads as empty afterwards, as if zeroed. Constant time, but for one clear in
    // 64, which zeroes the slots.
    void Clear();
    // A table of another size, empty. Throws std::bad_alloc when the memory is not there; the
    // table then has one slot.
    void Resize(std::uint64_t newSize);

    // The slot of a key: key modulo size.
    std::uint64_t Index(std::uint64_t key) const;
    // A slot as stored, whatever its generation.
    const Entry& Slot(std::uint64_t index) const { return entries[index]; }
    const Entry& SlotOf(std::uint64_t key) const { return entries[Index(key)]; }
    // The entry stored for this very key since the last clear, or nullptr.
    const Entry* Probe(std::uint64_t key) const {
        const Entry& entry = SlotOf(key);
        return entry.key == key && entry.generation == generation ? &entry : nullptr;
    }

    int LookupEvaluation(std::uint64_t key, int depth, int plyFromRoot, int alpha, int beta) const;
    void StoreEvaluation(std::uint64_t key, int depth, int numPlySearched, int eval, int evalType, Move move);
    // The move of the key's slot, whichever position stored it since the last clear.
    Move GetStoredMove(std::uint64_t key) const {
        const Entry& entry = SlotOf(key);
        return entry.generation == generation ? entry.move : Move::InvalidMove();
    }

    // Mate scores are stored counting plies from the stored node, not from the root.
    static int CorrectMateScoreForStorage(int score, int numPlySearched);
    static int CorrectRetrievedMateScore(int score, int numPlySearched);

private:
    __extension__ using Uint128 = unsigned __int128;
    struct Release {
        void operator()(Entry* slots) const { std::free(slots); }
    };
    static constexpr std::uint8_t generationCount = 64;

    std::unique_ptr<Entry[], Release> entries;
    std::uint8_t generation = 0;
    // key % size without a division on the hot path: the remainder is read off the fraction
    // key / size held in 128-bit fixed point (exact for every 64-bit key and size).
    Uint128 reciprocal = 0;

    bool Allocate(std::uint64_t slots);
};
