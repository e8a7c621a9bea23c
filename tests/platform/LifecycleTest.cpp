// The order and number of the frame loop's calls.
#include "TestApp.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/object/GameObject.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace platform::testing {
namespace {

// Writes every call it gets into a shared journal, with the frame it came in.
struct Journal {
    // Tests compare the whole list, so an extra, missing or misplaced call fails them as surely as
    // a wrong frame number.
    std::vector<std::string> calls;
    void Add(const std::string& who, const std::string& what) {
        calls.push_back(who + "." + what + "@" + std::to_string(Time::frameCount()));
    }
};

class Recorder : public Component {
public:
    explicit Recorder(Journal& j, std::string name = "r") : journal(&j), who(std::move(name)) {}
    // Not owned. The tests declare the journal before the app, so it is destroyed after it and
    // outlives a recorder that still writes while the app is torn down.
    Journal* journal;
    std::string who;
    int valueSetByScene = 0;
    // Starts at -1 to tell an Awake that never ran (-1) from one that ran before the scene set its
    // value (0).
    int valueSeenInAwake = -1;
    int fixedSteps = 0;
    int updates = 0;

    void Awake() override {
        valueSeenInAwake = valueSetByScene;
        journal->Add(who, "Awake");
    }
    void Start() override { journal->Add(who, "Start"); }
    // Counted but not journalled: the number of steps in a frame depends on the frame time and
    // would clutter the expected lists.
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override {
        ++updates;
        journal->Add(who, "Update");
    }
    void LateUpdate() override { journal->Add(who, "LateUpdate"); }
    void OnDestroy() override { journal->Add(who, "OnDestroy"); }
};

// Components added while a scene is being built wake only after the builder returns, which is why
// Awake sees the 7 assigned after AddComponent. Loading counts as frame 0, and Start waits for
// frame 1.
TEST(Lifecycle, AwakeSeesSceneValuesThenStartPrecedesTheFirstUpdate) {
    Journal journal;
    Recorder* recorder = nullptr;
    TestApp t({{"Main", [&](Scene&) {
                    auto& r = GameObject::Create("Thing").AddComponent<Recorder>(journal);
                    r.valueSetByScene = 7;
                    recorder = &r;
                }}});
    t.app->LoadFirstScene(0);
    EXPECT_EQ(recorder->valueSeenInAwake, 7);
    t.Frames(2);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"r.Awake@0", "r.Start@1", "r.Update@1", "r.LateUpdate@1",
                                                       "r.Update@2", "r.LateUpdate@2"}));
}

TEST(Lifecycle, ComponentsAddedDuringAFrameStartOnTheNextAndWakeAtOnce) {
    Journal journal;
    TestApp t;
    t.app->LoadFirstScene(0);
    t.Frames(1);
    // Outside scene building, AddComponent runs Awake before it returns, so a value assigned
    // afterwards would come too late for it.
    GameObject::Create("Late").AddComponent<Recorder>(journal);
    EXPECT_EQ(journal.calls, std::vector<std::string>{"r.Awake@1"});
    t.Frames(1);
    EXPECT_EQ(journal.calls.at(1), "r.Start@2");
}

// At 0.05 a frame holds two and a half steps, so the remainder has to carry over to the next
// frame; at 0.3 it holds 15, so a lower cap on steps per frame would fail here.
TEST(Lifecycle, FiftyFixedStepsPerSecondOfGameTimeAtAnyFrameRate) {
    // Frame times that divide a second evenly or not at all, shorter and longer than a step.
    for (float frameTime : {1.0f / 144, 1.0f / 60, 1.0f / 30, 0.02f, 0.05f, 0.1f, 0.3f}) {
        SCOPED_TRACE(frameTime);
        Journal journal;
        Recorder* recorder = nullptr;
        TestApp t({{"Main", [&](Scene&) { recorder = &GameObject::Create("Thing").AddComponent<Recorder>(journal); }}},
                  frameTime);
        t.app->LoadFirstScene(0);
        // Six seconds' worth of frames, rounded because the float frame times do not divide 6
        // exactly: 864 frames at 1/144, 20 at 0.3.
        int frames = static_cast<int>(std::lround(6.0 / frameTime));
        t.Frames(frames);
        // Widened to double before multiplying, so the product adds no float rounding of its own.
        double seconds = frames * static_cast<double>(frameTime);
        EXPECT_NEAR(Time::time(), seconds, 1e-3);
        // 50 steps per second: seconds / 0.02 (the step as the float it is), rounded down.
        EXPECT_EQ(recorder->fixedSteps, static_cast<int>(std::floor(seconds / double(Time::fixedDeltaTime()) + 1e-6)));
        // A plain bound that does not lean on the formula above: 6 / 0.02 = 300, with one step of
        // slack for rounding at the last frame.
        EXPECT_NEAR(recorder->fixedSteps, 300, 1);
        EXPECT_EQ(recorder->updates, frames);
    }
}

// The same call has to answer by who is asking: 0.02 inside FixedUpdate and 0.05 inside Update,
// although both run within the same frames.
TEST(Lifecycle, FixedStepsSeeTheStepAsDeltaTime) {
    struct Probe : Component {
        float fixedDelta = 0, frameDelta = 0;
        void FixedUpdate() override { fixedDelta = Time::deltaTime(); }
        void Update() override { frameDelta = Time::deltaTime(); }
    };
    Probe* probe = nullptr;
    TestApp t({{"Main", [&](Scene&) { probe = &GameObject::Create("P").AddComponent<Probe>(); }}}, 0.05f);
    t.app->LoadFirstScene(0);
    t.Frames(3);
    EXPECT_FLOAT_EQ(probe->fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(probe->frameDelta, 0.05f);
}

TEST(Lifecycle, InactiveObjectsAndDisabledComponentsAreNotUpdatedAndWakeWhenActivated) {
    Journal journal;
    Recorder* sleeper = nullptr;
    Recorder* disabled = nullptr;
    TestApp t({{"Main", [&](Scene&) {
                    GameObject& o = GameObject::Create("Sleeper");
                    sleeper = &o.AddComponent<Recorder>(journal, "s");
                    // Switched off before the builder returns, so the pending Awake is held back
                    // until the object is activated.
                    o.SetActive(false);
                    disabled = &GameObject::Create("Off").AddComponent<Recorder>(journal, "d");
                    disabled->enabled = false;
                }}});
    t.app->LoadFirstScene(0);
    t.Frames(2);
    EXPECT_EQ(sleeper->updates, 0);
    EXPECT_EQ(disabled->updates, 0);
    EXPECT_EQ(journal.calls, std::vector<std::string>{"d.Awake@0"});  // awake, never started
    // Activation wakes the component inside this call, with the frame count still at 2; its first
    // Update comes with the next frame.
    sleeper->gameObject().SetActive(true);
    EXPECT_EQ(journal.calls.back(), "s.Awake@2");
    t.Frames(1);
    EXPECT_EQ(sleeper->updates, 1);
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameAndImmediateRemovalAtOnce) {
    Journal journal;
    TestApp t;
    t.app->LoadFirstScene(0);
    GameObject& later = GameObject::Create("Later");
    later.AddComponent<Recorder>(journal);
    // A child without components, there to show that destroying the parent takes its tree along.
    GameObject::Create("Child", &later.transform());
    GameObject& now = GameObject::Create("Now");
    now.AddComponent<Recorder>(journal, "n");
    t.Frames(1);

    GameObject::Destroy(later);
    EXPECT_EQ(GameObject::Find("Later"), &later);  // still there for the rest of the frame
    // OnDestroy runs inside this call, hence frame 1 in the journal, while the object given to
    // Destroy gets its own at the end of frame 2.
    GameObject::DestroyImmediate(now);
    EXPECT_EQ(GameObject::Find("Now"), nullptr);
    EXPECT_EQ(journal.calls.back(), "n.OnDestroy@1");
    t.Frames(1);
    EXPECT_EQ(GameObject::Find("Later"), nullptr);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    EXPECT_EQ(journal.calls.back(), "r.OnDestroy@2");
}

TEST(Lifecycle, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    struct Faulty : Component {
        void Update() override { throw std::runtime_error("bad state"); }
    };
    struct Counter : Component {
        int updates = 0;
        void Update() override { ++updates; }
    };
    Counter* counter = nullptr;
    TestApp t({{"Main", [&](Scene&) {
                    // Created ahead of the counter, so an exception that escaped the loop could
                    // keep the counter from being updated.
                    GameObject::Create("Broken").AddComponent<Faulty>();
                    counter = &GameObject::Create("Fine").AddComponent<Counter>();
                }}});
    t.app->LoadFirstScene(0);
    LogCapture log;
    t.Frames(2);
    EXPECT_EQ(counter->updates, 2);
    // One error per frame: a component that throws is not switched off and is called again on the
    // next frame. The message names the object, not the component.
    EXPECT_EQ(log.Errors(), std::vector<std::string>(2, "Update of 'Broken' failed: bad state"));
}

TEST(Lifecycle, PauseIsToldToEveryComponent) {
    struct Pausable : Component {
        std::vector<bool> seen;
        void OnApplicationPause(bool paused) override { seen.push_back(paused); }
    };
    Pausable* p = nullptr;
    TestApp t({{"Main", [&](Scene&) { p = &GameObject::Create("P").AddComponent<Pausable>(); }}});
    t.app->LoadFirstScene(0);
    t.app->SetPaused(true);
    // Repeats the state already set, so no component is told; only the two changes show up in the
    // list.
    t.app->SetPaused(true);
    t.app->SetPaused(false);
    EXPECT_EQ(p->seen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace platform::testing
