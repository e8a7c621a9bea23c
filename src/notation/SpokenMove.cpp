// Check and mate come from the notation writer's own mark, so both always agree.
#include "notation/SpokenMove.h"

#include "core/Board.h"
#include "core/BoardRepresentation.h"
#include "core/Piece.h"
#include "notation/PGNCreator.h"

// Puts a move into an English phrase: the side, the piece and what it does, then any check or
// mate. Describe reads the board as it stands before the move, so the start square still holds the
// mover and the target square whatever it captures.
std::string SpokenMove::PieceName(int pieceType) {
    switch (pieceType) {
        case Piece::King: return "king";
        case Piece::Pawn: return "pawn";
        case Piece::Knight: return "knight";
        case Piece::Bishop: return "bishop";
        case Piece::Rook: return "rook";
        case Piece::Queen: return "queen";
        default: return "piece";
    }
}

std::string SpokenMove::Describe(const Board& board, Move move) {
    const int start = move.StartSquare();
    const int target = move.TargetSquare();
    const std::string side = board.WhiteToMove ? "White: " : "Black: ";
    const std::string san = PGNCreator::NotationFromMove(board, move);
    std::string words;
    if (move.MoveFlag() == Move::Flag::Castling) {
        // The remainder is the target's file, counted from 0 for a, so a king landing on the g
        // file (6) has castled kingside.
        words = target % 8 == 6 ? "castles kingside" : "castles queenside";
    } else {
        const std::string square = BoardRepresentation::SquareNameFromIndex(target);
        words = PieceName(Piece::PieceType(board.Square[start]));
        // Tested before the ordinary capture because the target square of an en passant capture is
        // empty and would read as a plain move.
        if (move.MoveFlag() == Move::Flag::EnPassantCapture) {
            words += " takes pawn on " + square + ", en passant";
        } else if (board.Square[target] != Piece::None) {
            words += " takes " + PieceName(Piece::PieceType(board.Square[target])) + " on " + square;
        } else {
            words += " to " + square;
        }
        if (move.IsPromotion()) words += ", becomes a " + PieceName(move.PromotionPieceType());
    }
    if (!san.empty() && san.back() == '#') words += ", checkmate";
    if (!san.empty() && san.back() == '+') words += ", check";
    return side + words;
}
