// Perft counting, the breakdown comparison and the suite reader.
#include "tools/Perft.h"

#include "core/DevLog.h"
#include "core/FenUtility.h"
#include "core/TextUtility.h"
#include "tools/PerftUtility.h"

#include <algorithm>
#include <stdexcept>

namespace Chess::Testing {

// Walks the legal move tree from the one board the object holds and counts its leaves: plainly,
// with a count per first move, or with timers around each kind of work. Every search unmakes each
// move it makes, so the board is back where it started when the search returns, but the position
// has to be loaded beforehand. RunSingleTest does that loading, picks the plain or the divided
// count, and has the divided one compared with the expected text. The two static readers turn text
// into data and reject a malformed line by its number. Lines go to the developer log until
// output.log is replaced.
Perft::Perft() {
    output.log = [](const std::string& line) { DevLog::Log(line); };
}

// Depth has to be at least 1, because the countdown ends at 1. A position without legal moves
// above the last level adds 0.
std::uint64_t Perft::Search(int depth) {
    const MoveList moves = moveGenerator.GenerateMoves(board);
    // The legal moves here are the leaves, so the last level is counted without being made. From
    // the normal start position, depth 2 makes 20 moves and adds 20 replies for each, 400 in all.
    if (depth == 1) return static_cast<std::uint64_t>(moves.size());
    std::uint64_t numLocalNodes = 0;
    for (const Move move : moves) {
        board.MakeMove(move);
        numLocalNodes += Search(depth - 1);
        board.UnmakeMove(move);
    }
    return numLocalNodes;
}

// startDepth stays the same through the recursion while currentDepth counts down, so the two are
// equal only at the root. Results are stored by move name and not cleared here; RunSingleTest
// empties the map first.
std::uint64_t Perft::SearchDivide(int startDepth, int currentDepth) {
    const MoveList moves = moveGenerator.GenerateMoves(board);
    if (currentDepth == 1) {
        // A breakdown of depth 1 lists every move once.
        if (startDepth == 1) {
            for (const Move move : moves) perftDivideResults[PerftUtility::MoveName(move)] = 1;
        }
        return static_cast<std::uint64_t>(moves.size());
    }
    std::uint64_t numLocalNodes = 0;
    for (const Move move : moves) {
        board.MakeMove(move);
        const std::uint64_t numNodesFromThisPosition = SearchDivide(startDepth, currentDepth - 1);
        numLocalNodes += numNodesFromThisPosition;
        board.UnmakeMove(move);
        // Only root moves are recorded; deeper levels just pass their sums up.
        if (currentDepth == startDepth) perftDivideResults[PerftUtility::MoveName(move)] = numNodesFromThisPosition;
    }
    return numLocalNodes;
}

// With batchMode the last level is counted from the move list, without making the moves.
std::uint64_t Perft::SearchWithTimingStats(int depth, bool batchMode) {
    // Reached when batchMode is off: each leaf is then made on the board and counts as 1 here. In
    // batch mode the recursion returns at depth 1, so only a call that starts at depth 0 gets
    // here.
    if (depth == 0) return 1;
    if (enableTimingStats) moveGenTimer.Start();
    const MoveList moves = moveGenerator.GenerateMoves(board);
    if (enableTimingStats) moveGenTimer.Stop();
    if (depth == 1 && batchMode) return static_cast<std::uint64_t>(moves.size());

    std::uint64_t numLocalNodes = 0;
    for (const Move move : moves) {
        // Each timer is stopped before the recursion goes deeper, so the time of a child node is
        // not counted again in its parent.
        if (enableTimingStats) makeMoveTimer.Start();
        board.MakeMove(move);
        if (enableTimingStats) makeMoveTimer.Stop();
        numLocalNodes += SearchWithTimingStats(depth - 1, batchMode);
        if (enableTimingStats) unmakeMoveTimer.Start();
        board.UnmakeMove(move);
        if (enableTimingStats) unmakeMoveTimer.Stop();
    }
    return numLocalNodes;
}

std::uint64_t Perft::RunSingleTest() {
    // A new generator, so that nothing an earlier run left in the old one carries over.
    moveGenerator = MoveGenerator();
    board.LoadPosition(testFen);
    Stopwatch stopwatch;
    stopwatch.Start();

    std::uint64_t numNodes = 0;
    if (divide) {
        perftDivideResults.clear();
        numNodes = SearchDivide(depth, depth);
        ComparePerftDivideResults(testFen);
    } else {
        numNodes = Search(depth);
    }

    // The stopwatch is read here, so with divide set the time includes the comparison and its log
    // lines.
    LogMessage("Num nodes: " + std::to_string(numNodes) + " at depth: " + std::to_string(depth) + " in " +
               std::to_string(stopwatch.ElapsedMilliseconds()) + " ms");
    return numNodes;
}

// Turns lines such as " e2e4 : 20 " into the name "e2e4" and the count 20. An empty text gives an
// empty map, and the comparison then reports no mismatch.
std::map<std::string, std::uint64_t> Perft::ReadExpectedResults(const std::string& text) {
    std::map<std::string, std::uint64_t> expected;
    const std::vector<std::string> lines = TextUtility::Split(text, '\n');
    for (std::size_t i = 0; i < lines.size(); i++) {
        const std::string line = TextUtility::Trim(lines[i]);
        if (line.empty()) continue;
        // Numbered from 1 with blank lines counted, so the number matches the text as the user
        // sees it.
        const std::string where = "expected results, line " + std::to_string(i + 1) + " (\"" + line + "\"): ";
        const std::vector<std::string> parts = TextUtility::Split(line, ':');
        if (parts.size() < 2) throw std::invalid_argument(where + "no ':' between move and count");
        if (parts.size() > 2) throw std::invalid_argument(where + "more than one ':' (a line is \"move: count\")");
        const std::string name = TextUtility::Trim(parts[0]);
        if (name.empty()) throw std::invalid_argument(where + "no move before the ':'");
        std::uint64_t count = 0;
        if (!TextUtility::ParseDecimal(TextUtility::Trim(parts[1]), count))
            throw std::invalid_argument(where + "the count is not a number");
        // emplace leaves the first entry in place and reports the duplicate, so a move listed
        // twice is an error instead of one count silently winning.
        if (!expected.emplace(name, count).second) throw std::invalid_argument(where + name + " is listed twice");
    }
    return expected;
}

// Expects perftDivideResults to hold a breakdown counted from this same fen. It goes through the
// expected moves only, so a generated move that the text does not list is not a mismatch. A
// malformed text throws before mismatchedMoves is touched.
void Perft::ComparePerftDivideResults(const std::string& fen) {
    // The breakdown is compared in the order of the expected text, not sorted by name.
    const std::map<std::string, std::uint64_t> expected = ReadExpectedResults(expectedResults);
    mismatchedMoves = 0;
    for (const std::string& rawLine : TextUtility::Split(expectedResults, '\n')) {
        const std::string line = TextUtility::Trim(rawLine);
        if (line.empty()) continue;
        const std::string moveName = TextUtility::Trim(line.substr(0, line.find(':')));
        // The name is cut and trimmed the same way as in ReadExpectedResults, so at() finds every
        // one.
        const std::uint64_t expectedValue = expected.at(moveName);

        const auto found = perftDivideResults.find(moveName);
        if (found == perftDivideResults.end()) {
            output.log("Expected move: " + moveName + ", but was not found.");
            mismatchedMoves++;
            continue;
        }
        if (found->second == expectedValue) continue;
        mismatchedMoves++;

        // Loaded again for each mismatch, because the previous one left its move made on the
        // board. After the comparison the board can therefore stand one move past fen.
        board.LoadPosition(fen);
        for (const Move move : moveGenerator.GenerateMoves(board)) {
            if (PerftUtility::MoveName(move) == moveName) {
                board.MakeMove(move);
                break;
            }
        }
        output.log(moveName + ": Expected " + std::to_string(expectedValue) + " but had " +
                   std::to_string(found->second));
        output.log("Fen after this move: " + FenUtility::CurrentFen(board));
    }
}

std::vector<Perft::Test> Perft::GetSuiteTests(const std::string& suiteFile) {
    const std::size_t open = suiteFile.find('{');
    if (open == std::string::npos) throw std::invalid_argument("perft suite: no '{' before the tests");
    const std::size_t close = suiteFile.find('}', open + 1);
    if (close == std::string::npos) throw std::invalid_argument("perft suite: no '}' after the tests");

    // Lines are numbered as in the file, the line of the "{" included.
    const auto firstLine =
        1 + std::count(suiteFile.begin(), suiteFile.begin() + static_cast<std::ptrdiff_t>(open), '\n');
    std::vector<Test> tests;
    const std::vector<std::string> lines = TextUtility::Split(suiteFile.substr(open + 1, close - open - 1), '\n');
    for (std::size_t i = 0; i < lines.size(); i++) {
        const std::string line = TextUtility::Trim(lines[i]);
        // Blank lines, "#" comments and headings (lines without a comma) are not tests.
        if (line.empty() || line.front() == '#' || line.find(',') == std::string::npos) continue;
        const std::string where = "perft suite, line " + std::to_string(firstLine + static_cast<long>(i)) + ": ";
        const std::vector<std::string> fields = TextUtility::Split(line, ',');
        // A heading that contains a comma is taken for a test and usually ends here.
        if (fields.size() != 3) {
            throw std::invalid_argument(where + std::to_string(fields.size()) +
                                        " fields where a test has three: depth,count,FEN");
        }
        Test test;
        // The tree is counted down to depth 1, so shallower tests have no meaning.
        if (!TextUtility::ParseDecimal(TextUtility::Trim(fields[0]), test.depth) || test.depth < 1) {
            throw std::invalid_argument(where + "depth \"" + fields[0] + "\" is not a number of at least 1");
        }
        if (!TextUtility::ParseDecimal(TextUtility::Trim(fields[1]), test.expectedNodeCount)) {
            throw std::invalid_argument(where + "node count \"" + fields[1] + "\" is not a number");
        }
        test.fen = fields[2];
        // A position that does not load would fail the run only when its turn came.
        try {
            Board board;
            board.LoadPosition(test.fen);
        } catch (const std::invalid_argument& error) {
            // Puts the line number in front of the loader's own message; exceptions of other types
            // pass through unchanged.
            throw std::invalid_argument(where + error.what());
        }
        tests.push_back(test);
    }
    return tests;
}

// Either target may be unset, and calling an empty std::function throws, hence the tests.
void Perft::LogMessage(const std::string& message) {
    if (output.log) output.log(message);
    if (output.screen) output.screen(message);
}

// Clears the screen only; the developer log keeps its lines.
void Perft::ClearLog() {
    if (output.clearScreen) output.clearScreen();
}

}  // namespace Chess::Testing
