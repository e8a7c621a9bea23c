// The tile board engine's weights: piece values, and the twelve square tables read [x][y].
#include "engine/PieceSquareTable.h"
#include "tileboard/MoveHeuristic.h"

#include <gtest/gtest.h>

namespace tileboard {
namespace {

// Pins the numbers that the tile board's search scores with. The first test fixes the material
// value of each kind, the second looks up single tiles through GetBoardWeight, and the third
// compares whole tables with the engine's tables or with the opposite colour's. The lookups show
// that kind and side select the right table, while the full comparison shows that the tables keep
// their relation on every tile. A deliberate change of weights has to be made here as well.
TEST(MoveHeuristic, PieceWeights) {
    const std::pair<PieceType, int> cases[] = {
        {PieceType::PAWN, 1},  {PieceType::BISHOP, 3},     {PieceType::KNIGHT, 3}, {PieceType::ROOK, 5},
        {PieceType::QUEEN, 9}, {PieceType::KING, 1000000}, {PieceType::NONE, -1},
    };
    for (const auto& [kind, weight] : cases) EXPECT_EQ(MoveHeuristic::GetPieceWeight(kind), weight);
}

TEST(MoveHeuristic, BoardWeightsAtChosenTiles) {
    struct Case {
        const char* what;
        PieceType kind;
        PlayerTeam team;
        // x selects the table's row and y the entry within it.
        int x, y;
        int weight;
    };
    // Black's lookups turn x into 7 - x and keep y: the black bishop on (2, 1) reads the same 10
    // as the white one on (5, 1). The queens break this pattern on purpose: Black on (2, 3) gets 5
    // although White on (5, 3) gets 10, because their tables have different sources.
    const Case cases[] = {
        {"white pawn, its own table: x = 1 is all 30", PieceType::PAWN, PlayerTeam::WHITE, 1, 6, 30},
        {"white pawn, x = 7 is all 5", PieceType::PAWN, PlayerTeam::WHITE, 7, 3, 5},
        {"black pawn mirrors white in x", PieceType::PAWN, PlayerTeam::BLACK, 1, 6, 10},
        {"black pawn earns nothing at x = 0", PieceType::PAWN, PlayerTeam::BLACK, 0, 4, 0},
        {"white knight, its own centre of 25", PieceType::KNIGHT, PlayerTeam::WHITE, 3, 3, 25},
        {"black knight mirrors white", PieceType::KNIGHT, PlayerTeam::BLACK, 1, 7, -40},
        {"white bishop: row x of the engine's table", PieceType::BISHOP, PlayerTeam::WHITE, 5, 1, 10},
        {"black bishop mirrors white", PieceType::BISHOP, PlayerTeam::BLACK, 2, 1, 10},
        {"white rook", PieceType::ROOK, PlayerTeam::WHITE, 1, 1, 10},
        {"black rook mirrors white", PieceType::ROOK, PlayerTeam::BLACK, 0, 3, 5},
        {"white queen, its own table", PieceType::QUEEN, PlayerTeam::WHITE, 5, 3, 10},
        {"black queen mirrors the engine's queens, not White's", PieceType::QUEEN, PlayerTeam::BLACK, 2, 3, 5},
        {"white king", PieceType::KING, PlayerTeam::WHITE, 4, 0, -20},
        {"black king mirrors white", PieceType::KING, PlayerTeam::BLACK, 4, 7, -30},
        {"any other side reads White's tables", PieceType::PAWN, PlayerTeam::NONE, 1, 0, 30},
        {"a kind without tables", PieceType::NONE, PlayerTeam::WHITE, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MoveHeuristic::GetBoardWeight(c.kind, c.x, c.y, c.team), c.weight);
    }
}

TEST(MoveHeuristic, SharedAndMirroredTablesHoldWhatTheyAreMadeFrom) {
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            // The engine's tables are flat, eight entries to a row. For x = 2, y = 3 the plain
            // index is 19 and the mirrored one 5 * 8 + 3 = 43.
            const auto row = static_cast<std::size_t>(x * 8 + y), mirrored = static_cast<std::size_t>((7 - x) * 8 + y);
            const auto X = static_cast<std::size_t>(x), Y = static_cast<std::size_t>(y),
                       MX = static_cast<std::size_t>(7 - x);
            // These tables must equal the engine's entry for entry, so editing only one of the two
            // fails here.
            EXPECT_EQ(MoveHeuristic::BishopWhiteBoardWeight[X][Y], PieceSquareTable::bishops[row]);
            EXPECT_EQ(MoveHeuristic::RookWhiteBoardWeight[X][Y], PieceSquareTable::rooks[row]);
            EXPECT_EQ(MoveHeuristic::KingWhiteBoardWeight[X][Y], PieceSquareTable::kingMiddle[row]);
            EXPECT_EQ(MoveHeuristic::QueenBlackBoardWeight[X][Y], PieceSquareTable::queens[mirrored]);
            EXPECT_EQ(MoveHeuristic::KnightBlackBoardWeight[X][Y], MoveHeuristic::KnightWhiteBoardWeight[MX][Y]);
            EXPECT_EQ(MoveHeuristic::KingBlackBoardWeight[X][Y], MoveHeuristic::KingWhiteBoardWeight[MX][Y]);
            // Row 0 is the exception to the mirroring: it would take White's row x = 7, which
            // holds 5s, but is 0 instead.
            EXPECT_EQ(MoveHeuristic::PawnBlackBoardWeight[X][Y],
                      x == 0 ? 0 : MoveHeuristic::PawnWhiteBoardWeight[MX][Y]);
        }
    }
}

}  // namespace
}  // namespace tileboard
