// Making a looping track: however the work is sliced the samples are the same, and a loop is
// already in its steady state at its start (the notes and echoes that ring over its end are
// heard there), so a track of two identical halves comes out as two identical halves.
#include "platform/audio/AudioClip.h"
#include "sound/synth/MusicRenderJob.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>

namespace sound::synth {
namespace {

MusicScore TwoBars() {
    MusicScore score;
    score.sampleRate = 16000;
    score.loopSeconds = 2;
    score.roomDecaySeconds = 1.5f;
    score.roomWet = 0.5f;
    score.instruments = {Timbre{.partials = {{1, 1.0f, 0.8f}, {2.76, 0.3f, 0.2f}}}};
    // The same phrase in each second, the last note ringing over the loop's end.
    for (double bar : {0.0, 1.0})
        for (double at : {0.1, 0.5, 0.9}) {
            ScoredNote n;
            n.note.startSeconds = bar + at;
            n.note.frequencyHz = 330 + 200 * at;
            n.note.pan = static_cast<float>(at - 0.5);
            score.notes.push_back(n);
        }
    return score;
}

std::shared_ptr<platform::AudioClip> Make(MusicScore score, std::chrono::microseconds slice) {
    MusicRenderJob job(std::move(score), "test");
    while (!job.Step(slice)) {
    }
    EXPECT_TRUE(job.done());
    return job.clip();
}

TEST(MusicRenderJob, TheLoopStartsInTheSteadyStateItsEndLeaves) {
    auto clip = Make(TwoBars(), std::chrono::seconds(10));
    ASSERT_EQ(clip->channels(), 2);
    ASSERT_EQ(clip->frameCount(), 32000u);
    const auto& s = clip->samples();
    const std::size_t half = s.size() / 2;
    int worst = 0;
    for (std::size_t i = 0; i < half; ++i) worst = std::max(worst, std::abs(s[i] - s[i + half]));
    EXPECT_LE(worst, 1) << "the first second differs from the second (no warm-up or no wrap?)";
}

TEST(MusicRenderJob, TheSamplesDoNotDependOnHowTheWorkIsSliced) {
    auto whole = Make(TwoBars(), std::chrono::seconds(10));
    auto pieces = Make(TwoBars(), std::chrono::microseconds(0));  // one piece per step
    EXPECT_EQ(whole->samples(), pieces->samples());
    EXPECT_EQ(whole->sampleRate(), 16000);
}

TEST(MusicRenderJob, RefusesALoopWithoutLength) {
    MusicScore score = TwoBars();
    score.loopSeconds = 0;
    EXPECT_THROW(MusicRenderJob(score, "none"), std::invalid_argument);
}

}  // namespace
}  // namespace sound::synth
