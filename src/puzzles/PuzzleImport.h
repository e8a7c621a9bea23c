// Reads a puzzle file in the public layout line by line (any size: a line is never held whole
// beyond the longest a puzzle can be), hands on each puzzle that reads, and counts the rest:
// lines that do not read, lines whose moves are illegal, and puzzles already known.
#pragma once

#include "puzzles/Puzzle.h"

#include <cstddef>
#include <functional>
#include <istream>
#include <string>
#include <vector>

struct PuzzleImportCounts {
    std::size_t lines = 0;  // header and empty lines aside
    std::size_t read = 0;
    std::size_t unreadable = 0;
    std::size_t illegal = 0;
    std::size_t known = 0;                   // refused by `take` (the same id already there)
    std::vector<std::string> firstProblems;  // "line N: what", the first few

    // "1,234 puzzles read; 3 lines that do not read and 2 with illegal moves left out".
    std::string Summary() const;
};

class PuzzleImport {
public:
    static constexpr std::size_t problemsKept = 5;

    // `take` gets each puzzle read and returns false when it already had it; `progress`, when
    // given, hears the number of lines read every 100,000 lines.
    static PuzzleImportCounts Read(std::istream& in, const std::function<bool(Puzzle&&)>& take,
                                   const std::function<void(std::size_t)>& progress = {});
};
