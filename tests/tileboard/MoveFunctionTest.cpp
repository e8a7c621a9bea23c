// How the tile board's pieces move and in which order their moves are listed.
#include "TileBoardFixture.h"
#include "tileboard/MoveFunction.h"

#include <utility>
#include <vector>

namespace tileboard::testing {
namespace {

using Targets = std::vector<std::pair<int, int>>;

// Checks the move generator against a table of small positions. For each row the fixture sets up
// the diagram, the generator is asked about the piece on tile (x, y), and its target tiles are
// compared with the expected list in order as well as content. Order matters because the search
// keeps the first of equally scored moves. A separate test covers a piece of kind NONE, which the
// diagrams are not used for.
struct Case {
    const char* what;
    const char* diagram;
    int x, y;  // the piece asked about
    Targets targets;
};

// Diagrams run from y = 7 down to y = 0. In the rook case the fifth row, "p7", is y = 3: the rook
// on (0, 0) goes up to take there, then right to (1, 0), stopped by its own knight on (2, 0). The
// knight's steps begin (+1, -2), (+1, +2), (-1, +2), (-1, -2); those off the board or onto its own
// side drop out without disturbing the rest.
const Case kCases[] = {
    {"a pawn that has not moved offers two steps", "8/8/8/8/8/8/P7/8", 0, 1, {{0, 2}, {0, 3}}},
    {"a pawn that has moved offers one", "8/8/8/8/8/P7/8/8", 0, 2, {{0, 3}}},
    {"a pawn blocked on its first square offers nothing", "8/8/8/8/8/n7/P7/8", 0, 1, {}},
    {"a pawn blocked on its second square offers one step", "8/8/8/8/N7/8/P7/8", 0, 1, {{0, 2}}},
    {"a pawn takes diagonally, x - 1 first, never straight ahead", "8/8/8/2ppp3/3P4/8/8/8", 3, 3, {{2, 4}, {4, 4}}},
    {"a black pawn goes down the board", "8/4p3/8/8/8/8/8/8", 4, 6, {{4, 5}, {4, 4}}},
    {"a pawn on the last row has nowhere to go", "P7/8/8/8/8/8/8/8", 0, 7, {}},
    {"a rook takes the first enemy on its line and stops, and stops before its own",
     "8/8/8/8/p7/8/8/R1N5",
     0,
     0,
     {{0, 1}, {0, 2}, {0, 3}, {1, 0}}},
    {"a bishop: up-right, down-right, up-left, down-left",
     "8/8/8/8/8/8/1b6/8",
     1,
     1,
     {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {2, 0}, {0, 2}, {0, 0}}},
    {"a queen: the bishop's lines, then the rook's",
     "8/8/8/8/8/1P6/QP6/1P6",
     0,
     1,
     {{0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 0}}},
    {"a knight jumps in its fixed order",
     "8/8/8/8/3N4/8/8/8",
     3,
     3,
     {{4, 1}, {4, 5}, {2, 5}, {2, 1}, {5, 4}, {5, 2}, {1, 4}, {1, 2}}},
    {"a knight takes enemies and skips its own side",
     "8/8/8/8/8/p7/2N5/P7",
     2,
     1,
     {{3, 3}, {1, 3}, {4, 2}, {4, 0}, {0, 2}}},
    {"a king steps to its neighbours, x outer, y inner, not onto its own", "8/8/8/8/8/8/8/KN6", 0, 0, {{0, 1}, {1, 1}}},
    {"a king in the middle",
     "8/8/8/8/3k4/8/8/8",
     3,
     3,
     {{2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 4}, {4, 2}, {4, 3}, {4, 4}}},
};

class MoveFunctionTest : public TileBoardFixture {};

TEST_F(MoveFunctionTest, ListsEachPiecesMovesInItsOrder) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Arrange(c.diagram);
        ChessPiece* piece = Tile(c.x, c.y).currentPiece.get();
        // Stops the test if x, y names an empty tile, since the piece is dereferenced next.
        ASSERT_NE(piece, nullptr);
        const std::vector<MoveData> moves = MoveFunction(board()).GetMoves(*piece, piece->chessPosition);
        Targets targets;
        for (const MoveData& move : moves) {
            EXPECT_EQ(move.firstPosition, &Tile(c.x, c.y));
            EXPECT_EQ(move.pieceMoved, piece);
            // Listing does not make the moves, so the target tile still holds whatever would be
            // taken; on an empty tile both sides are null.
            EXPECT_EQ(move.pieceKilled, move.secondPosition->currentPiece);
            EXPECT_EQ(move.score, MoveData::kNoScore);
            targets.emplace_back(move.secondPosition->x(), move.secondPosition->y());
        }
        // Comparing whole vectors also catches missing, extra or repeated moves.
        EXPECT_EQ(targets, c.targets);
    }
}

TEST_F(MoveFunctionTest, APieceWithoutAKindHasNoMoves) {
    Arrange("8/8/8/8/8/8/8/8");
    // Placed directly with Put, so that the tile is occupied and the empty list comes from the
    // kind alone.
    ChessPiece& piece = Put(PieceType::NONE, PlayerTeam::WHITE, 3, 3);
    EXPECT_TRUE(MoveFunction(board()).GetMoves(piece, piece.chessPosition).empty());
}

}  // namespace
}  // namespace tileboard::testing
