// The page's events as frames see them: taps split over frames, the first finger as the
// pointer, further fingers as touches only.
#include "platform/web/BrowserInputQueue.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform::web {
namespace {

// One frame as game code would read it: the primary button's edges and every touch's phase.
std::string Seen(const InputState& input) {
    // The text is three places for the primary button, then one entry per touch: "DH- 0:began" is
    // a button pressed and held in this frame, with touch 0 just begun.
    std::string s;
    const ButtonState& primary = input.button(0);
    s += primary.pressed ? "D" : "-";
    s += primary.held ? "H" : "-";
    s += primary.released ? "U" : "-";
    for (const Touch& t : input.touches()) {
        // Indexed by the numeric value of the touch's phase, so the names must stay in the enum's
        // order and cover its values.
        static const char* kPhases[] = {"began", "moved", "still", "ended", "canceled"};
        s += ' ';
        s += std::to_string(t.fingerId);
        s += ':';
        s += kPhases[static_cast<int>(t.phase)];
    }
    return s;
}

// Input and queue live through the whole test, so events queued between calls to Run reach the
// next frame, and seen gathers one entry per frame over all calls.
struct Frames {
    InputState input;
    BrowserInputQueue queue;
    std::vector<std::string> seen;
    void Run(int count) {
        for (int i = 0; i < count; ++i) {
            input.BeginFrame();
            queue.Deliver(input);
            seen.push_back(Seen(input));
        }
    }
};

TEST(BrowserInputQueue, ATapBetweenTwoFramesIsPressedInOneAndReleasedInTheNext) {
    Frames f;
    // The page's finger 7 shows up as touch 0. Both events are queued before any frame, yet the
    // end is held back to the second, so the press is not lost; the third shows nothing left over.
    f.queue.TouchStart(7, {100, 200});
    f.queue.TouchEnd(7, {102, 201}, false);
    f.Run(3);
    EXPECT_EQ(f.seen, (std::vector<std::string>{"DH- 0:began", "--U 0:ended", "---"}));
    EXPECT_EQ(f.input.pointerPosition(), Vector2(102, 201));
}

TEST(BrowserInputQueue, TheFirstFingerIsThePointerAndASecondIsOnlyATouch) {
    Frames f;
    f.queue.TouchStart(1, {10, 10});
    f.queue.TouchStart(2, {50, 50});
    f.Run(1);
    f.queue.TouchMove(2, {80, 90});
    f.Run(1);
    EXPECT_EQ(f.input.pointerPosition(), Vector2(10, 10)) << "the second finger moved the pointer";
    // Touch 1 is the page's finger 2: touches are numbered from 0 as they land.
    EXPECT_EQ(f.input.FindTouch(1)->position, Vector2(80, 90));
    // A move and an end may share a frame, unlike a start and an end.
    f.queue.TouchMove(1, {20, 30});
    f.queue.TouchEnd(1, {20, 30}, false);
    f.Run(1);
    EXPECT_EQ(f.input.pointerPosition(), Vector2(20, 30));
    // A finger that lands while another is down does not take the pointer over.
    f.queue.TouchStart(3, {5, 5});
    // The new finger takes the freed number 0 but leaves the button at "---", so touch 0 is not
    // necessarily the pointer.
    f.Run(1);
    EXPECT_EQ(f.seen, (std::vector<std::string>{"DH- 0:began 1:began", "-H- 0:still 1:moved", "--U 0:ended 1:still",
                                                "--- 0:began 1:still"}));
}

TEST(BrowserInputQueue, ACanceledTouchReleasesThePointerAndSaysSo) {
    Frames f;
    f.queue.TouchStart(4, {10, 10});
    f.Run(1);
    f.queue.TouchEnd(4, {10, 10}, true);
    f.Run(1);
    EXPECT_EQ(f.seen, (std::vector<std::string>{"DH- 0:began", "--U 0:canceled"}));
}

TEST(BrowserInputQueue, AClickAndAKeyStrokeBetweenTwoFramesAreSplitToo) {
    Frames f;
    f.queue.MouseDown(0, {30, 40});
    f.queue.MouseUp(0, {30, 40});
    f.queue.KeyDown(KeyCode::Space);
    f.queue.KeyUp(KeyCode::Space);
    f.queue.Text("a");
    std::vector<std::string> keys;
    // One frame at a time, because key edges and typed text must be read before the next frame.
    // The first brings the mouse press, the second its release and the key press, the third the
    // key release and the "a".
    for (int i = 0; i < 3; ++i) {
        f.Run(1);
        const ButtonState& space = f.input.key(KeyCode::Space);
        std::string key = space.pressed ? "D" : "-";
        key += space.released ? "U" : "-";
        key += f.input.typedText();
        keys.push_back(key);
    }
    EXPECT_EQ(f.seen, (std::vector<std::string>{"DH-", "--U", "---"}));
    // The key waits behind the click's release: events keep their order.
    EXPECT_EQ(keys, (std::vector<std::string>{"--", "D-", "-Ua"}));
    EXPECT_TRUE(f.queue.empty());
}

TEST(BrowserInputQueue, EventsForFingersItNeverSawStartAreIgnored) {
    Frames f;
    f.queue.TouchMove(9, {1, 1});
    f.queue.TouchEnd(9, {1, 1}, false);
    f.Run(1);
    EXPECT_EQ(f.seen, (std::vector<std::string>{"---"}));
}

}  // namespace
}  // namespace platform::web
