// Lookup tables that depend only on the geometry of the board, built once before first use
// and read-only afterwards (safe to read from any thread).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct PrecomputedMoveData {
    // Ray directions: N, S, W, E, NW, SE, NE, SW. 0-3 move like a rook, 4-7 like a bishop.
    static constexpr std::array<int, 8> directionOffsets = {8, -8, -1, 1, 7, -7, 9, -9};
    static constexpr std::array<std::array<std::uint8_t, 2>, 2> pawnAttackDirections = {{{4, 6}, {7, 5}}};

    static const std::array<std::array<int, 8>, 64> numSquaresToEdge;
    static const std::array<std::vector<std::uint8_t>, 64> knightMoves;
    static const std::array<std::vector<std::uint8_t>, 64> kingMoves;
    static const std::array<std::vector<int>, 64> pawnAttacksWhite;
    static const std::array<std::vector<int>, 64> pawnAttacksBlack;
    static const std::array<int, 127> directionLookup;

    static const std::array<std::uint64_t, 64> kingAttackBitboards;
    static const std::array<std::uint64_t, 64> knightAttackBitboards;
    static const std::array<std::array<std::uint64_t, 2>, 64> pawnAttackBitboards;

    static const std::array<std::uint64_t, 64> rookMoves;
    static const std::array<std::uint64_t, 64> bishopMoves;
    static const std::array<std::uint64_t, 64> queenMoves;

    static const std::array<std::array<int, 64>, 64> orthogonalDistance;
    static const std::array<std::array<int, 64>, 64> kingDistance;
    static const std::array<int, 64> centreManhattanDistance;

    static int NumRookMovesToReachSquare(int startSquare, int targetSquare) { return orthogonalDistance[startSquare][targetSquare]; }
    static int NumKingMovesToReachSquare(int startSquare, int targetSquare) { return kingDistance[startSquare][targetSquare]; }
};
