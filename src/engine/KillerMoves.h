// Quiet moves that cut off the search at the same distance from the root, two per ply, the
// newest first: a move that refuted one line often refutes its neighbours too, so the
// ordering tries them right after the captures.
#pragma once

#include "core/Move.h"

#include <array>

class KillerMoves {
public:
    static constexpr int maxPly = 128;

    void Clear() { killers.fill({}); }
    void Add(int ply, Move move) {
        auto& slot = killers[ply];
        if (slot[0] == move) return;
        slot[1] = slot[0];
        slot[0] = move;
    }
    Move First(int ply) const { return killers[ply][0]; }
    Move Second(int ply) const { return killers[ply][1]; }
    bool Contains(int ply, Move move) const { return killers[ply][0] == move || killers[ply][1] == move; }

private:
    std::array<std::array<Move, 2>, maxPly> killers{};
};
