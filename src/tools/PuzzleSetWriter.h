// Writes the puzzle set: each mined puzzle with its themes (our detectors), its opening's
// name (when the game was still in a named line at the puzzle), and its rating fitted to the
// levels' results; when there are more than wanted, the set keeps an even spread over the
// ratings (100-point bands) and, within a band, the puzzles of the rarer themes.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

namespace Chess::Testing {

struct PuzzleSetWriting {
    std::string mined;
    std::string results;       // the rate stage's folder
    std::string levelsFolder;  // whose ratings and settings the results are for
    std::string openings;      // named opening lines (PGN)
    std::string out;           // the set, in the public layout
    std::size_t count = 4000;  // at most
    int openingPlies = 40;     // a puzzle later in its game than this gets no opening name
};

struct PuzzleSetReport {
    std::size_t mined = 0;
    std::size_t unrated = 0;  // no level has tried them yet
    std::size_t written = 0;
    std::map<int, std::size_t> byRating;  // by the 100-point band's lower end
    std::map<std::string, std::size_t> byTheme;
    std::size_t withOpening = 0;
};

class PuzzleSetWriter {
public:
    static PuzzleSetReport Write(const PuzzleSetWriting& writing);
};

}  // namespace Chess::Testing
