// The game's music track, as the run makes it: long enough, quiet, looping without a click or
// a gap, in its key, and the same samples however it is made.
#include "platform/audio/AudioClip.h"
#include "sound/synth/ClipAnalysis.h"
#include "sound/synth/MusicMaker.h"
#include "sound/synth/MusicRenderJob.h"
#include "sound/synth/MusicScore.h"
#include "sound/synth/SoundLibrary.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>

namespace sound::synth {
namespace {

// The run's track, waited for (the limit only keeps a broken maker from hanging the test).
std::shared_ptr<platform::AudioClip> Track() {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (std::chrono::steady_clock::now() < limit) {
        if (auto track = SoundLibrary::Music().Poll()) return track;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return nullptr;
}

TEST(MusicTrack, IsAQuietStereoLoopOfOverAMinute) {
    auto track = Track();
    ASSERT_TRUE(track);
    EXPECT_EQ(track->name(), SoundLibrary::kMusicName);
    EXPECT_EQ(track->channels(), 2);
    const ClipLevels levels = MeasureClip(*track);
    EXPECT_GE(levels.seconds, 60.0);
    EXPECT_LT(levels.peakDbfs, -1.0);
    EXPECT_LT(levels.peakDbfs, -9.0) << "the music sits under the effects";
    EXPECT_GE(levels.rmsDbfs, -34.0);
    EXPECT_LE(levels.rmsDbfs, -20.0);
    EXPECT_GE(levels.centroidHz, 150.0);
    EXPECT_LE(levels.centroidHz, 1200.0);
    EXPECT_LT(std::fabs(levels.offset), 1e-3);
}

TEST(MusicTrack, TheEndFlowsIntoTheStartWithoutAClickOrAGap) {
    auto track = Track();
    ASSERT_TRUE(track);
    const SeamBend bend = MeasureLoopSeam(*track);
    EXPECT_LT(bend.seam, 0.5 * bend.largestInside) << "the waveform bends at the seam as nowhere inside";

    // Loudness in quarter seconds: never a silent gap, and the step from the last window to the
    // first no bigger than the biggest step between neighbours inside the track.
    const std::vector<double> envelope = LoudnessEnvelope(*track, 0.25);
    ASSERT_GT(envelope.size(), 200u);
    EXPECT_GT(*std::min_element(envelope.begin(), envelope.end()), -50.0);
    double inside = 0;
    for (std::size_t i = 1; i < envelope.size(); ++i)
        inside = std::max(inside, std::fabs(envelope[i] - envelope[i - 1]));
    EXPECT_LE(std::fabs(envelope.front() - envelope.back()), inside);
}

// F major has F G A Bb C D E: what sounds at all falls on them, and most on the tonic chord.
TEST(MusicTrack, IsInItsKey) {
    auto track = Track();
    ASSERT_TRUE(track);
    const auto profile = PitchClassProfile(*track);
    double diatonic = 0;
    for (int pc : {5, 7, 9, 10, 0, 2, 4}) diatonic += profile[static_cast<std::size_t>(pc)];
    EXPECT_GE(diatonic, 0.9);
    EXPECT_GE(profile[5] + profile[9] + profile[0], 0.4);  // F A C
}

TEST(MusicTrack, IsTheSameWhetherMadeOnAThreadOrAFewMillisecondsAtATime) {
    auto track = Track();
    ASSERT_TRUE(track);
    MusicRenderJob job(ThemeScore(), SoundLibrary::kMusicName);
    while (!job.Step(std::chrono::milliseconds(3))) {
    }
    EXPECT_EQ(job.clip()->samples(), track->samples());
    EXPECT_EQ(job.clip()->sampleRate(), track->sampleRate());
}

}  // namespace
}  // namespace sound::synth
