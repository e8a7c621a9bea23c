// What bounds one search, as plain data: the protocol's "go" parameters, a computer player's
// time per move, a level's depth. Left at their defaults, the fields bound nothing.
#pragma once

#include "core/Move.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

struct SearchLimits {
    using Milliseconds = std::chrono::milliseconds;

    // Deepen at most this far (0: as far as the settings say).
    int depth = 0;
    // Think this long, then play the best move found so far.
    std::optional<Milliseconds> moveTime;
    // Each side's clock and increment, by colour index (0 white, 1 black); the time to think
    // is taken from the side to move's (see TimeManagement).
    std::array<std::optional<Milliseconds>, 2> time;
    std::array<std::optional<Milliseconds>, 2> increment;
    // Moves until the next time control (0: the rest of the game).
    int movesToGo = 0;
    // Kept back from the time to think, for the unwinding of the stopped iteration and for
    // whoever waits for the move (a GUI's own delays).
    Milliseconds moveOverhead{0};
    // Stop once this many moves have been searched (0: no limit).
    std::int64_t nodes = 0;
    // Look for a mate in at most this many moves, and stop once one is found (0: none).
    int mate = 0;
    // Only these root moves are searched (empty: all legal moves).
    std::vector<Move> searchMoves;
    // How many principal variations to find (MultiPV): the best this many root moves, each
    // with its exact score and line. 1 is the plain search.
    int multiPV = 1;
    // Search until stopped: the best move is given only after Stop, even when the search
    // ends earlier (a fixed depth, a mate, no moves at all).
    bool infinite = false;
    // Think on the opponent's time: as infinite, until PonderHit starts the clock.
    bool ponder = false;

    // Whether any of the clock fields is given.
    bool HasTimeControl() const { return time[0] || time[1] || increment[0] || increment[1] || movesToGo > 0; }
};
