// The gentlest filter there is: a one-pole low-pass (6 dB per octave above its corner), whose
// complement is the matching high-pass. Used to mute a buzz, to soften the music's top end and
// to keep any offset (DC) out of a sound.
#pragma once

#include <cmath>
#include <numbers>

namespace sound::synth {

class OnePoleFilter {
public:
    OnePoleFilter(float cornerHz, int sampleRate)
        : coefficient_(1.0f - static_cast<float>(std::exp(-2.0 * std::numbers::pi * cornerHz / sampleRate))) {}

    float LowPass(float in) {
        state_ += coefficient_ * (in - state_);
        return state_;
    }
    float HighPass(float in) { return in - LowPass(in); }

private:
    float coefficient_;
    float state_ = 0;
};

}  // namespace sound::synth
