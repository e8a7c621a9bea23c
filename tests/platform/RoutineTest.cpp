// Routines resume at the right point of the right frame, and die with their component.
#include "TestApp.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/object/GameObject.h"
#include "platform/object/detail/World.h"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

// Records where in the frame things happen: "U3" is Update of frame 3, "name3" a routine
// step in frame 3.
struct Trace : Component {
    std::vector<std::string> events;
    // Tests that compare only the routine's own marks turn this off.
    bool logUpdates = true;
    void Mark(const std::string& what) { events.push_back(what + std::to_string(Time::frameCount())); }
    void Update() override {
        if (logUpdates) Mark("U");
    }
    void LateUpdate() override {
        if (logUpdates) Mark("L");
    }

    Routine Frames() {
        Mark("a");
        co_await NextFrame{};
        Mark("b");
        co_await NextFrame{};
        Mark("c");
    }
    Routine EndsOfFrames() {
        Mark("e");
        co_await EndOfFrame{};
        Mark("f");
        co_await EndOfFrame{};
        Mark("g");
    }
    // s is taken by value: the coroutine keeps its own copy, which outlasts the call that started
    // it.
    Routine Seconds(float s) {
        Mark("w");
        co_await WaitForSeconds{s};
        Mark("x");
    }
};

struct Routines : ::testing::Test {
    TestApp t;
    Trace* trace = nullptr;
    void SetUp() override {
        t.app->LoadFirstScene(0);
        trace = &GameObject::Create("Tracer").AddComponent<Trace>();
        t.Frames(1);  // frame 1: Start
        // Drops U1 and L1, so tests begin with an empty trace and the frame count at 1.
        trace->events.clear();
    }
};

TEST_F(Routines, NextFrameResumesAfterTheNextFramesUpdateAndBeforeItsLateUpdate) {
    // The body runs up to its first co_await inside StartRoutine, which is why a1 comes before the
    // marks of frame 2.
    trace->StartRoutine(trace->Frames());  // between frames 1 and 2
    t.Frames(3);
    EXPECT_EQ(trace->events, (std::vector<std::string>{"a1", "U2", "b2", "L2", "U3", "c3", "L3", "U4", "L4"}));
}

TEST_F(Routines, EndOfFrameResumesAfterTheFrameWasDrawnAndThenOncePerFrame) {
    trace->logUpdates = false;
    trace->StartRoutine(trace->EndsOfFrames());
    t.Frames(1);
    // One frame was drawn in SetUp and one here.
    ASSERT_EQ(t.parts.renderer->framesRendered, 2);
    EXPECT_EQ(trace->events, (std::vector<std::string>{"e1", "f2"}));
    t.Frames(1);
    EXPECT_EQ(trace->events.back(), "g3");
}

TEST_F(Routines, WaitForSecondsResumesOnTheFirstFrameThatReachesTheTime) {
    trace->logUpdates = false;
    // Frames of 0.02 s. 0.1 s is five frames on; 0 s still waits for the next frame.
    struct Case {
        float seconds;
        long framesLater;  // the frame it resumes in, counted from the frame it was started after
    };
    // After one frame 0.02 s have passed and after two 0.04 s, so a wait of 0.03 s ends in the
    // second.
    for (const Case& c : {Case{0.1f, 5}, Case{0.0f, 1}, Case{0.03f, 2}}) {
        SCOPED_TRACE(c.seconds);
        trace->events.clear();
        long start = Time::frameCount();
        trace->StartRoutine(trace->Seconds(c.seconds));
        // Ends the loop after at most 99 frames if the routine never resumes; the size check below
        // then fails.
        int guard = 0;
        while (trace->events.size() < 2 && ++guard < 100) t.Frames(1);
        ASSERT_EQ(trace->events.size(), 2u);
        // Dropping the mark's letter leaves the frame number: started after frame 1, the 0.1 s
        // case records "x6", and 6 is 1 + 5.
        EXPECT_EQ(trace->events[1].substr(1), std::to_string(start + c.framesLater));
    }
}

TEST_F(Routines, StoppedRoutinesAreNotResumedAndRoutinesMayStopThemselves) {
    RoutineHandle frames = trace->StartRoutine(trace->Frames());
    // a1 is already in the trace by now; b2 would come in the next frame.
    trace->StopRoutine(frames);

    struct Quitter : Component {
        int steps = 0;
        Routine Run() {
            for (;;) {
                ++steps;
                // The call comes from inside the running routine, so the body still goes on to the
                // co_await below before it stops for good.
                if (steps == 3) StopAllRoutines();  // itself included: it never comes back
                co_await NextFrame{};
            }
        }
    };
    auto& quitter = GameObject::Create("Quitter").AddComponent<Quitter>();
    quitter.StartRoutine(quitter.Run());
    // The first step ran in StartRoutine, so the third comes in the second of these frames;
    // unstopped, five frames would make six steps.
    t.Frames(5);
    EXPECT_EQ(quitter.steps, 3);
    EXPECT_EQ(std::count(trace->events.begin(), trace->events.end(), "b2"), 0);
    EXPECT_EQ(t.app->world().routines().count(), 0u);
}

TEST_F(Routines, RoutinesDieWithTheirComponentAndWithTheirObjectsDeactivation) {
    // Counts its own destruction. Run never leaves its loop, so the Guarded in it goes only when
    // the suspended coroutine itself is destroyed.
    struct Guarded {
        int* destroyed;
        ~Guarded() { ++*destroyed; }
    };
    struct Looper : Component {
        int steps = 0;
        int destroyedLocals = 0;
        Routine Run() {
            Guarded g{&destroyedLocals};
            for (;;) {
                ++steps;
                co_await NextFrame{};
            }
        }
    };
    auto& a = GameObject::Create("A").AddComponent<Looper>();
    auto& b = GameObject::Create("B").AddComponent<Looper>();
    a.StartRoutine(a.Run());
    b.StartRoutine(b.Run());
    t.Frames(2);
    EXPECT_EQ(a.steps, 3);
    GameObject::DestroyImmediate(a.gameObject());
    b.gameObject().SetActive(false);
    EXPECT_EQ(a.destroyedLocals, 1);  // the routine's locals went with it
    EXPECT_EQ(b.destroyedLocals, 1);
    t.Frames(2);
    // b was at 3 steps when it was deactivated, one from the start and two from the frames, and
    // two more frames have added none.
    EXPECT_EQ(b.steps, 3);

    LogCapture log;
    EXPECT_FALSE(b.StartRoutine(b.Run()));  // refused while the object is inactive
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(Routines, AFailingRoutineIsLoggedAndRemoved) {
    struct Failing : Component {
        Routine Run() {
            co_await NextFrame{};
            throw std::runtime_error("lost the board");
        }
    };
    auto& f = GameObject::Create("F").AddComponent<Failing>();
    LogCapture log;
    f.StartRoutine(f.Run());
    // The first frame resumes the routine into its throw; the second would show it being resumed
    // or logged again.
    t.Frames(2);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"routine of 'F' failed: lost the board"});
    EXPECT_EQ(t.app->world().routines().count(), 0u);
}

}  // namespace
}  // namespace platform::testing
