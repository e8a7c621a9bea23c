// The tile board's engine: hand-checked choices and scores (single-precision leaves, ties kept
// by the first move listed), the placeholder when Black cannot move, and the fast search against
// the step-by-step one on many positions.
#include "LiteralMiniMax.h"
#include "TileBoardFixture.h"
#include "platform/Log.h"
#include "tileboard/MiniMax.h"

#include <algorithm>
#include <random>
#include <string>

namespace tileboard::testing {
namespace {

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";
// Black's queen can take a pawn that a second pawn defends.
constexpr const char* kDefendedPawn = "4k3/3q4/8/8/3P4/2P5/8/4K3";
// Black's king in the corner behind a wall of its own pawns: no black piece can move.
constexpr const char* kBlackWalledIn = "6pk/6pp/6pp/6pp/6pp/6pp/6pp/K5pp";

struct Choice {
    const char* what;
    const char* diagram;
    int depth;
    int fromX, fromY, toX, toY;
    int score;
};

// Scores worked out by hand. Leaves add each side's square weights / 100 to its material in
// float: from the start, (-0.8 + 1000039) - (-0.65 + 1000039) rounds to 1000038.1875 -
// 1000038.375, so -18.75 and -19 rather than the -15 of exact arithmetic.
const Choice kChoices[] = {
    {"start, depth 1: all twenty moves score alike and the first listed (a7-a6) stays", kStart, 1, 0, 6, 0, 5, -19},
    {"start, depth 2: nothing can be taken in two plies", kStart, 2, 0, 6, 0, 5, -19},
    // Without White's king: -0.3 + 1000009 rounds to 1000008.6875, times 100 to 100000872.
    {"the queen takes the white king", "4k3/8/8/8/8/8/4q3/4K3", 1, 4, 1, 4, 0, 100000872},
    // 1000008.6875 - (0 + 1000001) = 7.6875: 768.75, rounded to 769.
    {"depth 1 takes the defended pawn", kDefendedPawn, 1, 3, 6, 3, 3, 769},
    // 1000008.6875 - (0.25 + 1000002) = 6.4375: 643.75, rounded to 644.
    {"depth 2 sees the recapture and keeps the first safe queen move", kDefendedPawn, 2, 3, 6, 4, 5, 644},
};

class MiniMaxTest : public TileBoardFixture {
protected:
    // A king a side and up to a dozen other pieces each, pawns on any row with hasMoved at
    // random, now and then a piece without a kind standing in the way.
    void ArrangeAtRandom(std::mt19937& random) {
        Arrange("8/8/8/8/8/8/8/8");
        std::vector<int> tiles(64);
        for (int i = 0; i < 64; ++i) tiles[static_cast<std::size_t>(i)] = i;
        std::shuffle(tiles.begin(), tiles.end(), random);
        std::size_t next = 0;
        auto place = [&](PieceType kind, PlayerTeam team) {
            const int tile = tiles[next++];
            Put(kind, team, tile % 8, tile / 8, std::uniform_int_distribution<int>(0, 1)(random) == 1);
        };
        const PieceType kinds[] = {PieceType::PAWN,   PieceType::PAWN, PieceType::PAWN, PieceType::KNIGHT,
                                   PieceType::BISHOP, PieceType::ROOK, PieceType::QUEEN};
        for (PlayerTeam team : {PlayerTeam::WHITE, PlayerTeam::BLACK}) {
            place(PieceType::KING, team);
            const int others = std::uniform_int_distribution<int>(0, 12)(random);
            for (int i = 0; i < others; ++i)
                place(kinds[std::uniform_int_distribution<std::size_t>(0, std::size(kinds) - 1)(random)], team);
        }
        if (std::uniform_int_distribution<int>(0, 5)(random) == 0) place(PieceType::NONE, PlayerTeam::WHITE);
    }
};

TEST_F(MiniMaxTest, ChoosesTheHandCheckedMoveWithItsScore) {
    for (const Choice& c : kChoices) {
        SCOPED_TRACE(c.what);
        Arrange(c.diagram);
        MiniMax engine;
        engine.SetMaxDepth(c.depth);
        const MoveData move = engine.GetMove();
        ASSERT_NE(move.firstPosition, nullptr);
        EXPECT_EQ(move.firstPosition, &Tile(c.fromX, c.fromY));
        EXPECT_EQ(move.secondPosition, &Tile(c.toX, c.toY));
        EXPECT_EQ(move.pieceMoved, Tile(c.fromX, c.fromY).currentPiece);
        EXPECT_EQ(move.pieceKilled, Tile(c.toX, c.toY).currentPiece);
        EXPECT_EQ(move.score, c.score);
    }
}

TEST_F(MiniMaxTest, FindingNothingReturnsThePlaceholderOnTheCornerTile) {
    struct Case {
        const char* what;
        const char* diagram;
        int depth;
    };
    const Case cases[] = {
        {"Black has no piece that can move", kBlackWalledIn, 3},
        {"depth 0 returns the evaluation at the root", kStart, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Arrange(c.diagram);
        MiniMax engine;
        engine.SetMaxDepth(c.depth);
        const MoveData move = engine.GetMove();
        EXPECT_EQ(move.score, MoveData::kNoScore);
        EXPECT_EQ(move.firstPosition, &Tile(0, 0));
        EXPECT_EQ(move.secondPosition, &Tile(0, 0));
        // What made it unplayable: it would "take" the piece standing there with itself.
        EXPECT_EQ(move.pieceMoved, Tile(0, 0).currentPiece);
        EXPECT_EQ(move.pieceKilled, Tile(0, 0).currentPiece);
    }
}

TEST_F(MiniMaxTest, TheSearchLeavesTheTilesAndPiecesAsTheyWere) {
    Arrange(kDefendedPawn);
    std::vector<ChessPiece*> before;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) before.push_back(Tile(x, y).currentPiece.get());
    MiniMax engine;
    engine.SetMaxDepth(4);
    engine.GetMove();
    std::size_t i = 0;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) EXPECT_EQ(Tile(x, y).currentPiece, before[i++]) << x << "," << y;
    EXPECT_EQ(Tile(3, 6).currentPiece->chessPosition, platform::Vector2(3, 6));
}

TEST_F(MiniMaxTest, PlaysTheSameMovesWithTheSameScoresAsTheStepByStepSearch) {
    std::mt19937 random(20240613);
    struct Round {
        int depth;
        int positions;
    };
    for (const Round round : {Round{1, 150}, Round{2, 150}, Round{3, 80}, Round{4, 12}}) {
        for (int p = 0; p < round.positions; ++p) {
            SCOPED_TRACE("depth " + std::to_string(round.depth) + ", position " + std::to_string(p));
            ArrangeAtRandom(random);
            LiteralMiniMax literal;
            literal.maxDepth = round.depth;
            const MoveData expected = literal.GetMove();

            platform::LogCapture log;
            MiniMax engine;
            engine.SetMaxDepth(round.depth);
            const MoveData move = engine.GetMove();
            EXPECT_EQ(move.firstPosition, expected.firstPosition);
            EXPECT_EQ(move.secondPosition, expected.secondPosition);
            EXPECT_EQ(move.pieceMoved, expected.pieceMoved);
            EXPECT_EQ(move.pieceKilled, expected.pieceKilled);
            EXPECT_EQ(move.score, expected.score);
            int targeted = 0;
            for (const std::string& line : log.Texts()) targeted += line == "King is being targeted!";
            EXPECT_EQ(targeted, literal.kingTargeted);
        }
    }
}

}  // namespace
}  // namespace tileboard::testing
