// Piece name tags, shared by every view so the trays read the same names from all of them.
#include "view/BoardView.h"

#include "core/Piece.h"
#include "view/PieceSprites.h"

std::string BoardView::PieceNameTag(int piece) {
    const int index = PieceSprites::IndexOfType(Piece::PieceType(piece));
    if (index < 0) return "";
    // As the piece themes choose their set: white only with exactly the white bit.
    return std::to_string(index) + (Piece::Colour(piece) == Piece::White ? "_W" : "_B");
}
