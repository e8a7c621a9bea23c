// Counts the leaf nodes of the legal move tree to a fixed depth and compares the counts with
// known ones. Platform-free: the perft scene and the command-line tool both drive it, and
// choose where its lines go.
#pragma once

#include "core/Board.h"
#include "core/MoveGenerator.h"
#include "core/Stopwatch.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Chess::Testing {

class Perft {
public:
    struct Test {
        std::string fen;
        int depth = 0;
        std::uint64_t expectedNodeCount = 0;
    };

    // Where lines go: `log` is the developer log, `screen` the on-screen log (optional).
    struct Output {
        std::function<void(const std::string&)> log;
        std::function<void(const std::string&)> screen;
        std::function<void()> clearScreen;
    };

    std::string testFen;
    int depth = 1;
    bool divide = false;
    std::string expectedResults;  // lines "e2e4: 20"
    bool enableTimingStats = false;

    std::map<std::string, std::uint64_t> perftDivideResults;
    // Expected moves that the last comparison did not find, or found with another count.
    int mismatchedMoves = 0;
    MoveGenerator moveGenerator;
    Board board;
    Stopwatch makeMoveTimer;
    Stopwatch unmakeMoveTimer;
    Stopwatch moveGenTimer;

    Output output;

    Perft();

    std::uint64_t Search(int depth);
    std::uint64_t SearchDivide(int startDepth, int currentDepth);
    std::uint64_t SearchWithTimingStats(int depth, bool batchMode);

    // Loads testFen and counts to `depth` (with the breakdown and its comparison when
    // `divide` is set), then logs "Num nodes: ..."; returns the count.
    std::uint64_t RunSingleTest();
    void ComparePerftDivideResults(const std::string& fen);

    // The tests between the first "{" and the next "}": lines "depth,count,FEN"; blank lines,
    // "#" comments and lines without a comma are skipped. Throws std::invalid_argument for a
    // text without braces, or naming the line of a test with other than three fields, a bad
    // depth or count, or a FEN that does not load.
    static std::vector<Test> GetSuiteTests(const std::string& suiteFile);
    // Expected per-move counts; throws std::invalid_argument naming the bad line.
    static std::map<std::string, std::uint64_t> ReadExpectedResults(const std::string& text);

    void LogMessage(const std::string& message);
    void ClearLog();
};

}  // namespace Chess::Testing
