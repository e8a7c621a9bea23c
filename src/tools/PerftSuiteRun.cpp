// The suite's lines, test by test and repetition by repetition.
#include "tools/PerftSuiteRun.h"

namespace Chess::Testing {

// Steps through a perft suite as a small state machine: each RunNext call runs one test or begins
// one repetition, logs it and returns what happened. The constructor parses the tests and begins
// the first repetition itself, so the first call already runs a test. Board, timers and log belong
// to the Perft passed in, which must outlive this object and whose loaded position is overwritten.
// With fewer than one repetition the run is finished at once and logs nothing.
PerftSuiteRun::PerftSuiteRun(Perft& perft, const std::string& perftSuite, int repetitions)
    : perft(perft), tests(Perft::GetSuiteTests(perftSuite)), repetitions(repetitions) {
    if (repetitions < 1) {
        finished = true;
        return;
    }
    BeginRepetition();
}

void PerftSuiteRun::BeginRepetition() {
    perft.ClearLog();
    if (repetitions == 1) {
        perft.LogMessage("Running Test Suite...");
    } else {
        perft.LogMessage("Running Test Suite... (repetition " + std::to_string(repetition) + " of " +
                         std::to_string(repetitions) + ")");
    }
    // Only the figures of one repetition start afresh; everyTestPassed and the minimum, maximum
    // and total times run on across all of them.
    suiteTime = 0;
    repetitionPassed = true;
    nextTest = 0;
    perft.makeMoveTimer.Reset();
    perft.unmakeMoveTimer.Reset();
    perft.moveGenTimer.Reset();
}

void PerftSuiteRun::EndRepetition() {
    perft.LogMessage(std::string(repetitionPassed ? "Suite passed" : "Suite failed") +
                     ". Total time: " + std::to_string(suiteTime) + " ms");
    if (perft.enableTimingStats) {
        perft.LogMessage("Timing breakdown: (note that enabling this adds some overhead)");
        perft.LogMessage("Make move: " + std::to_string(perft.makeMoveTimer.ElapsedMilliseconds()) + " ms");
        perft.LogMessage("Unmake move: " + std::to_string(perft.unmakeMoveTimer.ElapsedMilliseconds()) + " ms");
        perft.LogMessage("MoveGen: " + std::to_string(perft.moveGenTimer.ElapsedMilliseconds()) + " ms");
    }
    totalTime += suiteTime;
    if (suiteTime < minTime) minTime = suiteTime;
    if (suiteTime > maxTime) maxTime = suiteTime;
}

PerftSuiteRun::Step PerftSuiteRun::RunNext() {
    if (finished) return Step::Finished;
    // The log is cleared one call after the repetition ended, so the caller can show its result in
    // between.
    if (repetitionPending) {
        repetitionPending = false;
        BeginRepetition();
        return Step::RepetitionBegun;
    }

    // A suite without tests skips this block and its repetition ends as passed.
    if (nextTest < tests.size()) {
        const Perft::Test& test = tests[nextTest];
        perft.board.LoadPosition(test.fen);
        Stopwatch stopwatch;
        stopwatch.Start();
        const std::uint64_t numNodes = perft.SearchWithTimingStats(test.depth, true);
        const auto elapsed = stopwatch.ElapsedMilliseconds();
        const bool passed = numNodes == test.expectedNodeCount;
        repetitionPassed = repetitionPassed && passed;
        everyTestPassed = everyTestPassed && passed;
        suiteTime += elapsed;
        nextTest++;
        perft.LogMessage("Test " + std::to_string(nextTest) + "/" + std::to_string(tests.size()) + " " +
                         (passed ? "Passed" : "Failed") + ". Generated " + std::to_string(numNodes) + " moves in " +
                         std::to_string(elapsed) + " ms.");
        // The last test falls through and closes the repetition in the same call. Three tests
        // return TestDone, TestDone, and then RepetitionDone or Finished.
        if (nextTest < tests.size()) return Step::TestDone;
    }

    EndRepetition();
    if (repetition < repetitions) {
        repetition++;
        repetitionPending = true;
        return Step::RepetitionDone;
    }
    // The average is a whole-number division: 10 ms and 11 ms give 21 / 2 = 10.
    if (repetitions > 1) {
        perft.LogMessage("Suite run " + std::to_string(repetitions) +
                         " times. Time (ms): min = " + std::to_string(minTime) + " max = " + std::to_string(maxTime) +
                         " avg = " + std::to_string(totalTime / repetitions));
    }
    finished = true;
    return Step::Finished;
}

}  // namespace Chess::Testing
