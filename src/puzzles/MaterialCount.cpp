// Material counted square by square.
#include "puzzles/MaterialCount.h"

#include "core/Board.h"
#include "core/Piece.h"

// Scores a side by walking the board's squares and adding a fixed value for each piece of that
// colour. The two sums, with and without pawns, both take their values from Points, and Balance
// subtracts one full sum from the other.
int MaterialCount::Points(int pieceType) {
    switch (pieceType) {
        case Piece::Pawn: return 1;
        case Piece::Knight:
        case Piece::Bishop: return 3;
        case Piece::Rook: return 5;
        case Piece::Queen: return 9;
        default: return 0;
    }
}

int MaterialCount::Of(const Board& board, int colour) {
    int points = 0;
    for (const int piece : board.Square) {
        if (piece != Piece::None && Piece::IsColour(piece, colour)) points += Points(Piece::PieceType(piece));
    }
    return points;
}

// Kings pass the filter but add 0, so king, rook and two pawns give 5 here and 7 in Of.
int MaterialCount::PiecesOf(const Board& board, int colour) {
    int points = 0;
    for (const int piece : board.Square) {
        if (piece != Piece::None && Piece::IsColour(piece, colour) && Piece::PieceType(piece) != Piece::Pawn) {
            points += Points(Piece::PieceType(piece));
        }
    }
    return points;
}

int MaterialCount::Balance(const Board& board, int colour) {
    return Of(board, colour) - Of(board, colour == Piece::White ? Piece::Black : Piece::White);
}
