// The effects, judged as a listener would, by measurement: each as long as its moment,
// soft and never clipping, starting and ending in silence, bright or dark as it should be,
// chimes in tune; and the same samples every time.
#include "platform/audio/AudioClip.h"
#include "sound/synth/ClipAnalysis.h"
#include "sound/synth/SoundEffects.h"
#include "sound/synth/SoundLibrary.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace sound::synth {
namespace {

// One row of bounds for a measured clip, both ends inclusive. Levels are in dB below full scale,
// so the minimum is the more negative number. The rows are filled by position, so reordering these
// fields would silently change what each number means.
struct Expected {
    SoundEffect effect;
    double minSeconds, maxSeconds;
    double minRmsDbfs, maxRmsDbfs;
    double minCentroidHz, maxCentroidHz;
    double attackWithinSeconds;  // where its loudest moment must be
};

// Each row becomes its own run of both parameterised tests below; an effect without a row is not
// measured by them.
const Expected kExpected[] = {
    {SoundEffect::PieceMove, 0.08, 0.3, -30, -14, 300, 1500, 0.03},
    {SoundEffect::Capture, 0.15, 0.45, -30, -12, 200, 1000, 0.06},
    {SoundEffect::Checkmate, 0.8, 2.5, -30, -12, 400, 1500, 0.4},
    {SoundEffect::Win, 1.0, 3.0, -30, -12, 500, 2000, 0.6},
    {SoundEffect::WrongSquare, 0.1, 0.5, -32, -16, 100, 600, 0.2},
    {SoundEffect::ButtonClick, 0.02, 0.1, -36, -18, 1000, 5000, 0.01},
    {SoundEffect::LowTime, 0.3, 1.0, -36, -18, 800, 3000, 0.05},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Expected; failures then show the effect's name.
void PrintTo(const Expected& e, std::ostream* out) { *out << NameOf(e.effect); }

class EachEffect : public ::testing::TestWithParam<Expected> {};

TEST_P(EachEffect, IsShortSoftAndShapedForItsMoment) {
    const Expected& e = GetParam();
    auto clip = MakeSoundEffect(e.effect);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), NameOf(e.effect));
    EXPECT_EQ(clip->channels(), 1);
    const ClipLevels levels = MeasureClip(*clip);
    EXPECT_GE(levels.seconds, e.minSeconds);
    EXPECT_LE(levels.seconds, e.maxSeconds);
    // The two peak limits are about 0.89 and 0.1 of full scale.
    EXPECT_LT(levels.peakDbfs, -1.0) << "clips";
    EXPECT_GT(levels.peakDbfs, -20.0) << "too faint to hear over the music";
    EXPECT_GE(levels.rmsDbfs, e.minRmsDbfs);
    EXPECT_LE(levels.rmsDbfs, e.maxRmsDbfs);
    EXPECT_GE(levels.centroidHz, e.minCentroidHz);
    EXPECT_LE(levels.centroidHz, e.maxCentroidHz);
    EXPECT_LT(std::fabs(levels.offset), 1e-3) << "a DC offset";

    const auto& s = clip->samples();
    EXPECT_LT(std::abs(s.front()), 300) << "starts with a jump";
    const std::vector<double> envelope = LoudnessEnvelope(*clip, 0.002);
    EXPECT_LT(envelope.back(), -60) << "ends before it has died away";
    // The index of the first loudest window times the 2 ms window length gives its start. For
    // PieceMove, window 14 gives 0.028 s and passes, while window 16 gives 0.032 s and fails the
    // 0.03 s limit.
    const auto loudest = std::max_element(envelope.begin(), envelope.end()) - envelope.begin();
    EXPECT_LE(static_cast<double>(loudest) * 0.002, e.attackWithinSeconds) << "its loudest moment comes late";
}

TEST_P(EachEffect, IsTheSameEveryTimeAndKeptByTheLibrary) {
    const Expected& e = GetParam();
    EXPECT_EQ(MakeSoundEffect(e.effect)->samples(), MakeSoundEffect(e.effect)->samples());
    auto kept = SoundLibrary::Effect(e.effect);
    // Compares the handles, not the samples: a second request must return the very same clip.
    EXPECT_EQ(kept, SoundLibrary::Effect(e.effect));
    EXPECT_EQ(kept->samples(), MakeSoundEffect(e.effect)->samples());
}

INSTANTIATE_TEST_SUITE_P(SoundEffects, EachEffect, ::testing::ValuesIn(kExpected), [](const auto& info) {
    // GoogleTest accepts only letters, digits and underscores in these names, so hyphens are
    // dropped; the results must still differ from one another.
    std::string name = NameOf(info.param.effect);
    name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
    return name;
});

TEST(SoundEffects, KnocksAreDarkerThanTheClickAndTheCaptureHeavierThanAMove) {
    std::map<SoundEffect, double> centroid;
    // Filled for the whole list first, because operator[] on a missing effect would insert 0 and
    // distort the comparisons.
    for (SoundEffect e : kSoundEffects) centroid[e] = MeasureClip(*MakeSoundEffect(e)).centroidHz;
    // The ranges in the table overlap, so they alone would not fix this order.
    EXPECT_LT(centroid[SoundEffect::Capture], centroid[SoundEffect::PieceMove]);
    EXPECT_LT(centroid[SoundEffect::PieceMove], centroid[SoundEffect::ButtonClick]);
    EXPECT_LT(centroid[SoundEffect::WrongSquare], centroid[SoundEffect::PieceMove]);
}

// The chimes are tuned notes of C major: a wrong sample rate or tuning moves their power off
// these pitch classes.
TEST(SoundEffects, TheChimesAreInTune) {
    struct Chime {
        SoundEffect effect;
        std::vector<int> classes;  // 0 = C, 4 = E, 7 = G, 11 = B
        // Least sum of the profile over the listed classes: for Checkmate, 0.5 on C and 0.3 on E
        // give 0.8, which passes 0.75.
        double share;
    };
    for (const Chime& c : {Chime{SoundEffect::Checkmate, {0, 4}, 0.75}, Chime{SoundEffect::Win, {0, 4, 7}, 0.8},
                           Chime{SoundEffect::LowTime, {0}, 0.7}}) {
        const auto profile = PitchClassProfile(*MakeSoundEffect(c.effect));
        double share = 0;
        for (int pc : c.classes) share += profile[static_cast<std::size_t>(pc)];
        EXPECT_GE(share, c.share) << NameOf(c.effect);
    }
}

}  // namespace
}  // namespace sound::synth
