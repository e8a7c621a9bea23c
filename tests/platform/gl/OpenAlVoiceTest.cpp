// OpenAL voices on OpenAL Soft's null output (it mixes in real time without a sound card):
// playing, pausing in place, starting part-way, looping and stopping.
#include "WaitUntil.h"
#include "platform/audio/AudioClip.h"
#include "platform/gl/OpenAlDevice.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace platform {
namespace {

using testing::WaitUntil;

class OpenAlVoice : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 1);
        device = gl::OpenAlDevice::Open();
        if (!device) GTEST_SKIP() << "OpenAL could not open its null output device";
        voice = device->CreateVoice();
    }

    std::shared_ptr<AudioClip> tone = AudioClip::Tone("tone", 440, 2.0f);
    std::unique_ptr<gl::OpenAlDevice> device;
    std::unique_ptr<AudioVoice> voice;
};

TEST_F(OpenAlVoice, PauseKeepsThePositionAndPlayCanStartPartWay) {
    voice->Play(*tone, 0, false, 1);
    EXPECT_TRUE(voice->IsPlaying());
    ASSERT_TRUE(WaitUntil([&] { return voice->PositionSeconds() > 0.05f; }));

    voice->Pause();
    EXPECT_FALSE(voice->IsPlaying());
    const float paused = voice->PositionSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(voice->PositionSeconds(), paused);

    voice->Play(*tone, 1.5f, false, 0.5f);
    EXPECT_GE(voice->PositionSeconds(), 1.5f);
    voice->Stop();
    EXPECT_FALSE(voice->IsPlaying());
}

TEST_F(OpenAlVoice, AClipEndsUnlessItLoops) {
    auto blip = AudioClip::Tone("blip", 880, 0.05f);
    voice->Play(*blip, 0, false, 1);
    EXPECT_TRUE(WaitUntil([&] { return !voice->IsPlaying(); })) << "a short clip stops by itself";
    voice->Play(*blip, 0, true, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_TRUE(voice->IsPlaying()) << "a looping clip goes on past its end";
}

// Clips may come and go: a voice keeps its own copy of what it plays.
TEST_F(OpenAlVoice, PlaysOnAfterItsClipIsGone) {
    auto shortLived = AudioClip::Tone("short-lived", 330, 1.0f);
    voice->Play(*shortLived, 0, false, 1);
    shortLived.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(voice->IsPlaying());
}

}  // namespace
}  // namespace platform
