#include "view/PieceSprites.h"

#include "core/Piece.h"

#include <stdexcept>
#include <string>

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

std::shared_ptr<platform::Sprite>& PieceSprites::operator[](int index) {
    switch (index) {
        case 0: return pawn;
        case 1: return rook;
        case 2: return knight;
        case 3: return bishop;
        case 4: return queen;
        case 5: return king;
        default: throw std::out_of_range("piece sprite index " + std::to_string(index) + " is not in 0 to 5");
    }
}

const std::shared_ptr<platform::Sprite>& PieceSprites::operator[](int index) const {
    return const_cast<PieceSprites&>(*this)[index];
}
