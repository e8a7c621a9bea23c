// The perft scene on the headless backend: the space key, the suite buttons with their
// routines that yield between tests, the timing toggle and the on-screen log.
#include "core/DevLog.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/InputSimulator.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "tools/scenes/Perft.h"
#include "tools/scenes/PerftScene.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Chess::Testing::Scenes {
namespace {

using platform::GameObject;

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Each test gets a fresh application with the perft scene loaded and one frame already run. Tests
// then act through simulated input or directly on the Perft component, and read the result from
// the on-screen text or the captured log.
class PerftScene : public ::testing::Test {
protected:
    PerftScene() {
        // The counting code logs through the chess library's log; send it where we capture.
        DevLog::SetSink([](DevLog::Kind, const std::string& line) { platform::Log(line); });
        platform::ApplicationSettings settings;
        settings.scenes = {{"Perft", BuildPerftScene}};
        // Each frame counts as 1/60 of a second whatever the machine's speed, so waits can be
        // counted in frames: one second is 60 of them.
        settings.simulatedFrameTime = 1.0f / 60;
        app = std::make_unique<platform::Application>(platform::CreateHeadlessBackend().backend, std::move(settings));
        app->LoadFirstScene("Perft");
        app->Frame();
        perft = GameObject::FindObjectOfType<Perft>();
        input = std::make_unique<platform::InputSimulator>(*app);
    }
    // The sink is shared by the whole process, so it is put back for tests that run after this
    // one.
    ~PerftScene() override { DevLog::SetSink(DevLog::StandardErrorSink()); }

    void Click(const std::string& objectName) {
        GameObject* object = GameObject::Find(objectName);
        ASSERT_NE(object, nullptr) << objectName;
        const auto corners = object->GetComponent<platform::RectTransform>()->GetScreenCorners();
        // The midpoint of two opposite corners is the centre of the object. A failed assertion
        // above leaves only Click, and the test itself goes on.
        input->Tap((corners[0] + corners[2]) * 0.5f);
    }
    const std::string& Screen() const { return perft->logUI->text; }
    // Frames until the on-screen log holds `text`; false when it never came.
    bool FramesUntil(const std::string& text, int limit = 600) {
        // The text is looked for before a frame is run, so text already on screen costs no frame.
        // The default limit is ten simulated seconds.
        for (int i = 0; i < limit; ++i) {
            if (Screen().find(text) != std::string::npos) return true;
            app->Frame();
        }
        return false;
    }

    // Members are destroyed in reverse order: the input simulator goes before the application it
    // was built on, and the log capture outlasts both.
    platform::LogCapture log;
    std::unique_ptr<platform::Application> app;
    Perft* perft = nullptr;
    std::unique_ptr<platform::InputSimulator> input;
};

TEST_F(PerftScene, IsSetUpWithItsSuitesAndAnEmptyLog) {
    ASSERT_NE(perft, nullptr);
    EXPECT_EQ(perft->depth, 4);
    EXPECT_TRUE(perft->divide);
    EXPECT_NE(perft->fastPerftSuite.text.find('{'), std::string::npos);
    EXPECT_NE(perft->fullPerftSuite.text.find('{'), std::string::npos);
    ASSERT_NE(perft->logUI, nullptr);
    EXPECT_EQ(Screen(), "");
    ASSERT_NE(perft->timingStatsToggle, nullptr);
    EXPECT_EQ(perft->timingStatsToggle->isOn(), perft->enableTimingStats);
}

TEST_F(PerftScene, SpaceRunsTheSingleTestAndItsBreakdownMatches) {
    input->Stroke(platform::KeyCode::Space);
    // rfind with position 0 can match only at the start, so this asks whether the screen begins
    // with the text. 197281 is the number of four-ply move sequences from the starting position.
    EXPECT_EQ(Screen().rfind("Num nodes: 197281 at depth: 4 in ", 0), 0u) << Screen();
    // The screen's text ends in a line break that the logged line lacks, so the last character is
    // dropped.
    EXPECT_TRUE(log.Contains(Screen().substr(0, Screen().size() - 1)));
    // One entry for each of white's 20 first moves.
    EXPECT_EQ(perft->perftDivideResults.size(), 20u);
    for (const std::string& line : log.Texts()) EXPECT_EQ(line.find("Expected"), std::string::npos) << line;
}

TEST_F(PerftScene, AWrongExpectedCountGoesOnlyToTheDeveloperLog) {
    // One more than the true count of 13160, so the comparison has to report this move.
    perft->expectedResults = "e2e4: 13161\n";
    input->Stroke(platform::KeyCode::Space);
    EXPECT_TRUE(log.Contains("e2e4: Expected 13161 but had 13160"));
    EXPECT_EQ(Screen().find("Expected"), std::string::npos) << Screen();
}

TEST_F(PerftScene, TheFastSuiteButtonRunsOneTestPerFrame) {
    Click("Fast suite");
    ASSERT_TRUE(FramesUntil("Test 1/"));
    EXPECT_EQ(Screen().rfind("Running Test Suite...\n", 0), 0u) << Screen();
    // The leading line break counts only lines that begin with "Test", not the word inside other
    // text.
    const int testsSoFar = Count(Screen(), "\nTest ");
    app->Frame();
    EXPECT_EQ(Count(Screen(), "\nTest "), testsSoFar + 1) << "the routine yields after each test";
    ASSERT_TRUE(FramesUntil("Total time: "));
    EXPECT_NE(Screen().find("Suite passed. Total time: "), std::string::npos) << Screen();
    EXPECT_EQ(Screen().find("Failed"), std::string::npos) << Screen();
    EXPECT_EQ(Screen().find("Timing breakdown"), std::string::npos);
}

TEST_F(PerftScene, TheToggleSwitchesTheTimingBreakdown) {
    const bool before = perft->enableTimingStats;
    Click("Timing Toggle");
    EXPECT_NE(perft->enableTimingStats, before);
    // This turns the toggle back without telling its listener, so the flag keeps the value the
    // click gave it and the two now differ.
    perft->timingStatsToggle->SetIsOnWithoutNotify(before);
    EXPECT_NE(perft->enableTimingStats, before) << "setting the toggle without notifying changes nothing";
    // Set outright, because the value after the click depends on how the scene began.
    perft->enableTimingStats = true;
    perft->StartFastSuiteRoutine(1);
    ASSERT_TRUE(FramesUntil("MoveGen: "));
    EXPECT_NE(Screen().find("Timing breakdown: (note that enabling this adds some overhead)\nMake move: "),
              std::string::npos)
        << Screen();
}

TEST_F(PerftScene, RepeatedSuitesShowEachResultForASecondThenSummarise) {
    Click("Fast suite x3");
    ASSERT_TRUE(FramesUntil("Total time: "));
    // The finished repetition stays on screen during the one-second pause.
    for (int frame = 0; frame < 50; ++frame) {
        // 50 frames are about 0.83 seconds, just inside the pause. The 30 allowed next reach past
        // its end at about frame 60.
        app->Frame();
        ASSERT_NE(Screen().find("Total time: "), std::string::npos) << "cleared after " << frame << " frames";
    }
    ASSERT_TRUE(FramesUntil("(repetition 2 of 3)", 30));
    ASSERT_TRUE(FramesUntil("Suite run 3 times. Time (ms): min = "));
    // The screen begins with the third heading, so the earlier repetitions were cleared and the
    // summary follows the last one.
    EXPECT_EQ(Screen().rfind("Running Test Suite... (repetition 3 of 3)\n", 0), 0u) << Screen();
}

TEST_F(PerftScene, AFenTheReaderRejectsFailsTheSingleTestWithItsError) {
    // The starting position with an X, which is no piece letter, in place of black's e-pawn.
    perft->testFen = "rnbqkbnr/ppppXppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    input->Stroke(platform::KeyCode::Space);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(Screen().rfind("Error: ", 0), 0u) << Screen();
    EXPECT_EQ(Screen().find("Num nodes"), std::string::npos) << Screen();
}

TEST_F(PerftScene, AMalformedSuiteEndsWithItsErrorInBothLogs) {
    // Replaces the loaded suite with text that has no brace, which the suite reader needs to find
    // a test.
    perft->fastPerftSuite.text = "no tests here";
    perft->StartFastSuiteRoutine(1);
    app->Frame();
    EXPECT_NE(Screen().find("Error: perft suite: no '{'"), std::string::npos) << Screen();
    EXPECT_FALSE(log.Errors().empty());
}

}  // namespace
}  // namespace Chess::Testing::Scenes
