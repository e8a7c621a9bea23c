// The time budget of one search.
#include "engine/TimeManagement.h"

#include <algorithm>

// Picks a share of time from the limits, then takes the move overhead off once at the end,
// whichever branch chose it. FlexibleLimit starts from that result, so its budget already has the
// overhead removed. Both keep no state between calls.
std::optional<TimeManagement::Milliseconds> TimeManagement::Budget(const SearchLimits& limits, int colourIndex) {
    const int other = 1 - colourIndex;
    std::optional<Milliseconds> share;
    if (limits.moveTime) {
        share = *limits.moveTime;
    } else if (limits.HasTimeControl()) {
        const std::optional<Milliseconds> clock =
            limits.time[colourIndex] ? limits.time[colourIndex] : limits.time[other];
        const Milliseconds increment = std::max(
            Milliseconds(0), limits.increment[colourIndex].value_or(limits.increment[other].value_or(Milliseconds(0))));
        if (clock) {
            const Milliseconds left = std::max(Milliseconds(0), *clock);
            const int movesLeft = limits.movesToGo > 0 ? limits.movesToGo : defaultMovesToGo;
            // With 60 s left, a 2 s increment and 30 moves to go: 2000 + 1500 = 3500 ms, well
            // under the cap of 48000.
            share = std::min(left / movesLeft + increment * 3 / 4, left * 4 / 5);
        } else {
            share = increment > Milliseconds(0) ? increment * 3 / 4 : fallbackMoveTime;
        }
    }
    if (!share) return std::nullopt;
    return std::max(Milliseconds(0), *share - limits.moveOverhead);
}

std::optional<TimeManagement::Milliseconds> TimeManagement::FlexibleLimit(const SearchLimits& limits, int colourIndex) {
    if (limits.moveTime || !limits.time[colourIndex]) return std::nullopt;
    const Milliseconds budget = *Budget(limits, colourIndex);
    const Milliseconds quarter = std::max(Milliseconds(0), *limits.time[colourIndex]) / 4 - limits.moveOverhead;
    // With 10 s left, one move to go and no increment or overhead, the budget is 8000 and the
    // quarter 2500, so the outer max keeps 8000.
    return std::max(budget, std::min(budget * 3, quarter));
}
