// White noise from a fixed seed (xorshift32), so a sound made with it is the same every time
// and on every machine.
#pragma once

#include <cstdint>

namespace sound::synth {

class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

    // Uniform in [-1, 1).
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

}  // namespace sound::synth
