// The quiet reply that last refuted each move, by the move's start and target squares: a
// move is often answered best by the same reply wherever it is played, so the ordering tries
// it right after the killers.
#pragma once

#include "core/Move.h"

#include <array>

class CounterMoves {
public:
    void Clear() { replies.fill({}); }
    void Set(Move previous, Move reply) {
        if (!previous.IsInvalid()) replies[Index(previous)] = reply;
    }
    Move Of(Move previous) const { return previous.IsInvalid() ? Move() : replies[Index(previous)]; }

private:
    std::array<Move, 64 * 64> replies{};

    static int Index(Move move) { return move.StartSquare() * 64 + move.TargetSquare(); }
};
