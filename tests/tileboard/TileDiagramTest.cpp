// Reading tile board positions from FEN-style piece placement.
#include "tileboard/TileDiagram.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace tileboard {
namespace {

// Checks both outcomes of TileDiagram::Read: a list of placed pieces in reading order, where the
// first row written lands on y = 7 and the last on y = 0, or a std::invalid_argument whose text
// says what is wrong with the diagram.
TEST(TileDiagram, TheStartPositionPutsWhiteOnRowsZeroAndOne) {
    const std::vector<PlacedPiece> pieces = TileDiagram::Read(TileDiagram::kStart);
    ASSERT_EQ(pieces.size(), 32u);
    // Black's back row comes first, from x = 0.
    EXPECT_EQ(pieces.front().kind, PieceType::ROOK);
    EXPECT_EQ(pieces.front().team, PlayerTeam::BLACK);
    EXPECT_EQ(pieces.front().y, 7);
    EXPECT_EQ(pieces[4].kind, PieceType::KING);
    EXPECT_EQ(pieces[4].x, 4);
    EXPECT_EQ(pieces.back().kind, PieceType::ROOK);
    EXPECT_EQ(pieces.back().team, PlayerTeam::WHITE);
    EXPECT_EQ(pieces.back().x, 7);
    EXPECT_EQ(pieces.back().y, 0);
}

TEST(TileDiagram, RefusesWhatIsNotEightRowsOfEightTiles) {
    // Each pair is a diagram and a fragment its message must contain. Rows in messages count from
    // 1 as written, so "row 1" is y = 7 on the board and "row 8" is y = 0.
    const std::pair<const char*, const char*> cases[] = {
        {"8/8/8/8/8/8/8", "eight full rows"},
        {"8/8/8/8/8/8/8/8/8", "one row too many"},
        {"7/8/8/8/8/8/8/8", "row 1: holds 7 tiles"},
        {"8/8/ppppppppp/8/8/8/8/8", "row 3: runs past 8 tiles"},
        {"8/8/8/8/8/8/8/7x", "row 8: 'x' is not a piece"},
        {"", "eight full rows"},
    };
    for (const auto& [diagram, message] : cases) {
        SCOPED_TRACE(diagram);
        try {
            TileDiagram::Read(diagram);
            // Reached only when Read returned normally.
            ADD_FAILURE() << "read without an error";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace tileboard
