// The music maker's hand-over from its thread: the track the main thread receives is the one
// the job made, and a maker dropped in the middle of its work stops and joins cleanly (run
// under ThreadSanitizer too).
#include "platform/audio/AudioClip.h"
#include "sound/synth/MusicMaker.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace sound::synth {
namespace {

MusicScore Phrase(double seconds) {
    MusicScore score;
    score.sampleRate = 8000;
    score.loopSeconds = seconds;
    score.instruments = {Timbre{.partials = {{1, 1.0f, 0.4f}, {3, 0.2f, 0.1f}}}};
    for (double at = 0; at < seconds; at += 0.25) {
        ScoredNote n;
        n.note.startSeconds = at;
        n.note.frequencyHz = 440 + 100 * at;
        score.notes.push_back(n);
    }
    return score;
}

// Polled as the music player polls it, once a frame, on a thread of its own or (as in a build
// without threads) doing a slice of the work at each poll: the same track, handed over once.
TEST(MusicMaker, HandsTheMadeTrackToTheMainThreadOnce) {
    MusicRenderJob job(Phrase(3), "phrase");
    while (!job.Step(std::chrono::seconds(10))) {
    }
    for (bool threaded : {true, false}) {
        MusicMaker maker(Phrase(3), "phrase", threaded);
        std::shared_ptr<platform::AudioClip> track;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!track && std::chrono::steady_clock::now() < limit) {
            track = maker.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(track) << "threaded " << threaded;
        EXPECT_EQ(track->name(), "phrase");
        EXPECT_EQ(maker.Poll(), track);
        EXPECT_EQ(job.clip()->samples(), track->samples()) << "threaded " << threaded;
    }
}

TEST(MusicMaker, DroppedWhileWorkingItStopsAndJoins) {
    for (int i = 0; i < 3; ++i) {
        MusicMaker maker(Phrase(120), "long");
        maker.Start();
        EXPECT_FALSE(maker.Poll());
    }
}

}  // namespace
}  // namespace sound::synth
