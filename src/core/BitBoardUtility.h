// Bitboards: 64-bit sets of squares, bit n for square n.
#pragma once

#include <cstdint>

struct BitBoardUtility {
    static constexpr bool ContainsSquare(std::uint64_t bitboard, int square) {
        return ((bitboard >> square) & 1) != 0;
    }
};
