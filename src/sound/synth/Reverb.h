// A small room: four feedback delay lines in parallel (each with a low-pass in its loop, so
// highs die first, as in a real room) and two all-pass diffusers in series, tuned slightly
// apart for the left and the right ear so the echoes spread across the stereo image.
#pragma once

#include <cstddef>
#include <vector>

namespace sound::synth {

class Reverb {
public:
    // `decaySeconds`: time for the echoes to fall by 60 dB; `damping` 0..1: how much quicker
    // the highs fall.
    Reverb(int sampleRate, float decaySeconds, float damping);

    // One frame of (mono) input in; the echoes only, for each ear, out.
    void Process(float in, float& left, float& right);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        float feedback = 0;
        float filtered = 0;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t at = 0;
    };
    struct Ear {
        std::vector<Comb> combs;
        std::vector<AllPass> allPasses;
        float Process(float in, float damping);
    };

    Ear left_;
    Ear right_;
    float damping_;
};

}  // namespace sound::synth
