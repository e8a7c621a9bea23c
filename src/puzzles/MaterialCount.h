// Material in the points every chess player counts (pawn 1, knight and bishop 3, rook 5,
// queen 9): what a puzzle wins, and which endgame it is.
#pragma once

class Board;

struct MaterialCount {
    // The points of one piece type (0 for the king and for no piece).
    static int Points(int pieceType);
    // The points of all pieces of one colour (Piece::White or Piece::Black), pawns included.
    static int Of(const Board& board, int colour);
    // The points of one colour's pieces other than pawns and the king.
    static int PiecesOf(const Board& board, int colour);
    // Points of `colour` less those of the other side.
    static int Balance(const Board& board, int colour);
};
