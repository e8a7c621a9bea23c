// The perft scene's component: the counting of tools/Perft.h driven from the scene. Space
// runs the single test; the suite buttons run a suite as a routine that yields between tests,
// so the on-screen log is drawn as it grows; a toggle switches the timing breakdown.
#pragma once

#include "engine/TextAsset.h"
#include "platform/object/Component.h"
#include "platform/object/Routine.h"
#include "tools/Perft.h"

#include <string>

namespace platform {
class Label;
class Toggle;
}  // namespace platform

namespace Chess::Testing::Scenes {

class Perft : public platform::Component, public Chess::Testing::Perft {
public:
    // testFen, depth, divide, expectedResults, enableTimingStats, the breakdown, the board,
    // the generator and the timers come with the counting code.
    TextAsset fullPerftSuite;
    TextAsset fastPerftSuite;
    platform::Ref<platform::Label> logUI;
    platform::Ref<platform::Toggle> timingStatsToggle;

    void Start() override;
    void Update() override;

    // For buttons: run a suite `repetitions` times across frames.
    void StartFullSuiteRoutine(int repetitions);
    void StartFastSuiteRoutine(int repetitions);
    platform::Routine RunSuite(std::string perftSuite, int repetitions);

private:
    // A run that cannot go on (a malformed suite, a FEN the reader rejects) ends with its
    // error in both logs.
    void ReportFailure(const std::exception& error);
};

}  // namespace Chess::Testing::Scenes
