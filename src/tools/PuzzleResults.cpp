// Reading the stages' files.
#include "tools/PuzzleResults.h"

#include "core/TextUtility.h"

#include <fstream>
#include <stdexcept>
#include <unordered_set>

namespace Chess::Testing {

std::vector<MinedPuzzle> PuzzleResults::ReadMined(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<MinedPuzzle> puzzles;
    std::unordered_set<std::uint64_t> seen;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Empty lines are counted too, so the number in an error matches the file.
        number++;
        if (line.empty()) continue;
        try {
            MinedPuzzle puzzle = MinedPuzzle::Read(line);
            // Of lines with the same key the first is kept, and the file's order is preserved.
            if (seen.insert(puzzle.key).second) puzzles.push_back(std::move(puzzle));
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(path + " line " + std::to_string(number) + ": " + error.what());
        }
    }
    return puzzles;
}

PuzzleResults::LevelResults PuzzleResults::ReadLevel(const std::string& path) {
    LevelResults results;
    std::ifstream in(path);
    // A file that did not open leaves the stream failed, so the loop does not run and the result
    // is empty.
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> fields = TextUtility::Split(line, '\t');
        Tries tries;
        std::uint64_t key = 0;
        if (fields.size() != 3 || !TextUtility::ParseDecimal(fields[1], tries.solved) ||
            !TextUtility::ParseDecimal(fields[2], tries.tries)) {
            continue;  // a line cut short when a run was stopped
        }
        try {
            key = std::stoull(fields[0], nullptr, 16);
        } catch (const std::exception&) {
            continue;
        }
        // A later line for the same key replaces the earlier one.
        results[key] = tries;
    }
    return results;
}

// A level with its own result is judged by that alone; one without is judged by the two levels
// below it, down to level 2, the lowest that can be left out. If levels 0 and 1 solved a puzzle 2
// of 2 times, level 2 counts as solving it, and level 3 then follows from levels 2 and 1.
bool PuzzleResults::SolvedBelow(const std::vector<LevelResults>& levels, std::size_t level, std::uint64_t key) {
    if (level < 2) return false;
    const auto solved = [&](std::size_t below) {
        const auto found = levels[below].find(key);
        if (found != levels[below].end()) return found->second.solved == found->second.tries;
        return SolvedBelow(levels, below, key);
    };
    return solved(level - 1) && solved(level - 2);
}

}  // namespace Chess::Testing
