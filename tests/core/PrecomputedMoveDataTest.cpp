// The geometry tables: edges, jump and step orders, pawn captures, ray lookup, distances.
#include "core/PrecomputedMoveData.h"

#include <bit>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Tables = PrecomputedMoveData;

// Copies a table's list into a plain vector, keeping its order, so that the comparisons below
// check the order as well as the squares.
template <typename List>
std::vector<int> Targets(const List& list) {
    return std::vector<int>(list.begin(), list.end());
}

TEST(PrecomputedMoveData, CornersAndCentre) {
    // The directions run +8, -8, -1, +1, +7, -7, +9, -9. From a1 there are seven steps up, right
    // and along +9, and none elsewhere.
    EXPECT_EQ(Tables::numSquaresToEdge[0], (std::array<int, 8>{7, 0, 0, 7, 0, 0, 7, 0}));
    EXPECT_EQ(Targets(Tables::knightMoves[0]), (std::vector<int>{17, 10}));
    EXPECT_EQ(Targets(Tables::kingMoves[0]), (std::vector<int>{8, 1, 9}));

    EXPECT_EQ(Tables::numSquaresToEdge[63], (std::array<int, 8>{0, 7, 7, 0, 0, 0, 0, 7}));
    EXPECT_EQ(Targets(Tables::knightMoves[63]), (std::vector<int>{46, 53}));
    EXPECT_EQ(Targets(Tables::kingMoves[63]), (std::vector<int>{55, 62, 54}));

    // d4 has all its king and knight targets on the board, so it shows the complete order; the
    // corners show that order with the missing targets skipped.
    EXPECT_EQ(Targets(Tables::knightMoves[27]), (std::vector<int>{42, 44, 10, 12, 37, 21, 33, 17}));
    EXPECT_EQ(Targets(Tables::kingMoves[27]), (std::vector<int>{35, 19, 26, 28, 34, 20, 36, 18}));
}

// Edge files have one capture: from a2 (8), +7 would wrap to h2 (15), leaving only b3 (17). The
// second index of pawnAttackBitboards is 0 for white and 1 for black.
TEST(PrecomputedMoveData, PawnCaptures) {
    EXPECT_EQ(Targets(Tables::pawnAttacksWhite[8]), (std::vector<int>{17}));
    EXPECT_EQ(Targets(Tables::pawnAttacksWhite[15]), (std::vector<int>{22}));
    EXPECT_TRUE(Tables::pawnAttacksWhite[60].empty());
    EXPECT_TRUE(Tables::pawnAttacksBlack[4].empty());
    EXPECT_EQ(Targets(Tables::pawnAttacksBlack[52]), (std::vector<int>{43, 45}));
    EXPECT_EQ(Tables::pawnAttackBitboards[52][1], (std::uint64_t{1} << 43) | (std::uint64_t{1} << 45));
    EXPECT_EQ(Tables::pawnAttackBitboards[8][0], std::uint64_t{1} << 17);
}

// The index is the difference of two squares plus 63, so -63 to 63 maps to 0 to 126. Only the
// difference counts: a2 to f1 is also -3 and gives -1, though they share no rank.
TEST(PrecomputedMoveData, DirectionLookupIgnoresEdges) {
    EXPECT_EQ(Tables::directionLookup[63 + 14], 7);
    EXPECT_EQ(Tables::directionLookup[63 - 16], -8);
    EXPECT_EQ(Tables::directionLookup[63], 0);
    // 63 is a multiple of both 7 and 9; 9 must win, because a1 to h8 is the only pair that far
    // apart.
    EXPECT_EQ(Tables::directionLookup[63 + 63], 9);
    EXPECT_EQ(Tables::directionLookup[63 - 3], -1);
}

// The king's distance is the larger of the file and rank differences, the orthogonal one their
// sum: 7 and 14 from a1 to h8. The centre distance counts steps to the nearest of the four middle
// squares, so c3 (18) has 1 + 1 = 2.
TEST(PrecomputedMoveData, Distances) {
    EXPECT_EQ(Tables::kingDistance[0][63], 7);
    EXPECT_EQ(Tables::orthogonalDistance[0][63], 14);
    EXPECT_EQ(Tables::NumKingMovesToReachSquare(0, 63), 7);
    EXPECT_EQ(Tables::NumRookMovesToReachSquare(0, 63), 14);
    EXPECT_EQ(Tables::centreManhattanDistance[0], 6);
    EXPECT_EQ(Tables::centreManhattanDistance[27], 0);
    EXPECT_EQ(Tables::centreManhattanDistance[18], 2);
}

TEST(PrecomputedMoveData, AttackBitboardsMatchTheTargetLists) {
    for (int square = 0; square < 64; square++) {
        std::uint64_t knight = 0, king = 0;
        // The one must be 64 bits wide, since targets go up to 63.
        for (int t : Tables::knightMoves[square]) knight |= std::uint64_t{1} << t;
        for (int t : Tables::kingMoves[square]) king |= std::uint64_t{1} << t;
        EXPECT_EQ(Tables::knightAttackBitboards[square], knight) << square;
        EXPECT_EQ(Tables::kingAttackBitboards[square], king) << square;
        EXPECT_EQ(Tables::queenMoves[square], Tables::rookMoves[square] | Tables::bishopMoves[square]) << square;
    }
    // A rook reaches 14 squares from anywhere on an empty board; a bishop on a1 reaches 7.
    EXPECT_EQ(std::popcount(Tables::rookMoves[27]), 14);
    EXPECT_EQ(std::popcount(Tables::bishopMoves[0]), 7);
}

}  // namespace
