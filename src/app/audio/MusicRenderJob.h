// Makes a score into a looping clip, a piece of work at a time, so the work can run on a
// thread of its own or, where there are no threads, a slice per frame; the result is the same
// samples either way.
#pragma once

#include "app/audio/MusicScore.h"
#include "app/audio/SampleBuffer.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace platform {
class AudioClip;
}

namespace app::audio {

class MusicRenderJob {
public:
    MusicRenderJob(MusicScore score, std::string clipName);
    ~MusicRenderJob();
    MusicRenderJob(const MusicRenderJob&) = delete;
    MusicRenderJob& operator=(const MusicRenderJob&) = delete;

    // Does pieces of the work (a note, a block of the room's echoes, the conversion) until
    // `budget` is spent, at least one; true once the clip is made.
    bool Step(std::chrono::microseconds budget);
    bool done() const { return stage_ == Stage::Done; }
    // The finished clip (none until done).
    std::shared_ptr<platform::AudioClip> clip() const { return clip_; }

private:
    enum class Stage { Notes, WarmRoom, Room, Convert, Done };
    void DoPiece();

    MusicScore score_;
    std::string clipName_;
    SampleBuffer buffer_;
    Stage stage_ = Stage::Notes;
    std::size_t next_ = 0;  // the next note, or the next frame of the room's passes
    std::size_t warmUpLeft_ = 0;
    struct Room;
    std::unique_ptr<Room> room_;
    std::shared_ptr<platform::AudioClip> clip_;
};

}  // namespace app::audio
