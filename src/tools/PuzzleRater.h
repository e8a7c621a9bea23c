// Has each of the computer's levels try each mined puzzle at its own settings (its search,
// its node budget or time, its choice among near moves): a level solves a puzzle when it
// finds every solver move in turn (any mate at the last). A level that chooses at random
// tries each puzzle `tries` times, one that does not once; a level searching with several
// threads gets at most `concurrency` of them, and tries fewer puzzles at once. Levels go from the weakest up; a
// puzzle that two levels in a row solved every time is not tried by the stronger ones (the
// set's rating counts them as solving it). Results go to one file per level, named after the
// level's file and a fingerprint of its settings, so a stopped run goes on where it stopped and
// a level whose settings change is tried again.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Chess::Testing {

struct PuzzleRating {
    std::string mined;         // the miner's output
    std::string levelsFolder;  // the computer's levels (assets/settings/levels)
    std::string results;       // a folder
    int tries = 2;
    int concurrency = 1;
};

class PuzzleRater {
public:
    static void Rate(const PuzzleRating& rating, const std::function<void(const std::string&)>& progress);
    // The results file of a level: RESULTS/STEM-FINGERPRINT.tsv.
    static std::string ResultsFile(const std::string& results, const std::string& levelPath);
};

}  // namespace Chess::Testing
