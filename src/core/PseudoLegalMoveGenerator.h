// Moves without regard to checks and pins, and an attack test with which a caller can
// reject a move after making it. The legal generator is the one in use; this one is kept
// for comparison and experiments.
#pragma once

#include "core/Board.h"
#include "core/MoveList.h"
#include "core/SideToMove.h"

class PseudoLegalMoveGenerator : private SideToMove {
public:
    MoveList GenerateMoves(Board& board, bool includeQuietMoves = true, bool includeUnderPromotions = true);

    bool SquareAttacked(int attackSquare, int attackerColour) const;
    // After a move was made: is the king of the side that just moved attacked?
    bool Illegal() const;
    bool InCheck() const { return false; }
    bool HasKingsideCastleRight() const;
    bool HasQueensideCastleRight() const;

private:
    MoveList* moves = nullptr;
    bool genQuiets = true;
    bool genUnderpromotions = true;
    Board* board = nullptr;

    bool IsTarget(int piece) const;
    void GenerateKingMoves();
    void GenerateSlidingMoves();
    void GenerateSlidingPieceMoves(int startSquare, int startDirIndex, int endDirIndex);
    void GenerateKnightMoves();
    void GeneratePawnMoves();
    void MakePromotionMoves(int fromSquare, int toSquare);
};
