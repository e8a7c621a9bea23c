// Runs an engine program over a tactics suite: each position searched for a fixed time
// (a fresh game each, so nothing carries over), its move compared with the suite's.
#pragma once

#include "tools/ArenaEngine.h"
#include "tools/TacticsSuite.h"

#include <functional>
#include <string>
#include <vector>

namespace Chess::Testing {

struct TacticsScore {
    int solved = 0;
    int total = 0;
    std::vector<std::string> missed;  // "quillmate.012: played Nf3, the suite's move Qxf7+"
};

class TacticsSolver {
public:
    static TacticsScore Solve(const std::vector<TacticsPosition>& suite, const ArenaEngine& engine, int moveTimeMillis,
                              int concurrency, const std::function<void(const std::string&)>& progress);
};

}  // namespace Chess::Testing
