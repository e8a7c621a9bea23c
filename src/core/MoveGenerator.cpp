// The legal move generator. Attack data first (what the opponent attacks, which rays give
// check, which friendly pieces are pinned), then only the moves that respect it. Rays are
// followed with bitboards, but moves are appended one by one in the fixed order: ray by ray,
// near squares first.
#include "core/MoveGenerator.h"

#include "core/BitBoardUtility.h"
#include "core/BoardRepresentation.h"
#include "core/Piece.h"
#include "core/PrecomputedMoveData.h"
#include "core/SlidingPieces.h"

#include <bit>

namespace {
using Tables = PrecomputedMoveData;

constexpr std::uint64_t Bit(int square) { return std::uint64_t{1} << square; }

// rays[direction][square]: every square beyond `square` in that direction, to the edge.
constexpr std::array<std::array<std::uint64_t, 64>, 8> BuildRays() {
    std::array<std::array<std::uint64_t, 64>, 8> rays{};
    for (int d = 0; d < 8; d++) {
        for (int s = 0; s < 64; s++) {
            for (int n = 1; n <= Tables::numSquaresToEdge[s][d]; n++)
                rays[d][s] |= Bit(s + Tables::directionOffsets[d] * n);
        }
    }
    return rays;
}
constexpr auto rays = BuildRays();

// The first squares of the rook-like and the bishop-like rays of each square: a slider whose
// first squares all hold friendly pieces has no moves.
constexpr std::array<std::array<std::uint64_t, 64>, 2> BuildFirstSteps() {
    std::array<std::array<std::uint64_t, 64>, 2> steps{};
    for (int s = 0; s < 64; s++) {
        steps[0][s] = Tables::kingAttackBitboards[s] & Tables::rookMoves[s];
        steps[1][s] = Tables::kingAttackBitboards[s] & Tables::bishopMoves[s];
    }
    return steps;
}
constexpr auto firstSteps = BuildFirstSteps();

// Directions with a positive offset run towards higher squares: the nearest piece on them
// is the lowest set bit, on the others the highest.
constexpr bool IncreasingDirection(int directionIndex) { return Tables::directionOffsets[directionIndex] > 0; }

int NearestSquare(std::uint64_t squares, int directionIndex) {
    return IncreasingDirection(directionIndex) ? std::countr_zero(squares) : 63 - std::countl_zero(squares);
}

// The squares along one ray up to and including the first occupied one.
std::uint64_t RayUntilBlocked(int square, int directionIndex, std::uint64_t occupied) {
    std::uint64_t ray = rays[directionIndex][square];
    const std::uint64_t blockers = ray & occupied;
    if (blockers != 0) ray ^= rays[directionIndex][NearestSquare(blockers, directionIndex)];
    return ray;
}

}  // namespace

MoveList MoveGenerator::GenerateMoves(Board& board, bool includeQuietMoves) {
    MoveList result;
    moves = result.storage.moves;
    this->board = &board;
    genQuiets = includeQuietMoves;
    Init();
    CalculateAttackData();
    GenerateKingMoves();
    // In double check only the king can move.
    if (!inDoubleCheck) {
        GenerateSlidingMoves();
        GenerateKnightMoves();
        GeneratePawnMoves();
    }
    result.count = static_cast<int>(moves - result.storage.moves);
    moves = nullptr;
    return result;
}

void MoveGenerator::Init() {
    inCheck = false;
    inDoubleCheck = false;
    pinsExistInPosition = false;
    checkRayBitmask = 0;
    pinRayBitmask = 0;
    LoadSideToMove(*board);

    friendlyPieces = board->colourBitboards[friendlyColourIndex];
    opponentPieces = board->colourBitboards[opponentColourIndex];
    allPieces = friendlyPieces | opponentPieces;
    friendlyKingOnBoard = board->HasKing(friendlyColourIndex);
    const bool opponentKing = board->HasKing(opponentColourIndex);
    targetSquares = ~(friendlyPieces | (opponentKing ? Bit(board->KingSquare[opponentColourIndex]) : 0));
}

bool MoveGenerator::HasKingsideCastleRight() const { return board->HasKingsideCastleRight(); }

bool MoveGenerator::HasQueensideCastleRight() const { return board->HasQueensideCastleRight(); }

void MoveGenerator::GenerateKingMoves() {
    if (!friendlyKingOnBoard) return;
    for (const int targetSquare : Tables::kingMoves[friendlyKingSquare]) {
        if (!BitBoardUtility::ContainsSquare(targetSquares, targetSquare)) continue;

        const bool isCapture = BitBoardUtility::ContainsSquare(opponentPieces, targetSquare);
        // A king may not step along the ray of a checking slider, even away from it.
        if (!isCapture && (!genQuiets || SquareIsInCheckRay(targetSquare))) continue;
        if (SquareIsAttacked(targetSquare)) continue;

        *moves++ = Move(friendlyKingSquare, targetSquare);

        // Castling: the step to the neighbouring square was legal, so look one square further.
        if (!inCheck && !isCapture) {
            if ((targetSquare == BoardRepresentation::f1 || targetSquare == BoardRepresentation::f8) &&
                HasKingsideCastleRight() && board->CastlingPiecesAtHome(true)) {
                const int castleKingsideSquare = targetSquare + 1;
                if (!BitBoardUtility::ContainsSquare(allPieces, castleKingsideSquare) &&
                    !SquareIsAttacked(castleKingsideSquare)) {
                    *moves++ = Move(friendlyKingSquare, castleKingsideSquare, Move::Flag::Castling);
                }
            } else if ((targetSquare == BoardRepresentation::d1 || targetSquare == BoardRepresentation::d8) &&
                       HasQueensideCastleRight() && board->CastlingPiecesAtHome(false)) {
                const int castleQueensideSquare = targetSquare - 1;
                if (!BitBoardUtility::ContainsSquare(allPieces, castleQueensideSquare) &&
                    !BitBoardUtility::ContainsSquare(allPieces, castleQueensideSquare - 1) &&
                    !SquareIsAttacked(castleQueensideSquare)) {
                    *moves++ = Move(friendlyKingSquare, castleQueensideSquare, Move::Flag::Castling);
                }
            }
        }
    }
}

void MoveGenerator::GenerateSlidingMoves() {
    SlidingPieces::ForEach(*board, friendlyColourIndex, [this](int square, int startDirIndex, int endDirIndex) {
        GenerateSlidingPieceMoves(square, startDirIndex, endDirIndex);
    });
}

void MoveGenerator::GenerateSlidingPieceMoves(int startSquare, int startDirIndex, int endDirIndex) {
    const bool isPinned = IsPinned(startSquare);
    // A pinned piece cannot resolve a check.
    if (inCheck && isPinned) return;

    std::uint64_t firstSquares = 0;
    if (startDirIndex < 4) firstSquares |= firstSteps[0][startSquare];
    if (endDirIndex > 4) firstSquares |= firstSteps[1][startSquare];
    if ((firstSquares & ~friendlyPieces) == 0) return;

    // In check a ray meets the check ray at most once: that square blocks or captures.
    std::uint64_t allowed = targetSquares;
    if (inCheck) allowed &= checkRayBitmask;
    if (!genQuiets) allowed &= opponentPieces;

    for (int directionIndex = startDirIndex; directionIndex < endDirIndex; directionIndex++) {
        if (isPinned && !IsMovingAlongRay(Tables::directionOffsets[directionIndex], friendlyKingSquare, startSquare))
            continue;

        std::uint64_t targets = RayUntilBlocked(startSquare, directionIndex, allPieces) & allowed;
        if (IncreasingDirection(directionIndex)) {
            for (; targets != 0; targets &= targets - 1) *moves++ = Move(startSquare, std::countr_zero(targets));
        } else {
            for (; targets != 0; targets &= ~Bit(63 - std::countl_zero(targets))) {
                *moves++ = Move(startSquare, 63 - std::countl_zero(targets));
            }
        }
    }
}

void MoveGenerator::GenerateKnightMoves() {
    std::uint64_t allowed = targetSquares;
    if (inCheck) allowed &= checkRayBitmask;
    if (!genQuiets) allowed &= opponentPieces;

    const PieceList& knights = board->knights[friendlyColourIndex];
    for (int i = 0; i < knights.Count(); i++) {
        const int startSquare = knights[i];
        // A pinned knight can never stay on its pin ray.
        if (IsPinned(startSquare)) continue;
        if ((Tables::knightAttackBitboards[startSquare] & allowed) == 0) continue;

        for (const int targetSquare : Tables::knightMoves[startSquare]) {
            if (BitBoardUtility::ContainsSquare(allowed, targetSquare)) *moves++ = Move(startSquare, targetSquare);
        }
    }
}

void MoveGenerator::GeneratePawnMoves() {
    const PieceList& pawns = board->pawns[friendlyColourIndex];
    const int pawnOffset = friendlyColour == Piece::White ? 8 : -8;
    const int startRank = isWhiteToMove ? 1 : 6;
    const int finalRankBeforePromotion = isWhiteToMove ? 6 : 1;

    const int enPassantSquare = board->EnPassantSquare();
    const std::uint64_t capturablePieces = opponentPieces & targetSquares;
    const std::uint64_t captureTargets = capturablePieces | (enPassantSquare >= 0 ? Bit(enPassantSquare) : 0);

    for (int i = 0; i < pawns.Count(); i++) {
        const int startSquare = pawns[i];
        const int rank = BoardRepresentation::RankIndex(startSquare);
        const bool oneStepFromPromotion = rank == finalRankBeforePromotion;
        const bool isPinned = IsPinned(startSquare);

        if (genQuiets) {
            const int squareOneForward = startSquare + pawnOffset;
            if (!BitBoardUtility::ContainsSquare(allPieces, squareOneForward)) {
                // A pinned pawn may still push along its pin ray.
                if (!isPinned || IsMovingAlongRay(pawnOffset, startSquare, friendlyKingSquare)) {
                    if (!inCheck || SquareIsInCheckRay(squareOneForward)) {
                        if (oneStepFromPromotion) {
                            MakePromotionMoves(startSquare, squareOneForward);
                        } else {
                            *moves++ = Move(startSquare, squareOneForward);
                        }
                    }
                    if (rank == startRank) {
                        const int squareTwoForward = squareOneForward + pawnOffset;
                        if (!BitBoardUtility::ContainsSquare(allPieces, squareTwoForward) &&
                            (!inCheck || SquareIsInCheckRay(squareTwoForward))) {
                            *moves++ = Move(startSquare, squareTwoForward, Move::Flag::PawnTwoForward);
                        }
                    }
                }
            }
        }

        // Most pawns have nothing to take; only those that do look at each capture direction.
        if ((Tables::pawnAttackBitboards[startSquare][friendlyColourIndex] & captureTargets) == 0) continue;
        for (int j = 0; j < 2; j++) {
            const int direction = Tables::pawnAttackDirections[friendlyColourIndex][j];
            if (Tables::numSquaresToEdge[startSquare][direction] == 0) continue;
            const int pawnCaptureDir = Tables::directionOffsets[direction];
            const int targetSquare = startSquare + pawnCaptureDir;

            // A pinned pawn may capture only along its pin ray.
            if (isPinned && !IsMovingAlongRay(pawnCaptureDir, friendlyKingSquare, startSquare)) continue;

            if (BitBoardUtility::ContainsSquare(capturablePieces, targetSquare)) {
                if (inCheck && !SquareIsInCheckRay(targetSquare)) continue;
                if (oneStepFromPromotion) {
                    MakePromotionMoves(startSquare, targetSquare);
                } else {
                    *moves++ = Move(startSquare, targetSquare);
                }
            }

            if (targetSquare == enPassantSquare) {
                const int epCapturedPawnSquare = targetSquare + (isWhiteToMove ? -8 : 8);
                if (!InCheckAfterEnPassant(startSquare, targetSquare, epCapturedPawnSquare)) {
                    *moves++ = Move(startSquare, targetSquare, Move::Flag::EnPassantCapture);
                }
            }
        }
    }
}

void MoveGenerator::MakePromotionMoves(int fromSquare, int toSquare) {
    *moves++ = Move(fromSquare, toSquare, Move::Flag::PromoteToQueen);
    if (promotionsToGenerate == PromotionMode::All) {
        *moves++ = Move(fromSquare, toSquare, Move::Flag::PromoteToKnight);
        *moves++ = Move(fromSquare, toSquare, Move::Flag::PromoteToRook);
        *moves++ = Move(fromSquare, toSquare, Move::Flag::PromoteToBishop);
    } else if (promotionsToGenerate == PromotionMode::QueenAndKnight) {
        *moves++ = Move(fromSquare, toSquare, Move::Flag::PromoteToKnight);
    }
}

bool MoveGenerator::IsMovingAlongRay(int rayDir, int startSquare, int targetSquare) const {
    const int moveDir = Tables::directionLookup[targetSquare - startSquare + 63];
    return rayDir == moveDir || -rayDir == moveDir;
}

bool MoveGenerator::IsPinned(int square) const {
    return pinsExistInPosition && BitBoardUtility::ContainsSquare(pinRayBitmask, square);
}

bool MoveGenerator::SquareIsInCheckRay(int square) const {
    return inCheck && BitBoardUtility::ContainsSquare(checkRayBitmask, square);
}

bool MoveGenerator::SquareIsAttacked(int square) const {
    return BitBoardUtility::ContainsSquare(opponentAttackMap, square);
}

void MoveGenerator::GenSlidingAttackMap() {
    opponentSlidingAttackMap = 0;
    opponentOrthogonalSliders = 0;
    opponentDiagonalSliders = 0;
    SlidingPieces::ForEach(*board, opponentColourIndex, [this](int square, int startDirIndex, int endDirIndex) {
        UpdateSlidingAttackPiece(square, startDirIndex, endDirIndex);
        if (startDirIndex < 4) opponentOrthogonalSliders |= Bit(square);
        if (endDirIndex > 4) opponentDiagonalSliders |= Bit(square);
    });
}

void MoveGenerator::UpdateSlidingAttackPiece(int startSquare, int startDirIndex, int endDirIndex) {
    // The rays see through the friendly king, so the king cannot step back along them.
    const std::uint64_t blockers = allPieces & ~(friendlyKingOnBoard ? Bit(friendlyKingSquare) : 0);
    for (int directionIndex = startDirIndex; directionIndex < endDirIndex; directionIndex++) {
        opponentSlidingAttackMap |= RayUntilBlocked(startSquare, directionIndex, blockers);
    }
}

void MoveGenerator::CalculateAttackData() {
    GenSlidingAttackMap();

    // Checks and pins along the rays from the king, looking only along the rays on which an
    // opponent slider of the right kind stands.
    for (int dir = 0; friendlyKingOnBoard && dir < 8; dir++) {
        const bool isDiagonal = dir > 3;
        const std::uint64_t ray = rays[dir][friendlyKingSquare];
        const std::uint64_t sliders = isDiagonal ? opponentDiagonalSliders : opponentOrthogonalSliders;
        if ((ray & sliders) == 0) continue;
        std::uint64_t piecesOnRay = ray & allPieces;

        int square = NearestSquare(piecesOnRay, dir);
        bool isFriendlyPieceAlongRay = false;
        if (BitBoardUtility::ContainsSquare(friendlyPieces, square)) {
            // The piece behind the first friendly one decides; a second friendly one ends it.
            piecesOnRay &= rays[dir][square];
            if (piecesOnRay == 0) continue;
            square = NearestSquare(piecesOnRay, dir);
            if (BitBoardUtility::ContainsSquare(friendlyPieces, square)) continue;
            isFriendlyPieceAlongRay = true;
        }

        if (BitBoardUtility::ContainsSquare(sliders, square)) {
            // From next to the king up to and including the attacker.
            const std::uint64_t rayMask = ray & ~rays[dir][square];
            if (isFriendlyPieceAlongRay) {
                pinsExistInPosition = true;
                pinRayBitmask |= rayMask;
            } else {
                checkRayBitmask |= rayMask;
                inDoubleCheck = inCheck;
                inCheck = true;
            }
        }
        if (inDoubleCheck) break;
    }

    const PieceList& opponentKnights = board->knights[opponentColourIndex];
    bool isKnightCheck = false;
    opponentKnightAttacks = 0;
    for (int i = 0; i < opponentKnights.Count(); i++) {
        const int startSquare = opponentKnights[i];
        opponentKnightAttacks |= Tables::knightAttackBitboards[startSquare];
        if (friendlyKingOnBoard && !isKnightCheck &&
            BitBoardUtility::ContainsSquare(opponentKnightAttacks, friendlyKingSquare)) {
            isKnightCheck = true;
            inDoubleCheck = inCheck;
            inCheck = true;
            checkRayBitmask |= Bit(startSquare);
        }
    }

    const PieceList& opponentPawns = board->pawns[opponentColourIndex];
    opponentPawnAttackMap = 0;
    bool isPawnCheck = false;
    for (int i = 0; i < opponentPawns.Count(); i++) {
        const int pawnSquare = opponentPawns[i];
        const std::uint64_t pawnAttacks = Tables::pawnAttackBitboards[pawnSquare][opponentColourIndex];
        opponentPawnAttackMap |= pawnAttacks;
        if (friendlyKingOnBoard && !isPawnCheck && BitBoardUtility::ContainsSquare(pawnAttacks, friendlyKingSquare)) {
            isPawnCheck = true;
            inDoubleCheck = inCheck;
            inCheck = true;
            checkRayBitmask |= Bit(pawnSquare);
        }
    }

    const int enemyKingSquare = board->KingSquare[opponentColourIndex];
    const std::uint64_t enemyKingAttacks =
        board->HasKing(opponentColourIndex) ? Tables::kingAttackBitboards[enemyKingSquare] : 0;
    opponentAttackMapNoPawns = opponentSlidingAttackMap | opponentKnightAttacks | enemyKingAttacks;
    opponentAttackMap = opponentAttackMapNoPawns | opponentPawnAttackMap;
}

bool MoveGenerator::InCheckAfterEnPassant(int startSquare, int targetSquare, int epCapturedPawnSquare) {
    // Play the capture on the squares alone, look, and put everything back.
    board->Square[targetSquare] = board->Square[startSquare];
    board->Square[startSquare] = Piece::None;
    board->Square[epCapturedPawnSquare] = Piece::None;

    const bool inCheckAfterEpCapture = SquareAttackedAfterEPCapture();

    board->Square[targetSquare] = Piece::None;
    board->Square[startSquare] = Piece::Pawn | friendlyColour;
    board->Square[epCapturedPawnSquare] = Piece::Pawn | opponentColour;
    return inCheckAfterEpCapture;
}

bool MoveGenerator::SquareAttackedAfterEPCapture() const {
    if (!friendlyKingOnBoard) return false;
    // Any check but one by a pawn rules en passant out.
    if (BitBoardUtility::ContainsSquare(opponentAttackMapNoPawns, friendlyKingSquare)) return true;

    // Two squares were emptied at once, which can open a rank (both pawns stood between king
    // and rook) or a diagonal through the captured pawn's square: look along every ray.
    for (int dir = 0; dir < 8; dir++) {
        const bool isDiagonal = dir > 3;
        for (int n = 1; n <= Tables::numSquaresToEdge[friendlyKingSquare][dir]; n++) {
            const int piece = board->Square[friendlyKingSquare + Tables::directionOffsets[dir] * n];
            if (piece == Piece::None) continue;
            if (Piece::IsColour(piece, opponentColour) &&
                (isDiagonal ? Piece::IsBishopOrQueen(piece) : Piece::IsRookOrQueen(piece))) {
                return true;
            }
            break;
        }
    }

    // A pawn check remains unless the captured pawn was the one giving it.
    for (int j = 0; j < 2; j++) {
        const int direction = Tables::pawnAttackDirections[friendlyColourIndex][j];
        if (Tables::numSquaresToEdge[friendlyKingSquare][direction] == 0) continue;
        const int piece = board->Square[friendlyKingSquare + Tables::directionOffsets[direction]];
        if (piece == (Piece::Pawn | opponentColour)) return true;
    }
    return false;
}
