// Lookup tables that depend only on the geometry of the board. They are computed at compile
// time, so they exist before any code runs and can be read from any thread.
#pragma once

#include "core/FixedList.h"

#include <array>
#include <cstdint>

// The builders run at compile time only; they follow the board geometry step by step.
namespace PrecomputedTables {

// The position in this array is the direction index used by the edge table, the pawn directions
// and the sliding loops, so a change of order has to be made in all of them. Opposite directions
// are neighbours: 0 and 1, 2 and 3, 4 and 5, 6 and 7.
constexpr std::array<int, 8> directionOffsets = {8, -8, -1, 1, 7, -7, 9, -9};
using SquareTargets = FixedList<std::uint8_t, 8>;
using PawnTargets = FixedList<int, 2>;

constexpr int Abs(int x) { return x < 0 ? -x : x; }
constexpr int Max(int a, int b) { return a > b ? a : b; }
constexpr int Min(int a, int b) { return a < b ? a : b; }
// Squares count along the ranks, eight to a rank: square 28 has file 4 and rank 3.
constexpr int FileOf(int s) { return s & 7; }
constexpr int RankOf(int s) { return s >> 3; }
// The number of steps a king needs on an empty board. The builders below use it to spot an offset
// that ran over the side of the board, because the file difference is then far too large.
constexpr int KingStep(int a, int b) { return Max(Abs(FileOf(a) - FileOf(b)), Abs(RankOf(a) - RankOf(b))); }

constexpr std::array<std::array<int, 8>, 64> BuildNumSquaresToEdge() {
    std::array<std::array<int, 8>, 64> table{};
    for (int s = 0; s < 64; s++) {
        const int north = 7 - RankOf(s), south = RankOf(s), west = FileOf(s), east = 7 - FileOf(s);
        // A diagonal ends at whichever of its two edges is nearer. Square 1 has 7 squares to the
        // north and 1 to the west, so its north-west ray is 1 long. The entries follow the order
        // of directionOffsets.
        table[s] = {north, south, west, east, Min(north, west), Min(south, east), Min(north, east), Min(south, west)};
    }
    return table;
}

constexpr std::array<SquareTargets, 64> BuildKnightMoves() {
    constexpr int jumps[8] = {15, 17, -17, -15, 10, -6, 6, -10};
    std::array<SquareTargets, 64> table{};
    for (int s = 0; s < 64; s++) {
        for (int jump : jumps) {
            const int t = s + jump;
            // A true knight jump is two steps away by KingStep. From square 7, adding 10 gives 17,
            // which is on the board but six files away, so it is dropped; adding 15 gives 22, one
            // file and two ranks away, and is kept.
            if (t >= 0 && t < 64 && KingStep(s, t) == 2) table[s].push_back(static_cast<std::uint8_t>(t));
        }
    }
    return table;
}

constexpr std::array<SquareTargets, 64> BuildKingMoves() {
    std::array<SquareTargets, 64> table{};
    for (int s = 0; s < 64; s++) {
        for (int offset : directionOffsets) {
            const int t = s + offset;
            // From square 7, adding 1 gives 8, the start of the next rank and seven files away, so
            // it is refused. The targets keep the order of directionOffsets, and the generator
            // emits king moves in that order.
            if (t >= 0 && t < 64 && KingStep(s, t) == 1) table[s].push_back(static_cast<std::uint8_t>(t));
        }
    }
    return table;
}

// Lists the squares attacked, occupied or not, lower file first: from square 28 white attacks 35
// and 37, black 19 and 21. The ranks where no pawn of that colour can stand are filled too, as
// long as the targets are on the board, because the table is also read backwards, from an attacked
// square to the pawns that attack it.
constexpr std::array<PawnTargets, 64> BuildPawnAttacks(bool white) {
    std::array<PawnTargets, 64> table{};
    for (int s = 0; s < 64; s++) {
        if (FileOf(s) > 0) {
            if (white && s < 56) table[s].push_back(s + 7);
            if (!white && s > 7) table[s].push_back(s - 9);
        }
        if (FileOf(s) < 7) {
            if (white && s < 56) table[s].push_back(s + 9);
            if (!white && s > 7) table[s].push_back(s - 7);
        }
    }
    return table;
}

// Entry i belongs to the square difference i - 63, so the 127 entries cover -63 to 63.
constexpr std::array<int, 127> BuildDirectionLookup() {
    std::array<int, 127> table{};
    for (int i = 0; i < 127; i++) {
        const int k = i - 63;
        const int a = Abs(k);
        // The order of the tests matters: 63 is a multiple of both 9 and 7 and must give 9, since
        // the long diagonal is seven steps of 9. In the same way 56 gives 8, seven ranks straight
        // up. A difference of 0 passes the first test, but the sign factor below turns it into 0.
        const int magnitude = a % 9 == 0 ? 9 : a % 8 == 0 ? 8 : a % 7 == 0 ? 7 : 1;
        table[i] = magnitude * (k > 0 ? 1 : k < 0 ? -1 : 0);
    }
    return table;
}

template <typename List>
constexpr std::array<std::uint64_t, 64> Bitboards(const std::array<List, 64>& lists) {
    std::array<std::uint64_t, 64> table{};
    for (int s = 0; s < 64; s++) {
        // Square t becomes bit t. The one is 64 bits wide because shifting a plain int that far
        // would be undefined for the upper squares.
        for (auto t : lists[s]) table[s] |= std::uint64_t{1} << t;
    }
    return table;
}

// Squares a slider could reach on an empty board, without its own square. lastDir is included,
// unlike the endDirIndex of the move generators, which is one past the last direction.
constexpr std::array<std::uint64_t, 64> BuildSlidingReach(int firstDir, int lastDir) {
    std::array<std::uint64_t, 64> table{};
    const auto edge = BuildNumSquaresToEdge();
    for (int s = 0; s < 64; s++) {
        for (int d = firstDir; d <= lastDir; d++) {
            for (int n = 1; n <= edge[s][d]; n++) table[s] |= std::uint64_t{1} << (s + directionOffsets[d] * n);
        }
    }
    return table;
}

// Either the larger of the file and rank differences or their sum: squares 0 and 10 are two files
// and one rank apart, which gives 2 by the king metric and 3 otherwise.
constexpr std::array<std::array<int, 64>, 64> BuildDistances(bool kingMetric) {
    std::array<std::array<int, 64>, 64> table{};
    for (int a = 0; a < 64; a++) {
        for (int b = 0; b < 64; b++) {
            const int df = Abs(FileOf(a) - FileOf(b)), dr = Abs(RankOf(a) - RankOf(b));
            table[a][b] = kingMetric ? Max(df, dr) : df + dr;
        }
    }
    return table;
}

constexpr std::array<int, 64> BuildCentreManhattanDistance() {
    std::array<int, 64> table{};
    for (int s = 0; s < 64; s++) {
        // Each term is 0 on the two middle files or ranks and grows to 3 at the edge, so the four
        // centre squares get 0 and a corner gets 6.
        table[s] = Max(3 - FileOf(s), FileOf(s) - 4) + Max(3 - RankOf(s), RankOf(s) - 4);
    }
    return table;
}

constexpr std::array<std::array<std::uint64_t, 2>, 64> BuildPawnAttackBitboards() {
    const auto white = Bitboards(BuildPawnAttacks(true));
    const auto black = Bitboards(BuildPawnAttacks(false));
    std::array<std::array<std::uint64_t, 2>, 64> table{};
    for (int s = 0; s < 64; s++) table[s] = {white[s], black[s]};
    return table;
}

}  // namespace PrecomputedTables

struct PrecomputedMoveData {
    // Ray directions: N, S, W, E, NW, SE, NE, SW. 0-3 move like a rook, 4-7 like a bishop.
    static constexpr std::array<int, 8> directionOffsets = PrecomputedTables::directionOffsets;
    // Direction indices, not offsets: white (row 0) captures along 4 and 6, which are +7 and +9,
    // black (row 1) along 7 and 5, which are -9 and -7. Each row has the lower file first, as
    // BuildPawnAttacks does.
    static constexpr std::array<std::array<std::uint8_t, 2>, 2> pawnAttackDirections = {{{4, 6}, {7, 5}}};

    using SquareTargets = PrecomputedTables::SquareTargets;
    using PawnTargets = PrecomputedTables::PawnTargets;

    static constexpr std::array<std::array<int, 8>, 64> numSquaresToEdge = PrecomputedTables::BuildNumSquaresToEdge();
    static constexpr std::array<SquareTargets, 64> knightMoves = PrecomputedTables::BuildKnightMoves();
    static constexpr std::array<SquareTargets, 64> kingMoves = PrecomputedTables::BuildKingMoves();
    static constexpr std::array<PawnTargets, 64> pawnAttacksWhite = PrecomputedTables::BuildPawnAttacks(true);
    static constexpr std::array<PawnTargets, 64> pawnAttacksBlack = PrecomputedTables::BuildPawnAttacks(false);
    static constexpr std::array<int, 127> directionLookup = PrecomputedTables::BuildDirectionLookup();

    // Built from the member lists above, which therefore have to be declared before it.
    static constexpr std::array<std::uint64_t, 64> kingAttackBitboards = PrecomputedTables::Bitboards(kingMoves);
    static constexpr std::array<std::uint64_t, 64> knightAttackBitboards = PrecomputedTables::Bitboards(knightMoves);
    static constexpr std::array<std::array<std::uint64_t, 2>, 64> pawnAttackBitboards =
        PrecomputedTables::BuildPawnAttackBitboards();

    static constexpr std::array<std::uint64_t, 64> rookMoves = PrecomputedTables::BuildSlidingReach(0, 3);
    static constexpr std::array<std::uint64_t, 64> bishopMoves = PrecomputedTables::BuildSlidingReach(4, 7);
    static constexpr std::array<std::uint64_t, 64> queenMoves = PrecomputedTables::BuildSlidingReach(0, 7);

    static constexpr std::array<std::array<int, 64>, 64> orthogonalDistance = PrecomputedTables::BuildDistances(false);
    static constexpr std::array<std::array<int, 64>, 64> kingDistance = PrecomputedTables::BuildDistances(true);
    static constexpr std::array<int, 64> centreManhattanDistance = PrecomputedTables::BuildCentreManhattanDistance();

    // File difference plus rank difference, that is, single orthogonal steps: two opposite ends of
    // a rank are 7 apart. Pieces in between are not considered.
    static int NumRookMovesToReachSquare(int startSquare, int targetSquare) {
        return orthogonalDistance[startSquare][targetSquare];
    }
    static int NumKingMovesToReachSquare(int startSquare, int targetSquare) {
        return kingDistance[startSquare][targetSquare];
    }
};
