// The integer vocabulary: piece codes, packed moves, coordinates, square names, bitboards.
#include "core/BitBoardUtility.h"
#include "core/BoardRepresentation.h"
#include "core/Coord.h"
#include "core/Move.h"
#include "core/Piece.h"

#include <bit>
#include <gtest/gtest.h>
#include <random>

namespace {

// One packed move with the results expected from its accessors; promotionType is Piece::None
// unless the flag is a promotion.
struct MoveCase {
    Move move;
    std::uint16_t value;
    const char* name;
    int flag;
    bool isPromotion;
    int promotionType;
};

TEST(Move, PacksSquaresAndFlagAndNamesTheSquares) {
    // The value holds the start square in bits 0-5, the target in bits 6-11 and the flag from bit
    // 12. For e2-e4: 12 + 28 * 64 = 0x70C, and flag 7 adds 0x7000, giving 0x770C.
    const MoveCase cases[] = {
        {Move(0), 0, "a1-a1", 0, false, Piece::None},
        {Move(12, 28, Move::Flag::PawnTwoForward), 0x770C, "e2-e4", 7, false, Piece::None},
        {Move(52, 60, Move::Flag::PromoteToQueen), 0x3F34, "e7-e8", 3, true, Piece::Queen},
        {Move(52, 60, Move::Flag::PromoteToKnight), 0x4F34, "e7-e8", 4, true, Piece::Knight},
        {Move(52, 60, Move::Flag::PromoteToRook), 0x5F34, "e7-e8", 5, true, Piece::Rook},
        {Move(52, 60, Move::Flag::PromoteToBishop), 0x6F34, "e7-e8", 6, true, Piece::Bishop},
        {Move(36, 43, Move::Flag::EnPassantCapture), 0x1AE4, "e5-d6", 1, false, Piece::None},
        {Move(4, 6, Move::Flag::Castling), 0x2184, "e1-g1", 2, false, Piece::None},
        {Move(6, 21), 0x0546, "g1-f3", 0, false, Piece::None},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.move.Value(), c.value);
        EXPECT_EQ(c.move.Name(), c.name);
        EXPECT_EQ(c.move.MoveFlag(), c.flag);
        EXPECT_EQ(c.move.IsPromotion(), c.isPromotion);
        EXPECT_EQ(c.move.PromotionPieceType(), c.promotionType);
        // Both squares are unpacked by hand. The mask on the target matters because the flag bits
        // lie above it: 0x770C >> 6 is 476, and 476 & 63 is 28.
        EXPECT_EQ(c.move.StartSquare(), c.value & 63);
        EXPECT_EQ(c.move.TargetSquare(), (c.value >> 6) & 63);
    }
}

// Zero would read as a1-a1, which no piece can play, so it is free to mean "no move".
TEST(Move, ZeroIsTheInvalidMove) {
    EXPECT_TRUE(Move(0).IsInvalid());
    EXPECT_TRUE(Move::InvalidMove().IsInvalid());
    EXPECT_FALSE(Move(12, 28).IsInvalid());
    EXPECT_TRUE(Move::SameMove(Move(52, 60, 3), Move(static_cast<std::uint16_t>(0x3F34))));
    // The flag is part of a move's identity: promotions to queen and knight share both squares and
    // still differ.
    EXPECT_FALSE(Move::SameMove(Move(52, 60, 3), Move(52, 60, 4)));
}

// A piece code is a type in the low three bits plus 8 for white or 16 for black, so 6, 14 and 22
// are all rooks. Bishop 5, rook 6 and queen 7 have bit 4 set; the other types do not.
TEST(Piece, TypeBitsClassifyTheSlidingPieces) {
    for (int piece : {6, 7, 14, 15, 22, 23}) EXPECT_TRUE(Piece::IsRookOrQueen(piece)) << piece;
    EXPECT_FALSE(Piece::IsRookOrQueen(5));
    EXPECT_TRUE(Piece::IsBishopOrQueen(5));
    EXPECT_TRUE(Piece::IsBishopOrQueen(7));
    EXPECT_FALSE(Piece::IsBishopOrQueen(6));
    for (int type : {Piece::King, Piece::Pawn, Piece::Knight}) {
        EXPECT_FALSE(Piece::IsSlidingPiece(type | Piece::White)) << type;
        EXPECT_FALSE(Piece::IsSlidingPiece(type | Piece::Black)) << type;
    }
    EXPECT_EQ(Piece::Knight | Piece::White, 11);
    EXPECT_EQ(Piece::Queen | Piece::Black, 23);
    EXPECT_EQ(Piece::PieceType(23), Piece::Queen);
    EXPECT_EQ(Piece::Colour(23), Piece::Black);
}

// Code 0 carries neither colour bit, so a test for "not white" must not be taken to mean "black".
TEST(Piece, AnEmptySquareHasNoColour) {
    EXPECT_FALSE(Piece::IsColour(0, Piece::White));
    EXPECT_FALSE(Piece::IsColour(0, Piece::Black));
    EXPECT_TRUE(Piece::IsColour(Piece::Pawn | Piece::White, Piece::White));
}

// Smaller and larger coordinates both give 1, so the result cannot be used for sorting.
TEST(Coord, CompareToIsOnlyAnEqualityTest) {
    EXPECT_EQ(Coord(3, 3).CompareTo(Coord(3, 3)), 0);
    EXPECT_EQ(Coord(2, 3).CompareTo(Coord(3, 3)), 1);
    EXPECT_EQ(Coord(4, 3).CompareTo(Coord(3, 3)), 1);
    EXPECT_EQ(Coord(3, 0).CompareTo(Coord(3, 7)), 1);
}

// A square is light when file plus rank is odd: a1 gives 0 (dark), h1 gives 7 (light).
TEST(Coord, LightAndDarkSquares) {
    EXPECT_FALSE(Coord(0, 0).IsLightSquare());
    EXPECT_TRUE(Coord(7, 0).IsLightSquare());
    EXPECT_FALSE(BoardRepresentation::LightSquare(0, 0));
    EXPECT_TRUE(BoardRepresentation::LightSquare(7, 0));
}

// The index is rank * 8 + file, both counted from 0, so e4 is 3 * 8 + 4 = 28. Functions taking two
// numbers expect the file first.
TEST(BoardRepresentation, SquareIndicesAndNames) {
    const std::pair<int, const char*> names[] = {{0, "a1"}, {7, "h1"}, {8, "a2"}, {28, "e4"}, {56, "a8"}, {63, "h8"}};
    for (const auto& [square, name] : names) {
        EXPECT_EQ(BoardRepresentation::SquareNameFromIndex(square), name);
        const Coord coord = BoardRepresentation::CoordFromIndex(square);
        EXPECT_EQ(BoardRepresentation::IndexFromCoord(coord), square);
        EXPECT_EQ(BoardRepresentation::SquareNameFromCoordinate(coord), name);
    }
    EXPECT_EQ(BoardRepresentation::SquareNameFromCoordinate(4, 3), "e4");
    EXPECT_EQ(BoardRepresentation::RankIndex(60), 7);
    EXPECT_EQ(BoardRepresentation::FileIndex(60), 4);
    EXPECT_EQ(BoardRepresentation::IndexFromCoord(4, 7), 60);
}

TEST(BitBoardUtility, UsesAllSixtyFourBits) {
    EXPECT_TRUE(BitBoardUtility::ContainsSquare(std::uint64_t{1} << 63, 63));
    // Bit 31 is what a shift count cut to five bits would hit, since 63 & 31 is 31.
    EXPECT_FALSE(BitBoardUtility::ContainsSquare(std::uint64_t{1} << 63, 31));
    EXPECT_TRUE(BitBoardUtility::ContainsSquare(1, 0));
}

TEST(BitBoardUtility, CountsTheSquaresOfASet) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 1000; i++) {
        // Combining two draws leaves about a quarter of the bits set; the fixed seed repeats the
        // same sets on each run.
        const std::uint64_t set = random() & random();
        EXPECT_EQ(BitBoardUtility::Count(set), std::popcount(set)) << set;
    }
    // The empty and the full set are checked by hand, as random draws will hardly produce them.
    EXPECT_EQ(BitBoardUtility::Count(0), 0);
    EXPECT_EQ(BitBoardUtility::Count(~std::uint64_t{0}), 64);
}

}  // namespace
