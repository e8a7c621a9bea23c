// The files between the puzzle set's stages: the mined puzzles, and each level's results
// (how many of its tries at each puzzle it solved).
#pragma once

#include "tools/MinedPuzzle.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Chess::Testing {

class PuzzleResults {
public:
    struct Tries {
        int solved = 0;
        int tries = 0;
    };
    using LevelResults = std::unordered_map<std::uint64_t, Tries>;

    // The miner's output, each position once (a line repeated by a run stopped between its
    // two writes is read once). Throws std::runtime_error naming the file and line that do
    // not read.
    static std::vector<MinedPuzzle> ReadMined(const std::string& path);
    // A level's results ("KEY<tab>SOLVED<tab>TRIES" a line); empty when there is no file yet.
    static LevelResults ReadLevel(const std::string& path);
    // Whether the two levels below `level` (in `levels`, weakest first) solved the puzzle every
    // time, or were themselves taken to solve it so: such a puzzle is not tried again higher up.
    static bool SolvedBelow(const std::vector<LevelResults>& levels, std::size_t level, std::uint64_t key);
};

}  // namespace Chess::Testing
