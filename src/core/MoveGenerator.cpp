// The legal move generator. Attack data first (what the opponent attacks, which rays give
// check, which friendly pieces are pinned), then only the moves that respect it.
#include "core/MoveGenerator.h"

#include "core/BitBoardUtility.h"
#include "core/BoardRepresentation.h"
#include "core/Piece.h"
#include "core/PrecomputedMoveData.h"

namespace {
using Tables = PrecomputedMoveData;

constexpr std::uint64_t Bit(int square) { return std::uint64_t{1} << square; }
}  // namespace

MoveList MoveGenerator::GenerateMoves(Board& board, bool includeQuietMoves) {
    MoveList result;
    moves = &result;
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
    moves = nullptr;
    return result;
}

void MoveGenerator::Init() {
    inCheck = false;
    inDoubleCheck = false;
    pinsExistInPosition = false;
    checkRayBitmask = 0;
    pinRayBitmask = 0;
    isWhiteToMove = board->ColourToMove == Piece::White;
    friendlyColour = board->ColourToMove;
    opponentColour = board->OpponentColour;
    friendlyKingSquare = board->KingSquare[board->ColourToMoveIndex];
    friendlyColourIndex = board->WhiteToMove ? Board::WhiteIndex : Board::BlackIndex;
    opponentColourIndex = 1 - friendlyColourIndex;
}

bool MoveGenerator::HasKingsideCastleRight() const {
    const std::uint32_t mask = board->WhiteToMove ? 1 : 4;
    return (board->currentGameState & mask) != 0;
}

bool MoveGenerator::HasQueensideCastleRight() const {
    const std::uint32_t mask = board->WhiteToMove ? 2 : 8;
    return (board->currentGameState & mask) != 0;
}

void MoveGenerator::GenerateKingMoves() {
    for (const int targetSquare : Tables::kingMoves[friendlyKingSquare]) {
        const int pieceOnTargetSquare = board->Square[targetSquare];
        if (Piece::IsColour(pieceOnTargetSquare, friendlyColour)) continue;

        const bool isCapture = Piece::IsColour(pieceOnTargetSquare, opponentColour);
        // A king may not step along the ray of a checking slider, even away from it.
        if (!isCapture && (!genQuiets || SquareIsInCheckRay(targetSquare))) continue;
        if (SquareIsAttacked(targetSquare)) continue;

        moves->push_back(Move(friendlyKingSquare, targetSquare));

        // Castling: the step to the neighbouring square was legal, so look one square further.
        if (!inCheck && !isCapture) {
            if ((targetSquare == BoardRepresentation::f1 || targetSquare == BoardRepresentation::f8) &&
                HasKingsideCastleRight()) {
                const int castleKingsideSquare = targetSquare + 1;
                if (board->Square[castleKingsideSquare] == Piece::None && !SquareIsAttacked(castleKingsideSquare)) {
                    moves->push_back(Move(friendlyKingSquare, castleKingsideSquare, Move::Flag::Castling));
                }
            } else if ((targetSquare == BoardRepresentation::d1 || targetSquare == BoardRepresentation::d8) &&
                       HasQueensideCastleRight()) {
                const int castleQueensideSquare = targetSquare - 1;
                if (board->Square[castleQueensideSquare] == Piece::None &&
                    board->Square[castleQueensideSquare - 1] == Piece::None &&
                    !SquareIsAttacked(castleQueensideSquare)) {
                    moves->push_back(Move(friendlyKingSquare, castleQueensideSquare, Move::Flag::Castling));
                }
            }
        }
    }
}

void MoveGenerator::GenerateSlidingMoves() {
    const PieceList& rooks = board->rooks[friendlyColourIndex];
    for (int i = 0; i < rooks.Count(); i++) GenerateSlidingPieceMoves(rooks[i], 0, 4);
    const PieceList& bishops = board->bishops[friendlyColourIndex];
    for (int i = 0; i < bishops.Count(); i++) GenerateSlidingPieceMoves(bishops[i], 4, 8);
    const PieceList& queens = board->queens[friendlyColourIndex];
    for (int i = 0; i < queens.Count(); i++) GenerateSlidingPieceMoves(queens[i], 0, 8);
}

void MoveGenerator::GenerateSlidingPieceMoves(int startSquare, int startDirIndex, int endDirIndex) {
    const bool isPinned = IsPinned(startSquare);
    // A pinned piece cannot resolve a check.
    if (inCheck && isPinned) return;

    for (int directionIndex = startDirIndex; directionIndex < endDirIndex; directionIndex++) {
        const int currentDirOffset = Tables::directionOffsets[directionIndex];
        if (isPinned && !IsMovingAlongRay(currentDirOffset, friendlyKingSquare, startSquare)) continue;

        for (int n = 0; n < Tables::numSquaresToEdge[startSquare][directionIndex]; n++) {
            const int targetSquare = startSquare + currentDirOffset * (n + 1);
            const int targetSquarePiece = board->Square[targetSquare];
            if (Piece::IsColour(targetSquarePiece, friendlyColour)) break;

            const bool isCapture = targetSquarePiece != Piece::None;
            const bool movePreventsCheck = SquareIsInCheckRay(targetSquare);
            if (movePreventsCheck || !inCheck) {
                if (genQuiets || isCapture) moves->push_back(Move(startSquare, targetSquare));
            }
            // The first square that captures or blocks ends the ray.
            if (isCapture || movePreventsCheck) break;
        }
    }
}

void MoveGenerator::GenerateKnightMoves() {
    const PieceList& knights = board->knights[friendlyColourIndex];
    for (int i = 0; i < knights.Count(); i++) {
        const int startSquare = knights[i];
        // A pinned knight can never stay on its pin ray.
        if (IsPinned(startSquare)) continue;

        for (const int targetSquare : Tables::knightMoves[startSquare]) {
            const int targetSquarePiece = board->Square[targetSquare];
            const bool isCapture = Piece::IsColour(targetSquarePiece, opponentColour);
            if (genQuiets || isCapture) {
                if (Piece::IsColour(targetSquarePiece, friendlyColour) || (inCheck && !SquareIsInCheckRay(targetSquare))) {
                    continue;
                }
                moves->push_back(Move(startSquare, targetSquare));
            }
        }
    }
}

void MoveGenerator::GeneratePawnMoves() {
    const PieceList& pawns = board->pawns[friendlyColourIndex];
    const int pawnOffset = friendlyColour == Piece::White ? 8 : -8;
    const int startRank = isWhiteToMove ? 1 : 6;
    const int finalRankBeforePromotion = isWhiteToMove ? 6 : 1;

    const int enPassantFile = static_cast<int>((board->currentGameState >> 4) & 15) - 1;
    int enPassantSquare = -1;
    if (enPassantFile != -1) enPassantSquare = 8 * (isWhiteToMove ? 5 : 2) + enPassantFile;

    for (int i = 0; i < pawns.Count(); i++) {
        const int startSquare = pawns[i];
        const int rank = BoardRepresentation::RankIndex(startSquare);
        const bool oneStepFromPromotion = rank == finalRankBeforePromotion;

        if (genQuiets) {
            const int squareOneForward = startSquare + pawnOffset;
            if (board->Square[squareOneForward] == Piece::None) {
                // A pinned pawn may still push along its pin ray.
                if (!IsPinned(startSquare) || IsMovingAlongRay(pawnOffset, startSquare, friendlyKingSquare)) {
                    if (!inCheck || SquareIsInCheckRay(squareOneForward)) {
                        if (oneStepFromPromotion) {
                            MakePromotionMoves(startSquare, squareOneForward);
                        } else {
                            moves->push_back(Move(startSquare, squareOneForward));
                        }
                    }
                    if (rank == startRank) {
                        const int squareTwoForward = squareOneForward + pawnOffset;
                        if (board->Square[squareTwoForward] == Piece::None &&
                            (!inCheck || SquareIsInCheckRay(squareTwoForward))) {
                            moves->push_back(Move(startSquare, squareTwoForward, Move::Flag::PawnTwoForward));
                        }
                    }
                }
            }
        }

        for (int j = 0; j < 2; j++) {
            const int direction = Tables::pawnAttackDirections[friendlyColourIndex][j];
            if (Tables::numSquaresToEdge[startSquare][direction] == 0) continue;
            const int pawnCaptureDir = Tables::directionOffsets[direction];
            const int targetSquare = startSquare + pawnCaptureDir;
            const int targetPiece = board->Square[targetSquare];

            // A pinned pawn may capture only along its pin ray.
            if (IsPinned(startSquare) && !IsMovingAlongRay(pawnCaptureDir, friendlyKingSquare, startSquare)) continue;

            if (Piece::IsColour(targetPiece, opponentColour)) {
                if (inCheck && !SquareIsInCheckRay(targetSquare)) continue;
                if (oneStepFromPromotion) {
                    MakePromotionMoves(startSquare, targetSquare);
                } else {
                    moves->push_back(Move(startSquare, targetSquare));
                }
            }

            if (targetSquare == enPassantSquare) {
                const int epCapturedPawnSquare = targetSquare + (isWhiteToMove ? -8 : 8);
                if (!InCheckAfterEnPassant(startSquare, targetSquare, epCapturedPawnSquare)) {
                    moves->push_back(Move(startSquare, targetSquare, Move::Flag::EnPassantCapture));
                }
            }
        }
    }
}

void MoveGenerator::MakePromotionMoves(int fromSquare, int toSquare) {
    moves->push_back(Move(fromSquare, toSquare, Move::Flag::PromoteToQueen));
    if (promotionsToGenerate == PromotionMode::All) {
        moves->push_back(Move(fromSquare, toSquare, Move::Flag::PromoteToKnight));
        moves->push_back(Move(fromSquare, toSquare, Move::Flag::PromoteToRook));
        moves->push_back(Move(fromSquare, toSquare, Move::Flag::PromoteToBishop));
    } else if (promotionsToGenerate == PromotionMode::QueenAndKnight) {
        moves->push_back(Move(fromSquare, toSquare, Move::Flag::PromoteToKnight));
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
    const PieceList& rooks = board->rooks[opponentColourIndex];
    for (int i = 0; i < rooks.Count(); i++) UpdateSlidingAttackPiece(rooks[i], 0, 4);
    const PieceList& queens = board->queens[opponentColourIndex];
    for (int i = 0; i < queens.Count(); i++) UpdateSlidingAttackPiece(queens[i], 0, 8);
    const PieceList& bishops = board->bishops[opponentColourIndex];
    for (int i = 0; i < bishops.Count(); i++) UpdateSlidingAttackPiece(bishops[i], 4, 8);
}

void MoveGenerator::UpdateSlidingAttackPiece(int startSquare, int startDirIndex, int endDirIndex) {
    for (int directionIndex = startDirIndex; directionIndex < endDirIndex; directionIndex++) {
        const int currentDirOffset = Tables::directionOffsets[directionIndex];
        for (int n = 0; n < Tables::numSquaresToEdge[startSquare][directionIndex]; n++) {
            const int targetSquare = startSquare + currentDirOffset * (n + 1);
            opponentSlidingAttackMap |= Bit(targetSquare);
            // The ray sees through the friendly king, so the king cannot step back along it.
            if (targetSquare != friendlyKingSquare && board->Square[targetSquare] != Piece::None) break;
        }
    }
}

void MoveGenerator::CalculateAttackData() {
    GenSlidingAttackMap();

    // Checks and pins along the rays from the king, looking only along the lines the
    // opponent's sliders can use.
    int startDirIndex = 0;
    int endDirIndex = 8;
    if (board->queens[opponentColourIndex].Count() == 0) {
        startDirIndex = board->rooks[opponentColourIndex].Count() > 0 ? 0 : 4;
        endDirIndex = board->bishops[opponentColourIndex].Count() > 0 ? 8 : 4;
    }

    for (int dir = startDirIndex; dir < endDirIndex; dir++) {
        const bool isDiagonal = dir > 3;
        const int n = Tables::numSquaresToEdge[friendlyKingSquare][dir];
        const int directionOffset = Tables::directionOffsets[dir];
        bool isFriendlyPieceAlongRay = false;
        std::uint64_t rayMask = 0;

        for (int i = 0; i < n; i++) {
            const int squareIndex = friendlyKingSquare + directionOffset * (i + 1);
            rayMask |= Bit(squareIndex);
            const int piece = board->Square[squareIndex];
            if (piece == Piece::None) continue;

            if (Piece::IsColour(piece, friendlyColour)) {
                // A second friendly piece on the ray means neither pin nor check here.
                if (isFriendlyPieceAlongRay) break;
                isFriendlyPieceAlongRay = true;
            } else {
                const int pieceType = Piece::PieceType(piece);
                if ((isDiagonal && Piece::IsBishopOrQueen(pieceType)) || (!isDiagonal && Piece::IsRookOrQueen(pieceType))) {
                    if (isFriendlyPieceAlongRay) {
                        pinsExistInPosition = true;
                        pinRayBitmask |= rayMask;
                    } else {
                        checkRayBitmask |= rayMask;
                        inDoubleCheck = inCheck;
                        inCheck = true;
                    }
                }
                break;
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
        if (!isKnightCheck && BitBoardUtility::ContainsSquare(opponentKnightAttacks, friendlyKingSquare)) {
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
        if (!isPawnCheck && BitBoardUtility::ContainsSquare(pawnAttacks, friendlyKingSquare)) {
            isPawnCheck = true;
            inDoubleCheck = inCheck;
            inCheck = true;
            checkRayBitmask |= Bit(pawnSquare);
        }
    }

    const int enemyKingSquare = board->KingSquare[opponentColourIndex];
    opponentAttackMapNoPawns = opponentSlidingAttackMap | opponentKnightAttacks | Tables::kingAttackBitboards[enemyKingSquare];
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
