// Which pieces attack which squares, by the pieces' plain reach (a pawn's diagonals, sliders
// stopped by the first piece), pins and checks aside: what a puzzle's theme detectors ask.
#pragma once

#include <vector>

class Board;

class SquareAttacks {
public:
    // Whether the piece on `from` reaches `to`.
    static bool Attacks(const Board& board, int from, int to);
    // The squares the piece on `from` reaches.
    static std::vector<int> From(const Board& board, int from);
    // The squares of the pieces of `colour` (Piece::White or Piece::Black) that reach `square`.
    static std::vector<int> AttackersOf(const Board& board, int square, int colour);
    // The first piece's square from `from` in the step (file, rank), or -1 at the edge.
    static int FirstPieceAlong(const Board& board, int from, int fileStep, int rankStep);
};
