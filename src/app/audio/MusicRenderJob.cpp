// The stages: every note into a wrapping buffer (what rings past the end comes round to the
// start); the room's echoes and the master filters, first run over the last seconds of the loop
// without writing anything so they are already ringing as the loop's end leaves them, then
// over the whole loop; the conversion to PCM at the score's peak. So the end of the track
// flows into its start exactly as one bar flows into the next.
#include "app/audio/MusicRenderJob.h"

#include "app/audio/NoteRenderer.h"
#include "app/audio/OnePoleFilter.h"
#include "app/audio/Reverb.h"

#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace app::audio {
namespace {

constexpr std::size_t kBlockFrames = 16384;
constexpr double kWarmUpSeconds = 8;       // the room's echoes are 100 dB down long before
constexpr float kTopCornerHz = 7500;       // the master's gentle roll-off: soft, never shrill
constexpr float kOffsetCornerHz = 20;

std::size_t LoopFrames(const MusicScore& score) {
    if (score.loopSeconds <= 0) throw std::invalid_argument("music score: the loop has no length");
    return static_cast<std::size_t>(std::llround(score.loopSeconds * score.sampleRate));
}

}  // namespace

// The chain every frame of the mix passes through, with its state kept from frame to frame.
struct MusicRenderJob::Room {
    Reverb reverb;
    float wet;
    OnePoleFilter topLeft, topRight, offsetLeft, offsetRight;

    explicit Room(const MusicScore& score)
        : reverb(score.sampleRate, score.roomDecaySeconds, 0.45f), wet(score.roomWet),
          topLeft(kTopCornerHz, score.sampleRate), topRight(kTopCornerHz, score.sampleRate),
          offsetLeft(kOffsetCornerHz, score.sampleRate), offsetRight(kOffsetCornerHz, score.sampleRate) {}

    void Process(float& left, float& right) {
        float echoLeft = 0, echoRight = 0;
        reverb.Process(0.5f * (left + right), echoLeft, echoRight);
        left = offsetLeft.HighPass(topLeft.LowPass(left + wet * echoLeft));
        right = offsetRight.HighPass(topRight.LowPass(right + wet * echoRight));
    }
};

MusicRenderJob::MusicRenderJob(MusicScore score, std::string clipName)
    : score_(std::move(score)), clipName_(std::move(clipName)),
      buffer_(score_.sampleRate, score_.channels, LoopFrames(score_), true) {}

MusicRenderJob::~MusicRenderJob() = default;

bool MusicRenderJob::Step(std::chrono::microseconds budget) {
    const auto end = std::chrono::steady_clock::now() + budget;
    do {
        DoPiece();
    } while (!done() && std::chrono::steady_clock::now() < end);
    return done();
}

void MusicRenderJob::DoPiece() {
    const std::size_t frames = buffer_.frames();
    const int channels = buffer_.channels();
    auto process = [&](std::size_t from, std::size_t to, bool write) {
        for (std::size_t f = from; f < to; ++f) {
            float left = buffer_.at(f, 0);
            float right = channels == 2 ? buffer_.at(f, 1) : left;
            room_->Process(left, right);
            if (!write) continue;
            buffer_.at(f, 0) = channels == 2 ? left : 0.5f * (left + right);
            if (channels == 2) buffer_.at(f, 1) = right;
        }
    };
    switch (stage_) {
    case Stage::Notes:
        if (next_ < score_.notes.size()) {
            const ScoredNote& scored = score_.notes[next_++];
            RenderNote(buffer_, score_.instruments.at(static_cast<std::size_t>(scored.instrument)), scored.note);
            return;
        }
        room_ = std::make_unique<Room>(score_);
        // As many frames before the start as the warm-up lasts, going round the loop as often
        // as a short one needs: frame `next_` of the wrapping buffer is that many before 0.
        warmUpLeft_ = static_cast<std::size_t>(kWarmUpSeconds * score_.sampleRate);
        next_ = frames - warmUpLeft_ % frames;
        stage_ = Stage::WarmRoom;
        return;
    case Stage::WarmRoom: {
        const std::size_t count = std::min(warmUpLeft_, kBlockFrames);
        process(next_, next_ + count, false);
        next_ += count;
        warmUpLeft_ -= count;
        if (warmUpLeft_ == 0) {
            next_ = 0;
            stage_ = Stage::Room;
        }
        return;
    }
    case Stage::Room: {
        const std::size_t to = std::min(frames, next_ + kBlockFrames);
        process(next_, to, true);
        next_ = to;
        if (next_ == frames) stage_ = Stage::Convert;
        return;
    }
    case Stage::Convert:
        clip_ = buffer_.ToClip(clipName_, score_.peakDbfs);
        buffer_ = SampleBuffer(score_.sampleRate, score_.channels, 1, true);  // the floats are no longer needed
        room_.reset();
        stage_ = Stage::Done;
        return;
    case Stage::Done:
        return;
    }
}

}  // namespace app::audio
