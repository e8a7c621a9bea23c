// The order the search tries moves in: the table's move, captures by value, promotions, the
// pawn-attack penalty, and generation order among equal scores.
#include "ChessHelpers.h"
#include "core/FenUtility.h"
#include "core/MoveGenerator.h"
#include "core/Piece.h"
#include "engine/MoveOrdering.h"
#include "engine/TranspositionTable.h"

#include <algorithm>
#include <gtest/gtest.h>

using testing_support::BoardFromFen;
using testing_support::FindMove;

namespace {

class MoveOrderingTest : public ::testing::Test {
protected:
    Board board;
    MoveGenerator generator;
    TranspositionTable tt{64000};
    MoveOrdering ordering{generator, tt};

    MoveList Ordered(const std::string& fen, bool useTT = false) {
        board.LoadPosition(fen);
        MoveList moves = generator.GenerateMoves(board);
        ordering.OrderMoves(board, moves, useTT);
        return moves;
    }

    std::vector<Move> Generated() {
        const MoveList moves = generator.GenerateMoves(board);
        return {moves.begin(), moves.end()};
    }
};

}  // namespace

TEST_F(MoveOrderingTest, EqualScoresKeepTheGeneratorsOrder) {
    const MoveList ordered = Ordered(FenUtility::startFen);
    EXPECT_EQ(std::vector<Move>(ordered.begin(), ordered.end()), Generated());
}

TEST_F(MoveOrderingTest, TheTablesMoveComesFirstOnlyWhenAsked) {
    board.LoadStartPosition();
    const Move remembered = FindMove(board, "g2g3");
    tt.StoreEvaluation(board.ZobristKey, 1, 0, 0, TranspositionTable::Exact, remembered);

    MoveList withTable = Ordered(FenUtility::startFen, true);
    EXPECT_EQ(withTable[0], remembered);
    std::vector<Move> rest = Generated();
    std::erase(rest, remembered);
    EXPECT_EQ(std::vector<Move>(withTable.begin() + 1, withTable.end()), rest);

    const MoveList withoutTable = Ordered(FenUtility::startFen, false);
    EXPECT_EQ(std::vector<Move>(withoutTable.begin(), withoutTable.end()), Generated());
}

TEST_F(MoveOrderingTest, CapturesByValueThenPromotions) {
    // Pawns b4, d4, a7, c7 (generated in that order) and a queen on e2; black's queen on e5,
    // rook on b8, pawns c5, d6, e4.
    const std::string fen = "1r2k3/P1P5/3p4/2p1q3/1P1Pp3/8/4Q3/1N2K3 w - - 0 1";
    const MoveList ordered = Ordered(fen);
    const std::vector<std::string> best = {
        "d4e5",                              // pawn takes queen: 10 x 900 - 100 = 8900
        "a7b8q", "c7b8q", "a7b8r", "c7b8r",  // pawn takes rook: 4900, plus the new piece
        "a7b8b", "c7b8b", "a7b8n", "c7b8n", "b4c5",  "d4c5",
        "a7a8q", "c7c8q",  // 900: pawn takes pawn, or promotes to a queen
        "a7a8r", "c7c8r", "a7a8b", "c7c8b", "a7a8n", "c7c8n",
        "e2e4",  // queen takes pawn: 1000 - 900 = 100
    };
    for (std::size_t i = 0; i < best.size(); i++) {
        EXPECT_EQ(ordered[static_cast<int>(i)], FindMove(board, best[i])) << "place " << i << ": " << best[i];
    }
    // Quiet moves onto squares black's pawns attack pay 350 and come last.
    EXPECT_EQ(ordered[ordered.size() - 2], FindMove(board, "e2d3"));
    EXPECT_EQ(ordered[ordered.size() - 1], FindMove(board, "e2f3"));
}

TEST_F(MoveOrderingTest, PawnsPayNoPenaltyForAttackedSquares) {
    // The pawn and the knight can both step onto squares the c5 pawn attacks.
    const MoveList ordered = Ordered("4k3/8/8/2p5/8/1P6/2N5/4K3 w - - 0 1");
    EXPECT_EQ(ordered[ordered.size() - 2], FindMove(board, "c2b4"));
    EXPECT_EQ(ordered[ordered.size() - 1], FindMove(board, "c2d4"));
    const auto pawnPush = std::find(ordered.begin(), ordered.end(), FindMove(board, "b3b4"));
    EXPECT_LT(pawnPush - ordered.begin(), ordered.size() - 2);
}

TEST_F(MoveOrderingTest, EnPassantScoresAsAQuietPawnMove) {
    const std::string fen = "4k3/8/8/3pP3/8/8/8/4K2R w - d6 0 1";
    const MoveList ordered = Ordered(fen);
    EXPECT_EQ(std::vector<Move>(ordered.begin(), ordered.end()), Generated());
}

TEST_F(MoveOrderingTest, EmptyAndSingleMoveListsAreUntouched) {
    MoveList empty;
    board.LoadStartPosition();
    generator.GenerateMoves(board);
    ordering.OrderMoves(board, empty, true);
    EXPECT_TRUE(empty.empty());
    MoveList single;
    single.push_back(Move(12, 28));
    ordering.OrderMoves(board, single, true);
    ASSERT_EQ(single.size(), 1);
    EXPECT_EQ(single[0], Move(12, 28));
}

TEST(MoveOrderingValues, PieceValues) {
    EXPECT_EQ(MoveOrdering::GetPieceValue(Piece::Pawn), 100);
    EXPECT_EQ(MoveOrdering::GetPieceValue(Piece::Knight), 300);
    EXPECT_EQ(MoveOrdering::GetPieceValue(Piece::Bishop), 320);
    EXPECT_EQ(MoveOrdering::GetPieceValue(Piece::Rook), 500);
    EXPECT_EQ(MoveOrdering::GetPieceValue(Piece::Queen), 900);
    EXPECT_EQ(MoveOrdering::GetPieceValue(Piece::King), 0);
}
