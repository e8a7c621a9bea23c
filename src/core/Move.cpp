// Move: the promotion piece and the readable name of a packed move.
#include "core/Move.h"

#include "core/BoardRepresentation.h"
#include "core/Piece.h"

int Move::PromotionPieceType() const {
    switch (MoveFlag()) {
        case Flag::PromoteToQueen: return Piece::Queen;
        case Flag::PromoteToKnight: return Piece::Knight;
        case Flag::PromoteToRook: return Piece::Rook;
        case Flag::PromoteToBishop: return Piece::Bishop;
        default: return Piece::None;
    }
}

std::string Move::Name() const {
    return BoardRepresentation::SquareNameFromIndex(StartSquare()) + "-" +
           BoardRepresentation::SquareNameFromIndex(TargetSquare());
}
