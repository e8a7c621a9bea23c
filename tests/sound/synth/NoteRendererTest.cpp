// One note into a buffer: where it goes (wrapping round a loop, panned), how it starts and
// ends (no click, the damper), and what it leaves out (partials that would alias).
#include "sound/synth/NoteRenderer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace sound::synth {
namespace {

Timbre Sine(float decaySeconds = 0.3f, float attackSeconds = 0.004f) {
    Timbre t;
    t.attackSeconds = attackSeconds;
    t.partials = {{1, 1.0f, decaySeconds}};
    return t;
}

Timbre Rich() {
    Timbre t = Sine(0.1f);
    t.partials.push_back({2.0, 0.5f, 0.08f});
    t.partials.push_back({3.7, 0.25f, 0.05f});
    t.tremoloHz = 5;
    t.tremoloDepth = 0.3f;
    return t;
}

Note At(double seconds, double hz = 440, float pan = 0, double duration = 1e9) {
    Note n;
    n.startSeconds = seconds;
    n.frequencyHz = hz;
    n.pan = pan;
    n.durationSeconds = duration;
    return n;
}

double Energy(const SampleBuffer& b, std::size_t from, std::size_t to, int channel) {
    double e = 0;
    for (std::size_t f = from; f < to; ++f) e += static_cast<double>(b.at(f, channel)) * b.at(f, channel);
    return e;
}

struct WrapCase {
    std::string name;
    int channels;
    double startSeconds;  // in a loop of 0.5 s
    float pan;
};

void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

// What rings past the end of a looping buffer lands at its start, exactly as the same note in
// a long buffer folded onto one loop length.
TEST_P(Wrapping, IsTheLongNoteFoldedOntoTheLoop) {
    const WrapCase& c = GetParam();
    constexpr int rate = 8000;
    constexpr std::size_t loop = rate / 2;
    SampleBuffer wrapped(rate, c.channels, loop, true);
    SampleBuffer longer(rate, c.channels, loop * 4, false);  // 80 dB down in under a second
    RenderNote(wrapped, Rich(), At(c.startSeconds, 440, c.pan));
    RenderNote(longer, Rich(), At(c.startSeconds, 440, c.pan));
    ASSERT_LT(Energy(longer, loop * 3, loop * 4, 0), 1e-9) << "the long buffer holds the whole note";
    for (std::size_t f = 0; f < loop; ++f)
        for (int ch = 0; ch < c.channels; ++ch) {
            const float folded = longer.at(f, ch) + longer.at(f + loop, ch) + longer.at(f + 2 * loop, ch);
            ASSERT_NEAR(wrapped.at(f, ch), folded, 1e-5f) << "frame " << f << ", channel " << ch;
        }
}

INSTANTIATE_TEST_SUITE_P(NoteRenderer, Wrapping,
                         ::testing::Values(WrapCase{"MonoNearTheEnd", 1, 0.45, 0},
                                           WrapCase{"StereoPannedLeft", 2, 0.4, -0.7f},
                                           WrapCase{"StereoAtTheStart", 2, 0.0, 0.3f}),
                         [](const auto& info) { return info.param.name; });

TEST(NoteRenderer, StartsFromSilenceWithoutAClickAndEndsInIt) {
    constexpr int rate = 44100;
    SampleBuffer out(rate, 1, rate, false);
    RenderNote(out, Sine(0.05f, 0.004f), At(0.1));
    const auto start = static_cast<std::size_t>(0.1 * rate);
    EXPECT_EQ(out.at(start - 1, 0), 0.0f);
    EXPECT_EQ(out.at(start, 0), 0.0f);
    // Rising over the onset: the first tenth of a millisecond stays far under the peak.
    float early = 0;
    for (std::size_t f = start; f < start + 4; ++f) early = std::max(early, std::fabs(out.at(f, 0)));
    EXPECT_LT(early, 0.02f * out.Peak());
    // 80 dB down: gone before the buffer ends, nothing written after.
    EXPECT_LT(Energy(out, rate - 100, rate, 0), 1e-12);
}

TEST(NoteRenderer, TheDamperEndsANoteThatWouldRingOn) {
    constexpr int rate = 8000;
    Timbre t = Sine(2.0f);
    t.releaseSeconds = 0.02f;
    SampleBuffer ringing(rate, 1, rate, false), damped(rate, 1, rate, false);
    RenderNote(ringing, t, At(0));
    RenderNote(damped, t, At(0, 440, 0, 0.1));
    const auto late = static_cast<std::size_t>(0.5 * rate);
    EXPECT_GT(Energy(ringing, late, rate, 0), 10.0);
    EXPECT_LT(Energy(damped, late, rate, 0), 1e-9);
    for (std::size_t f = 0; f < static_cast<std::size_t>(0.1 * rate); ++f)
        ASSERT_EQ(damped.at(f, 0), ringing.at(f, 0)) << "the damper acts from the note's end on, frame " << f;
}

TEST(NoteRenderer, PlaysAtItsPitchAndLeavesOutPartialsThatWouldAlias) {
    constexpr int rate = 44100;
    SampleBuffer out(rate, 1, rate, false);
    Timbre t = Sine(5.0f);
    t.partials.push_back({60.0, 1.0f, 5.0f});  // 26.4 kHz: above what the rate holds
    RenderNote(out, t, At(0, 440));
    int crossings = 0;
    for (std::size_t f = 1; f < out.frames(); ++f)
        if ((out.at(f - 1, 0) < 0) != (out.at(f, 0) < 0)) ++crossings;
    EXPECT_NEAR(crossings, 880, 2);  // two per period: only the 440 Hz partial sounds
}

TEST(NoteRenderer, PanKeepsThePowerAndHardLeftIsLeftOnly) {
    constexpr int rate = 8000;
    for (float pan : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
        SampleBuffer out(rate, 2, rate, false);
        RenderNote(out, Sine(), At(0, 440, pan));
        SampleBuffer mono(rate, 1, rate, false);
        RenderNote(mono, Sine(), At(0, 440));
        const double left = Energy(out, 0, rate, 0), right = Energy(out, 0, rate, 1);
        EXPECT_NEAR(left + right, Energy(mono, 0, rate, 0), 1e-3 * Energy(mono, 0, rate, 0)) << "pan " << pan;
        if (pan == -1.0f) {
            EXPECT_LT(right, 1e-9 * left);
        } else if (pan == 0.0f) {
            EXPECT_NEAR(left, right, 1e-6 * left);
        } else if (pan > 0) {
            EXPECT_GT(right, left);
        }
    }
}

}  // namespace
}  // namespace sound::synth
