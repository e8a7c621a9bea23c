// The stages: every note into a wrapping buffer (what rings past the end comes round to the
// start); the room's echoes and the master filters, first run over the last seconds of the loop
// without writing anything so they are already ringing as the loop's end leaves them, then
// over the whole loop; the peak; the conversion to PCM at the score's peak. So the end of the
// track flows into its start exactly as one bar flows into the next.
#include "sound/synth/MusicRenderJob.h"

#include "platform/audio/AudioClip.h"
#include "sound/synth/NoteRenderer.h"
#include "sound/synth/OnePoleFilter.h"
#include "sound/synth/Reverb.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sound::synth {
namespace {

constexpr std::size_t kBlockFrames = 16384;
constexpr double kWarmUpSeconds = 8;  // the room's echoes are 100 dB down long before
constexpr float kTopCornerHz = 7500;  // the master's gentle roll-off: soft, never shrill
constexpr float kOffsetCornerHz = 20;

std::size_t LoopFrames(const MusicScore& score) {
    if (score.loopSeconds <= 0) throw std::invalid_argument("music score: the loop has no length");
    if (score.channels < 1 || score.channels > 2 || score.sampleRate <= 0)
        throw std::invalid_argument("music score: bad sample format");
    for (const ScoredNote& n : score.notes)
        if (n.instrument < 0 || n.instrument >= static_cast<int>(score.instruments.size()))
            throw std::invalid_argument("music score: a note for an instrument it does not have");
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
    : score_(std::move(score)), clipName_(std::move(clipName)), frames_(LoopFrames(score_)) {}

MusicRenderJob::~MusicRenderJob() = default;

bool MusicRenderJob::Step(std::chrono::microseconds budget) {
    const auto end = std::chrono::steady_clock::now() + budget;
    do {
        DoPiece();
    } while (!done() && std::chrono::steady_clock::now() < end);
    return done();
}

// Frames `from` to `to` (counted round the loop) through the room; written back only when asked.
void MusicRenderJob::ThroughRoom(std::size_t from, std::size_t to, bool write) {
    SampleBuffer& b = *buffer_;
    const bool stereo = b.channels() == 2;
    for (std::size_t f = from; f < to; ++f) {
        float left = b.at(f, 0);
        float right = stereo ? b.at(f, 1) : left;
        room_->Process(left, right);
        if (!write) continue;
        if (stereo) {
            b.at(f, 0) = left;
            b.at(f, 1) = right;
        } else {
            b.at(f, 0) = 0.5f * (left + right);
        }
    }
}

void MusicRenderJob::DoPiece() {
    switch (stage_) {
        case Stage::Notes:
            if (!buffer_) {
                buffer_.emplace(score_.sampleRate, score_.channels, frames_, true);
                return;
            }
            if (next_ < score_.notes.size()) {
                const ScoredNote& scored = score_.notes[next_++];
                RenderNote(*buffer_, score_.instruments[static_cast<std::size_t>(scored.instrument)], scored.note);
                return;
            }
            room_ = std::make_unique<Room>(score_);
            // As many frames before the start as the warm-up lasts, going round the loop as often
            // as a short one needs: frame `next_` of the wrapping buffer is that many before 0.
            warmUpLeft_ = static_cast<std::size_t>(kWarmUpSeconds * score_.sampleRate);
            next_ = frames_ - warmUpLeft_ % frames_;
            stage_ = Stage::WarmRoom;
            return;
        case Stage::WarmRoom: {
            const std::size_t count = std::min(warmUpLeft_, kBlockFrames);
            ThroughRoom(next_, next_ + count, false);
            next_ += count;
            warmUpLeft_ -= count;
            if (warmUpLeft_ == 0) {
                next_ = 0;
                stage_ = Stage::Room;
            }
            return;
        }
        case Stage::Room: {
            const std::size_t to = std::min(frames_, next_ + kBlockFrames);
            ThroughRoom(next_, to, true);
            next_ = to;
            if (next_ == frames_) {
                next_ = 0;
                stage_ = Stage::Peak;
            }
            return;
        }
        case Stage::Peak:
        case Stage::Convert: {
            const auto& samples = buffer_->samples();
            const std::size_t to = std::min(samples.size(), next_ + kBlockFrames * 2);
            if (stage_ == Stage::Peak) {
                for (std::size_t i = next_; i < to; ++i) peak_ = std::max(peak_, std::fabs(samples[i]));
            } else {
                if (pcm_.empty()) pcm_.resize(samples.size());
                const float gain = SampleBuffer::GainForPeak(peak_, score_.peakDbfs);
                for (std::size_t i = next_; i < to; ++i) pcm_[i] = SampleBuffer::ToPcm(samples[i], gain);
            }
            next_ = to;
            if (next_ < samples.size()) return;
            next_ = 0;
            if (stage_ == Stage::Peak) {
                stage_ = Stage::Convert;
                return;
            }
            clip_ =
                std::make_shared<platform::AudioClip>(clipName_, score_.sampleRate, score_.channels, std::move(pcm_));
            buffer_.reset();  // the floats are no longer needed
            room_.reset();
            stage_ = Stage::Done;
            return;
        }
        case Stage::Done: return;
    }
}

}  // namespace sound::synth
