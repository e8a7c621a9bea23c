/*
 * Turns the seed and whole-number lattice points into repeatable values, blends the four round a
 * point, and sums such layers at doubling frequency; nothing is kept between calls.
 */
#include "view/art/ValueNoise.h"

#include <cmath>

float ValueNoise::Lattice(int x, int y) const {
    // An integer hash of the lattice point (a few rounds of multiply and shift).
    std::uint32_t h =
        seed_ ^ (static_cast<std::uint32_t>(x) * 0x8da6b343u) ^ (static_cast<std::uint32_t>(y) * 0xd8163841u);
    h ^= h >> 13;
    h *= 0x85ebca6bu;
    h ^= h >> 16;
    h *= 0xc2b2ae35u;
    h ^= h >> 15;
    return (h & 0xffffff) / static_cast<float>(0xffffff);
}

float ValueNoise::At(float x, float y) const {
    // Floor, not a plain cast, keeps cells even below zero: x = -0.25 gives cell -1 and tx = 0.75.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // This curve is flat at 0 and 1, so neighbouring cells meet without a visible crease.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float a = Lattice(ix, iy), b = Lattice(ix + 1, iy);
    const float c = Lattice(ix, iy + 1), d = Lattice(ix + 1, iy + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float ValueNoise::Fractal(float x, float y, int octaves) const {
    float sum = 0, weight = 0, amplitude = 1, frequency = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += At(x * frequency + i * 17.3f, y * frequency - i * 9.1f) * amplitude;
        weight += amplitude;
        amplitude /= 2;
        frequency *= 2;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; `octaves` must be at least 1.
    return sum / weight;
}
