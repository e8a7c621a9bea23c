// A list of moves with inline storage: every generator call returns a new one by value,
// and no position has more than 218 legal moves, so nothing is allocated on the heap.
#pragma once

#include "core/Move.h"

#include <cassert>
#include <cstddef>

class MoveList {
public:
    static constexpr int capacity = 218;

    void push_back(Move move) {
        assert(count < capacity);
        moves[count++] = move;
    }
    int size() const { return count; }
    bool empty() const { return count == 0; }
    void clear() { count = 0; }

    Move& operator[](int i) { return moves[i]; }
    Move operator[](int i) const { return moves[i]; }
    Move* begin() { return moves; }
    Move* end() { return moves + count; }
    const Move* begin() const { return moves; }
    const Move* end() const { return moves + count; }

private:
    Move moves[capacity];
    int count = 0;
};
