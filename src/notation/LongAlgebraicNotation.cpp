// Writing and reading moves in long algebraic notation.
#include "notation/LongAlgebraicNotation.h"

#include "core/Board.h"
#include "core/BoardRepresentation.h"
#include "core/MoveGenerator.h"

// Spells a move from its two squares and its promotion flag, and reads text by spelling the
// position's generated moves the same way until one matches.
std::string LongAlgebraicNotation::FromMove(Move move) {
    if (move.IsInvalid()) return "0000";
    std::string text = BoardRepresentation::SquareNameFromIndex(move.StartSquare()) +
                       BoardRepresentation::SquareNameFromIndex(move.TargetSquare());
    switch (move.MoveFlag()) {
        case Move::Flag::PromoteToQueen: text += 'q'; break;
        case Move::Flag::PromoteToKnight: text += 'n'; break;
        case Move::Flag::PromoteToRook: text += 'r'; break;
        case Move::Flag::PromoteToBishop: text += 'b'; break;
        default: break;
    }
    return text;
}

Move LongAlgebraicNotation::ToMove(Board& board, const std::string& text) {
    MoveGenerator generator;
    // The comparison is exact: for a promoting pawn, e7e8q is found, while e7e8 or e7e8Q gives the
    // invalid move.
    for (const Move move : generator.GenerateMoves(board)) {
        if (FromMove(move) == text) return move;
    }
    return Move::InvalidMove();
}
