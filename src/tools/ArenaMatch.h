// A match between two engine programs: games from a list of openings, each opening played
// twice with the colours swapped, several games at once (each on its own pair of programs),
// every game appended to a PGN file, a line per game and the running score as they end.
#pragma once

#include "tools/ArenaEngine.h"
#include "tools/ArenaGame.h"
#include "tools/MatchScore.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Chess::Testing {

struct ArenaMatchPlan {
    ArenaEngine first;
    ArenaEngine second;
    std::vector<ArenaOpening> openings;  // game 2n and 2n+1 start from opening n
    int games = 2;
    int concurrency = 1;
    ArenaGameRules rules;
    std::string pgnPath;  // empty: no record
    std::string event = "Arena";
    // With a test: no new game is begun once it has decided (the games under way finish and count).
    std::optional<SequentialTest> sequentialTest;
};

struct ArenaMatchResult {
    MatchScore score;  // from the first engine's side
    int timeForfeits = 0;
    int longestMoveMillis = 0;
    double averageMoveMillis = 0;
    SequentialTest::Verdict verdict = SequentialTest::Verdict::Undecided;
};

class ArenaMatch {
public:
    // Plays the plan; `report` gets a line per finished game (from several threads, one at a
    // time). Throws std::runtime_error when an engine cannot be started.
    static ArenaMatchResult Play(const ArenaMatchPlan& plan, const std::function<void(const std::string&)>& report);
};

}  // namespace Chess::Testing
