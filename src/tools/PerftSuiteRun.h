// One run of a perft suite, a test at a time, so that a scene can draw its log between
// tests; the command-line tool simply steps it to the end.
#pragma once

#include "tools/Perft.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Chess::Testing {

class PerftSuiteRun {
public:
    enum class Step {
        TestDone,         // a test ran; more follow in this repetition
        RepetitionDone,   // a repetition ended and another follows (the scene waits a second)
        RepetitionBegun,  // the next repetition cleared the log and logged its heading
        Finished,         // everything ran and the summary is logged
    };

    // Reads the tests at once, so a malformed suite fails before anything runs.
    PerftSuiteRun(Perft& perft, const std::string& perftSuite, int repetitions);

    // Runs the next test and logs what the suite logs at that point.
    Step RunNext();
    bool IsFinished() const { return finished; }
    // False once any test of any repetition failed.
    bool AllPassed() const { return everyTestPassed; }
    const std::vector<Perft::Test>& Tests() const { return tests; }

private:
    Perft& perft;
    std::vector<Perft::Test> tests;
    int repetitions;

    int repetition = 1;
    std::size_t nextTest = 0;
    bool finished = false;
    bool everyTestPassed = true;

    bool repetitionPending = false;  // the next RunNext begins a repetition
    bool repetitionPassed = true;
    std::int64_t suiteTime = 0;
    std::int64_t minTime = std::numeric_limits<int>::max();
    std::int64_t maxTime = 0;
    std::int64_t totalTime = 0;

    void BeginRepetition();
    void EndRepetition();
};

}  // namespace Chess::Testing
