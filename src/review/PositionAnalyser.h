// What analyses one position of a game for a review: our own engine, or an outside engine on
// the desktop. Each is used by one thread at a time.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "review/PositionAnalysis.h"

#include <cstdint>
#include <span>

class PositionAnalyser {
public:
    virtual ~PositionAnalyser() = default;

    // The position the moves reach from `start` (the game so far: its repetitions count),
    // with its best `lines` moves, within `nodes` moves searched. Blocks until done; throws
    // std::runtime_error when no analysis could be made.
    virtual PositionAnalysis Analyse(const Board& start, std::span<const Move> moves, int lines,
                                     std::int64_t nodes) = 0;
    // Any thread: a running Analyse returns soon, with what it has found.
    virtual void Stop() = 0;
};
