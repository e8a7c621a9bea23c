// Frame-loop wiring of the perft counting: logs, toggle, space key and suite routines.
#include "tools/scenes/Perft.h"

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "tools/PerftSuiteRun.h"

#include <exception>

namespace Chess::Testing::Scenes {

void Perft::Start() {
    // The on-screen log only grows while the app runs frames, as the suite text is written
    // for a person watching.
    output.screen = [this](const std::string& message) {
        if (logUI && platform::Application::isPlaying()) logUI->text += message + "\n";
    };
    output.clearScreen = [this] {
        if (logUI && platform::Application::isPlaying()) logUI->text.clear();
    };
    if (timingStatsToggle) {
        timingStatsToggle->SetIsOnWithoutNotify(enableTimingStats);
        timingStatsToggle->onValueChanged.Add([this](bool on) { enableTimingStats = on; }, this);
    }
    ClearLog();
}

void Perft::Update() {
    if (!platform::Input::GetKeyDown(platform::KeyCode::Space)) return;
    try {
        RunSingleTest();
    } catch (const std::exception& error) {
        ReportFailure(error);
    }
}

void Perft::StartFullSuiteRoutine(int repetitions) { StartRoutine(RunSuite(fullPerftSuite.text, repetitions)); }

void Perft::StartFastSuiteRoutine(int repetitions) { StartRoutine(RunSuite(fastPerftSuite.text, repetitions)); }

platform::Routine Perft::RunSuite(std::string perftSuite, int repetitions) {
    try {
        PerftSuiteRun run(*this, perftSuite, repetitions);
        while (!run.IsFinished()) {
            co_await platform::EndOfFrame{};
            if (run.RunNext() == PerftSuiteRun::Step::RepetitionDone) {
                co_await platform::WaitForSeconds{1};
                run.RunNext();  // clears the log and heads the next repetition
            }
        }
    } catch (const std::exception& error) {
        ReportFailure(error);
    }
}

void Perft::ReportFailure(const std::exception& error) {
    platform::LogError(std::string("Perft: ") + error.what());
    if (output.screen) output.screen(std::string("Error: ") + error.what());
}

}  // namespace Chess::Testing::Scenes
