// A list of moves with inline storage: every generator call returns a new one by value, and
// nothing is allocated on the heap. The storage is left uninitialised; only the first size()
// entries are ever read.
#pragma once

#include "core/Move.h"

#include <cassert>

class MoveList {
public:
    // Legal positions never have more than 218 moves, but a FEN may describe any placement
    // the piece lists hold. Any one target square is reached by at most the first piece on
    // each of its eight rays and by eight knights, and a promotion square by three pawns with
    // four moves each: 64 x 16 + 8 x 9 + 2 castlings bounds every list either generator makes.
    static constexpr int capacity = 64 * 16 + 8 * 9 + 2;

    MoveList() {}
    MoveList(const MoveList& other) : count(other.count) {
        for (int i = 0; i < count; i++) storage.moves[i] = other.storage.moves[i];
    }
    MoveList& operator=(const MoveList& other) {
        count = other.count;
        for (int i = 0; i < count; i++) storage.moves[i] = other.storage.moves[i];
        return *this;
    }

    void push_back(Move move) {
        assert(count < capacity);
        storage.moves[count++] = move;
    }
    int size() const { return count; }
    bool empty() const { return count == 0; }
    void clear() { count = 0; }

    Move& operator[](int i) { return storage.moves[i]; }
    Move operator[](int i) const { return storage.moves[i]; }
    Move* begin() { return storage.moves; }
    Move* end() { return storage.moves + count; }
    const Move* begin() const { return storage.moves; }
    const Move* end() const { return storage.moves + count; }

private:
    // The generators write through a raw cursor, which keeps the compiler from reloading the
    // board after every appended move, and set the count once at the end.
    friend class MoveGenerator;
    friend class PseudoLegalMoveGenerator;

    int count = 0;
    // A union member is not constructed, so a new list costs nothing but its count.
    union Storage {
        Storage() {}
        Move moves[capacity];
    } storage;
};
