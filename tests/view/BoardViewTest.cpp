// Piece name tags: the names the captured-piece trays read from every board view.
#include "core/Piece.h"
#include "view/BoardView.h"

#include <gtest/gtest.h>

namespace {

struct TagCase {
    int piece;
    const char* tag;
};

TEST(BoardViewTest, PieceNameTagsNameTheThemeIndexAndColour) {
    const TagCase cases[] = {
        {Piece::Pawn | Piece::White, "0_W"},
        {Piece::Rook | Piece::White, "1_W"},
        {Piece::Knight | Piece::White, "2_W"},
        {Piece::Bishop | Piece::White, "3_W"},
        {Piece::Queen | Piece::White, "4_W"},
        {Piece::King | Piece::White, "5_W"},
        {Piece::Pawn | Piece::Black, "0_B"},
        {Piece::Queen | Piece::Black, "4_B"},
        {Piece::King | Piece::Black, "5_B"},
        // A code without colour bits is drawn from the black set, so it is named black.
        {Piece::Knight, "2_B"},
        // No picture: an empty square and the two unused types.
        {Piece::None, ""},
        {4 | Piece::White, ""},
        {Piece::Black, ""},
    };
    for (const TagCase& c : cases) EXPECT_EQ(BoardView::PieceNameTag(c.piece), c.tag) << "piece " << c.piece;
}

}  // namespace
