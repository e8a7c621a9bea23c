/*
 * Maps a bare piece type, without its colour bit, to its place in the sets, pawn 0 to king 5.
 */
#include "view/PieceSprites.h"

#include "core/Piece.h"

int PieceSprites::IndexOfType(int pieceType) {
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
