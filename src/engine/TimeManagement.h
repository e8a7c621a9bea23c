// How long a search may think, from the limits' move time or clock. The clock's share: the
// side to move's time divided by the moves to go (30 when not given) plus three quarters of
// its increment, at most four fifths of the time left. A clock given only for the other side
// (or increments or moves to go alone) still bounds the search: the side to move is taken to
// have the other side's time and increment, and with no time given at all it thinks for
// three quarters of the increment, or a second. Every budget keeps the limits' move overhead
// back.
#pragma once

#include "engine/SearchLimits.h"

#include <chrono>
#include <optional>

class TimeManagement {
public:
    using Milliseconds = std::chrono::milliseconds;

    static constexpr int defaultMovesToGo = 30;
    static constexpr Milliseconds fallbackMoveTime{1000};

    // The time to think for the side `colourIndex` (0 white, 1 black); none when the limits
    // give neither a move time nor any clock field.
    static std::optional<Milliseconds> Budget(const SearchLimits& limits, int colourIndex);
    // With flexible time, Budget is when no new depth is begun, and this is when the depth
    // under way is stopped: three budgets, at most a quarter of the clock left (less the
    // overhead), never less than the budget. None without a clock of the side's own (a move
    // time is kept to as it is).
    static std::optional<Milliseconds> FlexibleLimit(const SearchLimits& limits, int colourIndex);
};
