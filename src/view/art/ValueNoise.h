// Smooth pseudo-random noise in the plane, the same for the same seed on every machine: the
// grain of the wooden frame and the texture of the background.
#pragma once

#include <cstdint>

class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed) : seed_(seed) {}

    // 0 to 1, smooth between whole-number lattice points.
    float At(float x, float y) const;
    // Several octaves, each twice as fine and half as strong; 0 to 1.
    float Fractal(float x, float y, int octaves) const;

private:
    float Lattice(int x, int y) const;
    std::uint32_t seed_;
};
