// Scores of earlier searches, one slot per position key modulo the size: no buckets, and the
// newest store always wins (unless the table is two-tier: then the slots go in pairs, the
// first keeping the deepest entry and the second the newest, so that the many shallow entries
// of the quiescence search do not push out the deep ones that save the most work). Probed and stored by key alone; it
// knows no board. Clearing is immediate at any size: each clear starts a new generation, and slots of older generations
// read as empty. Several searches may probe and store at once (a parallel search shares one
// table): a slot is two words written and read atomically, the key kept mixed with the rest,
// so that a slot half written by one thread while another reads it reads as another key's.
#pragma once

#include "core/Move.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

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
    // The pairs of a deep slot and a newest one; a store that finds its key already there,
    // without a move of its own, keeps the move it finds. Set while no search runs.
    bool twoTier = false;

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
    Entry Slot(std::uint64_t index) const;
    Entry SlotOf(std::uint64_t key) const { return Slot(Index(key)); }
    // The entry stored for this very key since the last clear, or none.
    std::optional<Entry> Probe(std::uint64_t key) const {
        if (twoTier) return ProbePair(key);
        const Entry entry = SlotOf(key);
        if (entry.key != key || entry.generation != generation) return std::nullopt;
        return entry;
    }

    // The stored score when it answers for this depth and window (lookupFailed otherwise);
    // `answered` receives the entry that answered.
    int LookupEvaluation(std::uint64_t key, int depth, int plyFromRoot, int alpha, int beta,
                         Entry* answered = nullptr) const;
    void StoreEvaluation(std::uint64_t key, int depth, int numPlySearched, int eval, int evalType, Move move);
    // The move of the key's slot, whichever position stored it since the last clear.
    Move GetStoredMove(std::uint64_t key) const {
        if (twoTier) {
            const std::optional<Entry> own = ProbePair(key);
            if (own) return own->move;
        }
        const Entry entry = SlotOf(key);
        return entry.generation == generation ? entry.move : Move::InvalidMove();
    }

    // Mate scores are stored counting plies from the stored node, not from the root.
    static int CorrectMateScoreForStorage(int score, int numPlySearched);
    static int CorrectRetrievedMateScore(int score, int numPlySearched);

private:
    __extension__ using Uint128 = unsigned __int128;
    // An entry packed in two words: its key mixed with the other, and the other (value, move,
    // depth, kind and generation).
    struct PackedSlot {
        std::uint64_t check;
        std::uint64_t data;
    };
    static_assert(sizeof(PackedSlot) == sizeof(Entry));
    struct Release {
        void operator()(PackedSlot* slots) const { std::free(slots); }
    };
    static constexpr std::uint8_t generationCount = 64;

    std::unique_ptr<PackedSlot[], Release> entries;
    std::uint8_t generation = 0;
    // key % size without a division on the hot path: the remainder is read off the fraction
    // key / size held in 128-bit fixed point (exact for every 64-bit key and size).
    Uint128 reciprocal = 0;

    bool Allocate(std::uint64_t slots);
    // The two slots of a key's pair (the same one twice for the last slot of an odd size).
    std::uint64_t DeepSlot(std::uint64_t key) const { return Index(key) & ~std::uint64_t{1}; }
    std::uint64_t NewestSlot(std::uint64_t key) const {
        const std::uint64_t deep = DeepSlot(key);
        return deep + 1 < size ? deep + 1 : deep;
    }
    std::optional<Entry> ProbePair(std::uint64_t key) const;
    void Write(std::uint64_t index, const Entry& entry);
    void StoreTwoTier(const Entry& entry);
};
