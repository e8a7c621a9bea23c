// Look-up, store, generations and the mate-score corrections of the transposition table.
#include "engine/TranspositionTable.h"

#include "engine/Score.h"

#include <cstring>
#include <new>

namespace {

// A slot's words are read and written whole, relaxed: other threads of a parallel search may
// touch the same slot at once (the compilers' atomic built-ins, which every toolchain here has).
std::uint64_t LoadWord(const std::uint64_t& word) { return __atomic_load_n(&word, __ATOMIC_RELAXED); }
void StoreWord(std::uint64_t& word, std::uint64_t value) { __atomic_store_n(&word, value, __ATOMIC_RELAXED); }

std::uint64_t Pack(const TranspositionTable::Entry& entry, std::uint8_t generation) {
    return static_cast<std::uint32_t>(entry.value) | static_cast<std::uint64_t>(entry.move.Value()) << 32 |
           static_cast<std::uint64_t>(entry.depth) << 48 | static_cast<std::uint64_t>(entry.nodeType) << 56 |
           static_cast<std::uint64_t>(generation) << 58;
}

}  // namespace

TranspositionTable::TranspositionTable(std::uint64_t size) { Resize(size); }

void TranspositionTable::Clear() {
    // After the last generation the slots are zeroed for real, so no old slot can pass for a
    // new one when the count starts again.
    if (++generation == generationCount) {
        std::memset(static_cast<void*>(entries.get()), 0, static_cast<std::size_t>(size) * sizeof(PackedSlot));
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
    const std::size_t bytes = static_cast<std::size_t>(slots) * sizeof(PackedSlot);
    entries.reset(static_cast<PackedSlot*>(std::calloc(static_cast<std::size_t>(slots), sizeof(PackedSlot))));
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

TranspositionTable::Entry TranspositionTable::Slot(std::uint64_t index) const {
    PackedSlot& slot = entries[index];
    const std::uint64_t data = LoadWord(slot.data);
    const std::uint64_t key = LoadWord(slot.check) ^ data;
    Entry entry(key, static_cast<int>(static_cast<std::uint32_t>(data)), static_cast<std::uint8_t>(data >> 48),
                static_cast<std::uint8_t>((data >> 56) & 3), Move(static_cast<std::uint16_t>(data >> 32)));
    entry.generation = static_cast<std::uint8_t>(data >> 58) & (generationCount - 1);
    return entry;
}

int TranspositionTable::LookupEvaluation(std::uint64_t key, int depth, int plyFromRoot, int alpha, int beta,
                                         Entry* answered) const {
    if (!enabled) return lookupFailed;
    const std::optional<Entry> entry = Probe(key);
    if (!entry || static_cast<int>(entry->depth) < depth) return lookupFailed;

    const int correctedScore = CorrectRetrievedMateScore(entry->value, plyFromRoot);
    const bool answers = entry->nodeType == Exact || (entry->nodeType == LowerBound && correctedScore >= beta) ||
                         (entry->nodeType == UpperBound && correctedScore <= alpha);
    if (!answers) return lookupFailed;
    if (answered != nullptr) *answered = *entry;
    return correctedScore;
}

void TranspositionTable::StoreEvaluation(std::uint64_t key, int depth, int numPlySearched, int eval, int evalType,
                                         Move move) {
    if (!enabled) return;
    const Entry entry(key, CorrectMateScoreForStorage(eval, numPlySearched), static_cast<std::uint8_t>(depth),
                      static_cast<std::uint8_t>(evalType), move);
    if (twoTier) StoreTwoTier(entry);
    else Write(Index(key), entry);
}

void TranspositionTable::Write(std::uint64_t index, const Entry& entry) {
    const std::uint64_t data = Pack(entry, generation);
    PackedSlot& slot = entries[index];
    StoreWord(slot.data, data);
    StoreWord(slot.check, entry.key ^ data);
}

std::optional<TranspositionTable::Entry> TranspositionTable::ProbePair(std::uint64_t key) const {
    for (const std::uint64_t index : {DeepSlot(key), NewestSlot(key)}) {
        const Entry entry = Slot(index);
        if (entry.key == key && entry.generation == generation) return entry;
    }
    return std::nullopt;
}

// The deep slot takes an entry at least as deep as its own (or its own key's, or any when it
// holds an older generation's), and what it held moves to the newest slot; any other entry
// goes to the newest slot. A store without a move keeps the move its key had.
void TranspositionTable::StoreTwoTier(const Entry& stored) {
    Entry entry = stored;
    const std::uint64_t deepIndex = DeepSlot(entry.key);
    const std::uint64_t newestIndex = NewestSlot(entry.key);
    const Entry deep = Slot(deepIndex);
    const bool deepLive = deep.generation == generation;
    const Entry newest = Slot(newestIndex);
    if (entry.move.IsInvalid()) {
        if (deepLive && deep.key == entry.key) entry.move = deep.move;
        else if (newest.generation == generation && newest.key == entry.key) entry.move = newest.move;
    }
    if (!deepLive || deep.key == entry.key || entry.depth >= deep.depth) {
        Write(deepIndex, entry);
        if (deepLive && deep.key != entry.key && newestIndex != deepIndex) Write(newestIndex, deep);
    } else {
        Write(newestIndex, entry);
    }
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
