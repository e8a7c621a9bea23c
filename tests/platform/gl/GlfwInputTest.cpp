// The window's events reach the frame's input snapshot: pointer in pixels from the bottom
// left, buttons, scroll, keys and typed text. The events are sent to the window through the
// private X server as a window system would deliver them.
#include "FakeX11User.h"
#include "WaitUntil.h"
#include "XvfbServer.h"
#include "platform/gl/GlfwWindow.h"
#include "platform/input/InputState.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace platform {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr const char* kTitle = "input test";

// Polls the window, a frame each time, until `done` holds (or the wait gives up).
bool PollUntil(gl::GlfwWindow& window, InputState& input, const std::function<bool()>& done) {
    return testing::WaitUntil([&] {
        input.BeginFrame();
        window.PollEvents(input);
        return done();
    });
}

class GlfwInput : public ::testing::Test {
protected:
    void SetUp() override {
        if (!server.running()) GTEST_SKIP() << "no X server for a window test: " << server.failure();
        window = std::make_unique<gl::GlfwWindow>(kWidth, kHeight, kTitle);
        user = std::make_unique<testing::FakeX11User>(kTitle);
        ASSERT_TRUE(user->ready()) << "the test window was not found on the X server";
        input.BeginFrame();
    }

    testing::XvfbServer server;
    std::unique_ptr<gl::GlfwWindow> window;
    std::unique_ptr<testing::FakeX11User> user;
    InputState input;
};

TEST_F(GlfwInput, ThePointerCountsPixelsFromTheBottomLeft) {
    user->Move(30, 50);
    ASSERT_TRUE(PollUntil(*window, input, [&] { return input.pointerPosition().x == 30; }));
    EXPECT_EQ(input.pointerPosition().y, kHeight - 50);
}

TEST_F(GlfwInput, ButtonsAndScrollArriveAsPressesAndDeltas) {
    user->Button(1, true);
    ASSERT_TRUE(PollUntil(*window, input, [&] { return input.button(0).pressed; }));
    user->Button(1, false);
    ASSERT_TRUE(PollUntil(*window, input, [&] { return input.button(0).released; }));
    user->Button(3, true);
    ASSERT_TRUE(PollUntil(*window, input, [&] { return input.button(1).pressed; })) << "the right button is 1";
    user->Button(4, true);  // a wheel step up
    ASSERT_TRUE(PollUntil(*window, input, [&] { return input.scrollDelta().y > 0; }));
}

TEST_F(GlfwInput, AClickShorterThanAFrameIsHeldInOneFrameAndReleasedInALaterOne) {
    user->Button(1, true);
    user->Button(1, false);
    ASSERT_TRUE(PollUntil(*window, input, [&] { return input.button(0).pressed; }));
    EXPECT_TRUE(input.button(0).held);
    EXPECT_FALSE(input.button(0).released);
    ASSERT_TRUE(PollUntil(*window, input, [&] { return input.button(0).released; }));
}

TEST_F(GlfwInput, KeysAndTypedText) {
    user->Key("space", true);
    ASSERT_TRUE(PollUntil(*window, input, [&] { return input.key(KeyCode::Space).pressed; }));
    EXPECT_EQ(input.typedText(), " ");
    user->Key("space", false);
    ASSERT_TRUE(PollUntil(*window, input, [&] { return input.key(KeyCode::Space).released; }));
    user->Key("a", true);
    ASSERT_TRUE(PollUntil(*window, input, [&] { return input.key(KeyCode::A).held; }));
    EXPECT_EQ(input.typedText(), "a");
}

}  // namespace
}  // namespace platform
