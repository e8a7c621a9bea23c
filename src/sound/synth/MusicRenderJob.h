// Makes a score into a looping clip, a piece of work at a time, so the work can run on a
// thread of its own or, where there are no threads, a slice per frame; the result is the same
// samples either way.
#pragma once

#include "sound/synth/MusicScore.h"
#include "sound/synth/SampleBuffer.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class AudioClip;
}

namespace sound::synth {

class MusicRenderJob {
public:
    // Checks the score; the buffers are made by the first piece of work, on whichever thread
    // does it.
    MusicRenderJob(MusicScore score, std::string clipName);
    ~MusicRenderJob();
    MusicRenderJob(const MusicRenderJob&) = delete;
    MusicRenderJob& operator=(const MusicRenderJob&) = delete;

    // Does pieces of the work (a note, a block of frames) until `budget` is spent, at least
    // one; true once the clip is made.
    bool Step(std::chrono::microseconds budget);
    bool done() const { return stage_ == Stage::Done; }
    // The finished clip (none until done).
    std::shared_ptr<platform::AudioClip> clip() const { return clip_; }

private:
    enum class Stage { Notes, WarmRoom, Room, Peak, Convert, Done };
    void DoPiece();
    void ThroughRoom(std::size_t from, std::size_t to, bool write);

    MusicScore score_;
    std::string clipName_;
    std::size_t frames_;
    std::optional<SampleBuffer> buffer_;
    Stage stage_ = Stage::Notes;
    std::size_t next_ = 0;  // the next note, or the next frame of a pass
    std::size_t warmUpLeft_ = 0;
    struct Room;
    std::unique_ptr<Room> room_;
    float peak_ = 0;
    std::vector<std::int16_t> pcm_;
    std::shared_ptr<platform::AudioClip> clip_;
};

}  // namespace sound::synth
