// Finds tactical positions in games: positions where a reference engine (Debian's
// stockfish), asked for its two best moves, finds one at least `gap` centipawns better than
// any other. Every position of the games (past the opening, each once) is screened at a
// shallow depth first; those that pass are searched again at the full depth, which decides.
// A plain recapture (on the square the last move took on) is left out: it asks nothing of a
// player. Several engine programs work side by side.
#pragma once

#include "tools/ArenaEngine.h"
#include "tools/TacticsSuite.h"

#include <functional>
#include <string>
#include <vector>

namespace Chess::Testing {

struct TacticsSearch {
    ArenaEngine reference;
    std::vector<std::string> games;  // PGN files
    int skipPlies = 8;
    int screenDepth = 10;
    int depth = 18;
    int gap = 200;
    int count = 200;  // positions wanted
    int concurrency = 1;
    unsigned seed = 1;  // the order in which positions are tried
};

class TacticsFinder {
public:
    // The positions found, at most `count`, in the order found; `progress` hears of each.
    static std::vector<TacticsPosition> Find(const TacticsSearch& search,
                                             const std::function<void(const std::string&)>& progress);
};

}  // namespace Chess::Testing
