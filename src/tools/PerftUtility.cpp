// Move names in the form other engines print in their perft breakdowns.
#include "tools/PerftUtility.h"

#include "core/BoardRepresentation.h"

namespace Chess::Testing {

std::string PerftUtility::MoveName(Move move) {
    std::string name = BoardRepresentation::SquareNameFromIndex(move.StartSquare());
    name += BoardRepresentation::SquareNameFromIndex(move.TargetSquare());
    switch (move.MoveFlag()) {
        case Move::Flag::PromoteToQueen: name += 'q'; break;
        case Move::Flag::PromoteToKnight: name += 'n'; break;
        case Move::Flag::PromoteToRook: name += 'r'; break;
        case Move::Flag::PromoteToBishop: name += 'b'; break;
        default: break;
    }
    return name;
}

}  // namespace Chess::Testing
