// The delay lengths (frames at 44.1 kHz, scaled to other rates) share no factor, so the echoes
// of the four lines never fall together into a pattern that repeats audibly.
#include "sound/synth/Reverb.h"

#include <array>
#include <cmath>

namespace sound::synth {
namespace {

constexpr std::array<int, 4> kCombFrames{1307, 1459, 1621, 1759};  // 30 to 40 ms
constexpr std::array<int, 2> kAllPassFrames{223, 73};              // 5 and 1.7 ms
constexpr int kRightEarOffset = 37;                                // under a millisecond apart
constexpr float kAllPassGain = 0.5f;
constexpr float kInputGain = 0.25f;  // the four lines' sum comes out about as loud as it went in

std::size_t Scaled(int frames44k, int rate) {
    return static_cast<std::size_t>(std::lround(frames44k * static_cast<double>(rate) / 44100.0));
}

}  // namespace

Reverb::Reverb(int sampleRate, float decaySeconds, float damping) : damping_(damping) {
    for (int ear = 0; ear < 2; ++ear) {
        Ear& e = ear == 0 ? left_ : right_;
        const int offset = ear == 0 ? 0 : kRightEarOffset;
        for (int frames : kCombFrames) {
            Comb comb;
            comb.line.assign(Scaled(frames + offset, sampleRate), 0.0f);
            const double seconds = static_cast<double>(comb.line.size()) / sampleRate;
            comb.feedback = static_cast<float>(std::pow(10.0, -3.0 * seconds / decaySeconds));
            e.combs.push_back(std::move(comb));
        }
        for (int frames : kAllPassFrames) {
            AllPass pass;
            pass.line.assign(Scaled(frames + offset / 4, sampleRate), 0.0f);
            e.allPasses.push_back(std::move(pass));
        }
    }
}

float Reverb::Ear::Process(float in, float damping) {
    float sum = 0;
    for (Comb& comb : combs) {
        const float delayed = comb.line[comb.at];
        sum += delayed;
        comb.filtered = delayed * (1.0f - damping) + comb.filtered * damping;
        comb.line[comb.at] = in * kInputGain + comb.filtered * comb.feedback;
        if (++comb.at == comb.line.size()) comb.at = 0;
    }
    for (AllPass& pass : allPasses) {
        const float delayed = pass.line[pass.at];
        pass.line[pass.at] = sum + delayed * kAllPassGain;
        sum = delayed - sum;
        if (++pass.at == pass.line.size()) pass.at = 0;
    }
    return sum;
}

void Reverb::Process(float in, float& left, float& right) {
    left = left_.Process(in, damping_);
    right = right_.Process(in, damping_);
}

}  // namespace sound::synth
