// Strictly legal moves from attack maps, check rays and pin rays, in a fixed order that the
// search's tie-breaks and the perft breakdown depend on. Never makes a move to test one.
#pragma once

#include "core/Board.h"
#include "core/MoveList.h"
#include "core/SideToMove.h"

#include <cstdint>

class MoveGenerator : private SideToMove {
public:
    enum class PromotionMode { All = 0, QueenOnly = 1, QueenAndKnight = 2 };

    PromotionMode promotionsToGenerate = PromotionMode::All;

    // A new list of the legal moves of the side to move; captures only (with capture
    // promotions and en passant) when includeQuietMoves is false.
    MoveList GenerateMoves(Board& board, bool includeQuietMoves = true);

    // Whether the position of the last call was check.
    bool InCheck() const { return inCheck; }
    bool HasKingsideCastleRight() const;
    bool HasQueensideCastleRight() const;

    std::uint64_t opponentKnightAttacks = 0;
    std::uint64_t opponentAttackMapNoPawns = 0;
    std::uint64_t opponentAttackMap = 0;
    std::uint64_t opponentPawnAttackMap = 0;
    std::uint64_t opponentSlidingAttackMap = 0;

private:
    Move* moves = nullptr;  // the next free entry of the list being filled
    bool inCheck = false;
    bool inDoubleCheck = false;
    bool pinsExistInPosition = false;
    std::uint64_t checkRayBitmask = 0;
    std::uint64_t pinRayBitmask = 0;
    bool genQuiets = true;
    Board* board = nullptr;
    // A position may leave a side without its king (a study): that side is never in check
    // and has nothing pinned, and friendlyKingSquare means nothing.
    bool friendlyKingOnBoard = true;

    // Occupancy of the position, from the board.
    std::uint64_t friendlyPieces = 0;
    std::uint64_t opponentPieces = 0;
    std::uint64_t allPieces = 0;
    // Squares a piece may move to: not its own side's, and never the opponent's king, which
    // only an impossible position (the side not to move in check) would offer.
    std::uint64_t targetSquares = 0;
    // Squares of the opponent's rooks and queens, and of its bishops and queens.
    std::uint64_t opponentOrthogonalSliders = 0;
    std::uint64_t opponentDiagonalSliders = 0;

    void Init();
    void CalculateAttackData();
    void GenSlidingAttackMap();
    void UpdateSlidingAttackPiece(int startSquare, int startDirIndex, int endDirIndex);
    void GenerateKingMoves();
    void GenerateSlidingMoves();
    void GenerateSlidingPieceMoves(int startSquare, int startDirIndex, int endDirIndex);
    void GenerateKnightMoves();
    void GeneratePawnMoves();
    void MakePromotionMoves(int fromSquare, int toSquare);
    bool IsMovingAlongRay(int rayDir, int startSquare, int targetSquare) const;
    bool IsPinned(int square) const;
    bool SquareIsInCheckRay(int square) const;
    bool SquareIsAttacked(int square) const;
    bool InCheckAfterEnPassant(int startSquare, int targetSquare, int epCapturedPawnSquare);
    bool SquareAttackedAfterEPCapture() const;
};
