// Piece name tags, shared by every view so the trays read the same names from all of them.
#include "view/BoardView.h"

#include "core/Piece.h"

int BoardView::ThemeIndexOfType(int pieceType) {
    switch (pieceType) {
        case Piece::Pawn: return 0;
        case Piece::Rook: return 1;
        case Piece::Knight: return 2;
        case Piece::Bishop: return 3;
        case Piece::Queen: return 4;
        case Piece::King: return 5;
        default: return -1;
    }
}

std::string BoardView::PieceNameTag(int piece) {
    const int index = ThemeIndexOfType(Piece::PieceType(piece));
    if (index < 0) return "";
    // As the piece themes choose their set: white only with exactly the white bit.
    return std::to_string(index) + (Piece::Colour(piece) == Piece::White ? "_W" : "_B");
}
