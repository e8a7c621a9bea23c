// Perft counting, the breakdown and its comparison, the suite reader and the suite's lines.
#include "core/FenUtility.h"
#include "tools/Perft.h"
#include "tools/PerftSuiteRun.h"
#include "tools/PerftUtility.h"

#include <cctype>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Chess::Testing::Perft;
using Chess::Testing::PerftSuiteRun;
using Chess::Testing::PerftUtility;

// A Perft whose two logs are recorded, so tests can tell the developer log from the screen.
struct RecordedPerft {
    Perft perft;
    std::vector<std::string> log;
    std::vector<std::string> screen;
    int screenClears = 0;
    // The callbacks capture `this`, so a RecordedPerft must stay where it was built: the callbacks
    // of a copy would still write into the original's lists.
    RecordedPerft() {
        perft.output.log = [this](const std::string& line) { log.push_back(line); };
        perft.output.screen = [this](const std::string& line) { screen.push_back(line); };
        perft.output.clearScreen = [this] { screenClears++; };
    }
};

// Elapsed times vary; compare the lines with them replaced by "N". A time is a number
// followed by " ms", or one that follows "= " (the min, max and average of a summary).
std::string WithoutTimes(const std::string& line) {
    // Digits are handled as whole runs and other characters are copied. "Generated 8902 moves in
    // 15 ms." becomes "Generated 8902 moves in N ms.": 8902 is followed by " moves" and stays, so
    // the node counts are still compared.
    std::string result;
    std::size_t i = 0;
    while (i < line.size()) {
        // isdigit is undefined for negative values, which a plain char can hold, hence the cast.
        if (!std::isdigit(static_cast<unsigned char>(line[i]))) {
            result += line[i++];
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) end++;
        // compare accepts a position equal to the length, so a number at the very end of the line
        // is fine. The test for i >= 2 must come first, as i - 2 would wrap around for an unsigned
        // index.
        const bool isTime = line.compare(end, 3, " ms") == 0 || (i >= 2 && line.compare(i - 2, 2, "= ") == 0);
        result += isTime ? std::string("N") : line.substr(i, end - i);
        i = end;
    }
    return result;
}

std::vector<std::string> WithoutTimes(const std::vector<std::string>& lines) {
    std::vector<std::string> result;
    for (const auto& line : lines) result.push_back(WithoutTimes(line));
    return result;
}

// Returning a std::string lets the tests join it to string literals with +.
std::string StartFen() { return FenUtility::startFen; }

// Squares count from a1 = 0 along the ranks, so 28 = 3 * 8 + 4 is e4 and 43 = 5 * 8 + 3 is d6.
// Only promotions add a letter. Castling is named by the king's move, and an en passant capture by
// the square the pawn lands on, not by that of the captured pawn.
TEST(PerftUtility, MoveNames) {
    const std::pair<Move, const char*> cases[] = {
        {Move(12, 28, Move::Flag::PawnTwoForward), "e2e4"},   {Move(52, 60, Move::Flag::PromoteToQueen), "e7e8q"},
        {Move(52, 60, Move::Flag::PromoteToKnight), "e7e8n"}, {Move(52, 60, Move::Flag::PromoteToRook), "e7e8r"},
        {Move(52, 59, Move::Flag::PromoteToBishop), "e7d8b"}, {Move(4, 6, Move::Flag::Castling), "e1g1"},
        {Move(36, 43, Move::Flag::EnPassantCapture), "e5d6"},
    };
    for (const auto& [move, name] : cases) EXPECT_EQ(PerftUtility::MoveName(move), name);
}

TEST(Perft, SingleTestLogsTheCountToBothLogs) {
    RecordedPerft recorded;
    recorded.perft.testFen = StartFen();
    recorded.perft.depth = 3;
    EXPECT_EQ(recorded.perft.RunSingleTest(), 8902u);
    EXPECT_EQ(WithoutTimes(recorded.log), std::vector<std::string>{"Num nodes: 8902 at depth: 3 in N ms"});
    // This compares the lines with their times, so the screen must get the very line that went to
    // the log.
    EXPECT_EQ(recorded.screen, recorded.log);
}

// White has 20 first moves and Black 20 replies to each, which gives 400 nodes in 20 entries of
// 20. The entries iterate in the order of their names, so a2a3 comes before a2a4 and b1a3.
TEST(Perft, DivideGivesOneSortedEntryPerRootMove) {
    RecordedPerft recorded;
    recorded.perft.testFen = StartFen();
    recorded.perft.depth = 2;
    recorded.perft.divide = true;
    EXPECT_EQ(recorded.perft.RunSingleTest(), 400u);
    const auto& results = recorded.perft.perftDivideResults;
    ASSERT_EQ(results.size(), 20u);
    for (const auto& [name, count] : results) EXPECT_EQ(count, 20u) << name;
    auto it = results.begin();
    EXPECT_EQ((it++)->first, "a2a3");
    EXPECT_EQ((it++)->first, "a2a4");
    EXPECT_EQ((it++)->first, "b1a3");

    // At depth 1 every move counts once.
    recorded.perft.depth = 1;
    // The same object runs again, so the second breakdown must replace the first. If counts were
    // added to those left over, each entry would hold 21.
    EXPECT_EQ(recorded.perft.RunSingleTest(), 20u);
    ASSERT_EQ(recorded.perft.perftDivideResults.size(), 20u);
    for (const auto& [name, count] : recorded.perft.perftDivideResults) EXPECT_EQ(count, 1u) << name;
}

// The four promotions share their squares, e7 to e8, and the breakdown is keyed by name. Without
// the letter they would fall together into one entry.
TEST(Perft, PromotionsAreSeparateEntriesOfTheBreakdown) {
    RecordedPerft recorded;
    recorded.perft.testFen = "8/4P3/8/8/8/8/k7/4K3 w - - 0 1";
    recorded.perft.depth = 2;
    recorded.perft.divide = true;
    recorded.perft.RunSingleTest();
    for (const char* name : {"e7e8q", "e7e8n", "e7e8r", "e7e8b"}) {
        EXPECT_EQ(recorded.perft.perftDivideResults.count(name), 1u) << name;
    }
}

TEST(Perft, TheComparisonReportsMissingMovesAndWrongCountsToTheDeveloperLogOnly) {
    RecordedPerft recorded;
    recorded.perft.testFen = StartFen();
    recorded.perft.depth = 2;
    recorded.perft.divide = true;
    // The text mixes what the reader must accept: a Windows line end, an empty line and a colon
    // without a space after it. Of the four moves, g1f3 is one too high and e2e5 is not a legal
    // move; the other two match and leave no line.
    recorded.perft.expectedResults = "e2e4: 20\r\n\ng1f3: 21\ne2e5: 3\na2a3:20\n";
    recorded.perft.RunSingleTest();
    // The mismatches come before the total. A wrong count takes two lines, as it adds the position
    // after the move; a missing move has no such position and takes one.
    const std::vector<std::string> expected = {
        "g1f3: Expected 21 but had 20",
        "Fen after this move: rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R b KQkq - 1 1",
        "Expected move: e2e5, but was not found.",
        "Num nodes: 400 at depth: 2 in N ms",
    };
    EXPECT_EQ(WithoutTimes(recorded.log), expected);
    EXPECT_EQ(WithoutTimes(recorded.screen), std::vector<std::string>{"Num nodes: 400 at depth: 2 in N ms"});
    // A wrong count and a missing move each add one, however many lines they log.
    EXPECT_EQ(recorded.perft.mismatchedMoves, 2);
}

TEST(Perft, MalformedExpectedResultsAreErrorsNamingTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"e2e4: 20\ne2e3 20\n", "line 2"},
        {"e2e4: 20\ne2e4: 20\n", "twice"},
        {"e2e4: lots\n", "not a number"},
        {"e2e4: 20\n\ne2e3: 20: 19\n", "line 3 (\"e2e3: 20: 19\"): more than one ':'"},
        {"e2e4: 20 19\n", "not a number"},
        {": 20\n", "no move"},
    };
    for (const auto& [text, mention] : cases) {
        try {
            Perft::ReadExpectedResults(text);
            // Reached only if nothing was thrown; without it, a text that is accepted by mistake
            // would pass the test.
            ADD_FAILURE() << "no error for " << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(mention), std::string::npos) << e.what();
        }
    }
}

TEST(Perft, SuiteReaderTakesThreeFieldLinesBetweenTheBraces) {
    // The lines before and after the braces have the form of tests and must still be left out.
    // Inside, indentation is dropped, and the heading is passed over in spite of its comma, as are
    // the line of plain words and the empty one. That leaves two tests.
    const std::string suite = "1,20," + StartFen() +
                              " is outside\n"
                              "{\n"
                              "  # a heading, with a comma\n"
                              "  3,8902," +
                              StartFen() +
                              "\n"
                              "  Positions from the common collection\n"
                              "\n"
                              "  1,48,r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1\n"
                              "}\n"
                              "1,20," +
                              StartFen() + "\n";
    const std::vector<Perft::Test> tests = Perft::GetSuiteTests(suite);
    ASSERT_EQ(tests.size(), 2u);
    EXPECT_EQ(tests[0].depth, 3);
    EXPECT_EQ(tests[0].expectedNodeCount, 8902u);
    EXPECT_EQ(tests[0].fen, StartFen());
    EXPECT_EQ(tests[1].expectedNodeCount, 48u);
}

// A line that looks like a test but is not one is an error naming its line in the file: were
// it skipped, the suite would report "passed" without running it.
TEST(Perft, MalformedSuitesAreErrors) {
    const std::pair<std::string, const char*> cases[] = {
        {"3,8902," + StartFen(), "'{'"},
        {"{\n3,8902," + StartFen(), "'}'"},
        {"{\nthree,8902," + StartFen() + "\n}", "line 2: depth"},
        {"{\n0,1," + StartFen() + "\n}", "depth"},
        {"{\n3,many," + StartFen() + "\n}", "node count"},
        {"a suite\n{\n3,8902," + StartFen() + "\n2,400\n}", "line 4: 2 fields where a test has three"},
        {"{\n\n2,400,a,b\n}", "line 3: 4 fields"},
        {"{\n2,400," + StartFen() + ",\n}", "line 2: 4 fields"},
        {"{\n2,400,rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 x\n}", "line 2: FEN field 7"},
        {"{\n4,1,7k/1P6/8/8/8/8/5NNN/NNNNKNNN w - - 0 1\n}", "line 2: FEN field 1"},
    };
    for (const auto& [suite, mention] : cases) {
        try {
            Perft::GetSuiteTests(suite);
            ADD_FAILURE() << "no error for " << suite;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(mention), std::string::npos) << e.what();
        }
    }
}

// Calls RunNext until the run reports that it is finished, and returns the steps as words, so that
// a failed comparison prints something readable. A step that matches none of the three names
// tested for is called "finished".
std::vector<std::string> RunToEnd(PerftSuiteRun& run) {
    std::vector<PerftSuiteRun::Step> steps;
    while (!run.IsFinished()) steps.push_back(run.RunNext());
    std::vector<std::string> names;
    for (auto step : steps) {
        names.push_back(step == PerftSuiteRun::Step::TestDone          ? "test"
                        : step == PerftSuiteRun::Step::RepetitionDone  ? "repetition"
                        : step == PerftSuiteRun::Step::RepetitionBegun ? "begun"
                                                                       : "finished");
    }
    return names;
}

TEST(PerftSuiteRun, OneRepetitionLogsEachTestAndTheTotal) {
    RecordedPerft recorded;
    // The second test expects 401 where the position has 400, so the run holds one pass and one
    // failure.
    PerftSuiteRun run(recorded.perft, "{\n3,8902," + StartFen() + "\n2,401," + StartFen() + "\n}", 1);
    // Two tests give two steps: the call that runs the last test also ends the run and returns its
    // closing step instead of "test".
    EXPECT_EQ(RunToEnd(run), (std::vector<std::string>{"test", "finished"}));
    const std::vector<std::string> expected = {
        "Running Test Suite...",
        "Test 1/2 Passed. Generated 8902 moves in N ms.",
        "Test 2/2 Failed. Generated 400 moves in N ms.",
        "Suite failed. Total time: N ms",
    };
    EXPECT_EQ(WithoutTimes(recorded.log), expected);
    EXPECT_EQ(recorded.screen, recorded.log);
    EXPECT_EQ(recorded.screenClears, 1);
    EXPECT_FALSE(run.AllPassed());
}

TEST(PerftSuiteRun, RepetitionsEndWithASummaryAndTimingAddsTheBreakdown) {
    RecordedPerft recorded;
    recorded.perft.enableTimingStats = true;
    PerftSuiteRun run(recorded.perft, "{\n3,8902," + StartFen() + "\n}", 3);
    // With one test per repetition, its call returns "repetition" and not "test". Starting the
    // next repetition is a step of its own, which runs no test. The first start is not reported,
    // and the last repetition ends with "finished", so three repetitions take five calls.
    EXPECT_EQ(RunToEnd(run), (std::vector<std::string>{"repetition", "begun", "repetition", "begun", "finished"}));
    EXPECT_TRUE(run.AllPassed());
    std::vector<std::string> expected;
    for (int r = 1; r <= 3; r++) {
        // The repetition number appears only when there is more than one; the single run above
        // logs the plain heading.
        expected.push_back("Running Test Suite... (repetition " + std::to_string(r) + " of 3)");
        expected.push_back("Test 1/1 Passed. Generated 8902 moves in N ms.");
        expected.push_back("Suite passed. Total time: N ms");
        expected.push_back("Timing breakdown: (note that enabling this adds some overhead)");
        expected.push_back("Make move: N ms");
        expected.push_back("Unmake move: N ms");
        expected.push_back("MoveGen: N ms");
    }
    expected.push_back("Suite run 3 times. Time (ms): min = N max = N avg = N");
    EXPECT_EQ(WithoutTimes(recorded.log), expected);
    // The screen is cleared once per repetition, while the log keeps the lines of all three.
    EXPECT_EQ(recorded.screenClears, 3);
}

std::string ReadAsset(const std::string& name) {
    std::ifstream in(std::string(QUILLMATE_SOURCE_DIR) + "/assets/perft/" + name, std::ios::binary);
    std::stringstream content;
    // If the file cannot be opened, the result is empty. That text has no '{', which the suite
    // reader refuses, so a missing suite makes its tests fail instead of passing with nothing run.
    content << in.rdbuf();
    return content.str();
}

// The fast suite runs here too; the full one takes a minute and runs from the perft tool.
TEST(PerftSuiteRun, EveryPositionOfTheFastSuitePasses) {
    RecordedPerft recorded;
    PerftSuiteRun run(recorded.perft, ReadAsset("fast.txt"), 1);
    // A lower limit on the number of positions, since a suite that had lost some of them would
    // still pass.
    EXPECT_GE(run.Tests().size(), 25u);
    RunToEnd(run);
    // Searching the log prints the line of each failed test, which AllPassed alone would not tell.
    for (const auto& line : recorded.log) EXPECT_EQ(line.find("Failed"), std::string::npos) << line;
    EXPECT_TRUE(run.AllPassed());
}

TEST(PerftSuiteRun, BothSuitesHoldTheSamePositions) {
    const auto fast = Perft::GetSuiteTests(ReadAsset("fast.txt"));
    const auto full = Perft::GetSuiteTests(ReadAsset("full.txt"));
    // ASSERT and not EXPECT, because the loop uses indexes of `fast` on `full` and would read past
    // its end if `full` were shorter.
    ASSERT_GE(full.size(), fast.size());
    // Positions are compared index by index, so the full suite must start with those of the fast
    // one in the same order. It may hold more after them, and must search each shared position
    // deeper.
    for (std::size_t i = 0; i < fast.size(); i++) {
        EXPECT_EQ(fast[i].fen, full[i].fen);
        EXPECT_LT(fast[i].depth, full[i].depth) << fast[i].fen;
    }
}

}  // namespace
