// Bitboards: 64-bit sets of squares, bit n for square n.
#pragma once

#include <cstdint>

struct BitBoardUtility {
    static constexpr bool ContainsSquare(std::uint64_t bitboard, int square) { return ((bitboard >> square) & 1) != 0; }
    // The number of squares in the set, by adding up bits in ever wider groups: without a
    // popcount instruction for the target (no -mpopcnt), std::popcount calls a library routine.
    static constexpr int Count(std::uint64_t bitboard) {
        bitboard -= (bitboard >> 1) & 0x5555555555555555ULL;
        bitboard = (bitboard & 0x3333333333333333ULL) + ((bitboard >> 2) & 0x3333333333333333ULL);
        bitboard = (bitboard + (bitboard >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
        return static_cast<int>((bitboard * 0x0101010101010101ULL) >> 56);
    }
};
