// Audio sources on the headless device: pause keeps the position, resume continues.
#include "TestApp.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace platform::testing {
namespace {

// A source with a two-second tone on a clock that moves 0.1 seconds a frame, so Frames(5) is half
// a second. The scene is loaded before the object is created, so that the object is made in the
// loaded scene.
struct Audio : ::testing::Test {
    TestApp t{{{"Empty", nullptr}}, 0.1f};
    AudioSource* source = nullptr;
    void SetUp() override {
        t.app->LoadFirstScene(0);
        source = &GameObject::Create("Music").AddComponent<AudioSource>();
        source->clip = AudioClip::Tone("theme", 440, 2.0f);
    }
};

// Five frames bring the clip to 0.5 seconds, five paused frames leave it there, and three more
// after Resume bring it to 0.8.
TEST_F(Audio, PauseKeepsThePositionAndResumeContinuesFromIt) {
    source->Play();
    t.Frames(5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    t.Frames(5);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    source->Resume();
    EXPECT_TRUE(source->isPlaying());
    t.Frames(3);
    EXPECT_NEAR(source->time(), 0.8f, 1e-4f);
    // The device lists each start of a clip. Resume is a second start, at the 0.5 seconds where
    // the pause came.
    ASSERT_EQ(t.parts.audio->played.size(), 2u);
    EXPECT_NEAR(t.parts.audio->played[1].startSeconds, 0.5f, 1e-4f);

    // Unlike Pause, Stop sets the position back to 0, so there is nothing for the next Resume to
    // go on from.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    source->Resume();  // nothing paused: from the start
    EXPECT_NEAR(t.parts.audio->played.back().startSeconds, 0, 1e-6f);
}

TEST_F(Audio, AClipEndsUnlessItLoopsAndOneShotsLeaveTheMainClipAlone) {
    source->Play();
    // 25 frames are 2.5 seconds, past the end of the two-second clip. With loop set the same 25
    // frames wrap round once and leave the position at 0.5.
    t.Frames(25);
    EXPECT_FALSE(source->isPlaying());
    source->loop = true;
    source->Play();
    t.Frames(25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);

    source->PlayOneShot(AudioClip::Tone("click", 880, 0.1f));
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    EXPECT_EQ(t.parts.audio->played.back().clip, "click");
    // The source still has loop set, yet the one-shot must not take it over.
    EXPECT_FALSE(t.parts.audio->played.back().loop);
}

TEST(AudioClip, WavFilesAreReadAndBadOnesNamed) {
    namespace fs = std::filesystem;
    fs::path path = fs::temp_directory_path() / "quillmate-test-tone.wav";
    {
        // The inner block closes the stream, and so writes out its buffer, before the file is
        // loaded.
        std::ofstream out(path, std::ios::binary);
        // Both helpers write the bytes in the machine's own order. WAV is little-endian, so the
        // test file is right only on a little-endian machine.
        auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        // The size of all that follows this field: 36 bytes of header and 8 bytes of samples.
        u32(36 + 8);
        out.write("WAVEfmt ", 8);
        // A 16-byte format block: PCM, one channel, 8000 samples a second, 16000 bytes a second, 2
        // bytes a sample, 16 bits.
        u32(16);
        u16(1);
        u16(1);
        u32(8000);
        u32(16000);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(8);
        // The cast keeps the bits, so -1000 is written as 64536 and must be read back as -1000.
        for (std::int16_t s : {0, 1000, -1000, 32767}) u16(static_cast<std::uint16_t>(s));
    }
    auto clip = AudioClip::LoadWav(path.string());
    EXPECT_EQ(clip->name(), "quillmate-test-tone");
    EXPECT_EQ(clip->sampleRate(), 8000);
    EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{0, 1000, -1000, 32767}));
    EXPECT_FLOAT_EQ(clip->length(), 4.0f / 8000);

    // The temporary stream closes at the end of the statement, so the file is complete when
    // LoadWav opens it. It has the RIFF and WAVE marks but no format or sample block.
    std::ofstream(path, std::ios::binary) << "RIFF....WAVEjunk";
    EXPECT_THROW(AudioClip::LoadWav(path.string()), std::runtime_error);
    fs::remove(path);
    EXPECT_THROW(AudioClip::LoadWav(path.string()), std::runtime_error);
}

}  // namespace
}  // namespace platform::testing
