// Knuth's subtractive random generator (the lagged Fibonacci form known as ran3) with the
// constants of the common seeded-random class: the stored Zobrist numbers depend on its
// exact sequence, so it must never change.
#pragma once

#include <array>
#include <cstdint>

class SeededRandom {
public:
    explicit SeededRandom(int seed);
    int Next();                                 // one sample in [0, 2147483647)
    std::uint64_t RandomUnsigned64BitNumber();  // 8 samples' low bytes, least significant first

private:
    std::array<int, 56> seedArray{};  // entry 0 is never read
    int inext = 0;
    int inextp = 21;
};
