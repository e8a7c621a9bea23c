// Pseudo-legal moves: every move the pieces can make, checks and pins ignored. A caller makes
// a move and asks Illegal() to reject one that leaves its own king attacked.
#include "core/PseudoLegalMoveGenerator.h"

#include "core/BoardRepresentation.h"
#include "core/DevLog.h"
#include "core/Piece.h"
#include "core/PrecomputedMoveData.h"
#include "core/SlidingPieces.h"

namespace {
using Tables = PrecomputedMoveData;
}  // namespace

// Keeps a pointer to the board after it returns, because Illegal() and SquareAttacked() read that
// same board later. The caller therefore makes its moves on this board object and keeps it alive
// while asking. The order of the four generators is the order of the moves in the list.
MoveList PseudoLegalMoveGenerator::GenerateMoves(Board& board, bool includeQuietMoves, bool includeUnderPromotions) {
    MoveList result;
    moves = &result;
    this->board = &board;
    genQuiets = includeQuietMoves;
    genUnderpromotions = includeUnderPromotions;
    // Has to run before the generators, which take the colours, the indices and the king square of
    // the side to move from it.
    LoadSideToMove(board);
    GenerateKingMoves();
    GenerateSlidingMoves();
    GenerateKnightMoves();
    GeneratePawnMoves();
    // The pointer aims at the local list, so it is cleared before that list goes out of scope.
    moves = nullptr;
    return result;
}

// Any square but one of the own side's or the opponent's king: the king is never taken, even
// in an impossible position where the side not to move stands in check.
bool PseudoLegalMoveGenerator::IsTarget(int piece) const {
    return !Piece::IsColour(piece, friendlyColour) && piece != (Piece::King | opponentColour);
}

// Meant to be asked after the move was made: the board's side to move is then the opponent, and
// the side that moved is the other index. A side without a king can make no illegal move, and
// HasKing is tested first because KingSquare says nothing in that case.
bool PseudoLegalMoveGenerator::Illegal() const {
    const int mover = 1 - board->ColourToMoveIndex;
    return board->HasKing(mover) && SquareAttacked(board->KingSquare[mover], board->ColourToMove);
}

bool PseudoLegalMoveGenerator::HasKingsideCastleRight() const { return board->HasKingsideCastleRight(); }

bool PseudoLegalMoveGenerator::HasQueensideCastleRight() const { return board->HasQueensideCastleRight(); }

// Searches outward from the square for each kind of attacker in turn and stops at the first one
// found. It reads the board as it stands now, so it serves both castling during generation and
// Illegal() after a move. attackerColour is a piece colour code, not an index.
bool PseudoLegalMoveGenerator::SquareAttacked(int attackSquare, int attackerColour) const {
    const int attackerColourIndex = attackerColour == Piece::White ? Board::WhiteIndex : Board::BlackIndex;
    const int friendlyIndex = 1 - attackerColourIndex;
    const int friendlyColourCode = attackerColour == Piece::White ? Piece::Black : Piece::White;

    // A king attacks exactly the squares at distance 1; its own square, at distance 0, does not
    // count.
    if (board->HasKing(attackerColourIndex) &&
        Tables::kingDistance[attackSquare][board->KingSquare[attackerColourIndex]] == 1) {
        return true;
    }

    // Look only along the lines the attacker's sliders can use.
    int startDirIndex = 0;
    // With a queen all eight directions stay in. Without one, rooks alone leave 0 to 3, bishops
    // alone 4 to 7, and both together 0 to 7. With none of them the range becomes 4 to 4 and the
    // loop below does not run.
    int endDirIndex = 8;
    if (board->queens[attackerColourIndex].Count() == 0) {
        startDirIndex = board->rooks[attackerColourIndex].Count() > 0 ? 0 : 4;
        endDirIndex = board->bishops[attackerColourIndex].Count() > 0 ? 8 : 4;
    }
    for (int dir = startDirIndex; dir < endDirIndex; dir++) {
        const bool isDiagonal = dir > 3;
        const int n = Tables::numSquaresToEdge[attackSquare][dir];
        const int directionOffset = Tables::directionOffsets[dir];
        for (int i = 0; i < n; i++) {
            const int piece = board->Square[attackSquare + directionOffset * (i + 1)];
            if (piece == Piece::None) continue;
            // A piece of the defending side shields the square from everything behind it on this
            // line.
            if (Piece::IsColour(piece, friendlyColourCode)) break;
            const int pieceType = Piece::PieceType(piece);
            if ((isDiagonal && Piece::IsBishopOrQueen(pieceType)) || (!isDiagonal && Piece::IsRookOrQueen(pieceType))) {
                return true;
            }
            // An attacker's piece that does not slide this way, such as a bishop on a file, blocks
            // the line just as well.
            break;
        }
    }

    // Knight jumps work both ways, so the squares a knight could reach from here are the ones it
    // could attack from.
    for (const int knightSquare : Tables::knightMoves[attackSquare]) {
        if (board->Square[knightSquare] == (Piece::Knight | attackerColour)) return true;
    }

    // Pawns attack upwards for white, so a white attacker stands below the square.
    for (int i = 0; i < 2; i++) {
        // Uses the capture directions of the defending side, which point from the square back to
        // the attacking pawns. For square 28 and a white attacker these are the black directions,
        // leading to 19 and 21.
        const int dirIndex = Tables::pawnAttackDirections[friendlyIndex][i];
        // Without this test a square on the side of the board would look at a square on the
        // opposite side, or outside the array.
        if (Tables::numSquaresToEdge[attackSquare][dirIndex] > 0) {
            const int piece = board->Square[attackSquare + Tables::directionOffsets[dirIndex]];
            if (piece == (Piece::Pawn | attackerColour)) return true;
        }
    }
    return false;
}

// Steps onto attacked squares are emitted as well; Illegal() sorts them out once the move is made.
void PseudoLegalMoveGenerator::GenerateKingMoves() {
    if (!board->HasKing(friendlyColourIndex)) return;
    for (const int targetSquare : Tables::kingMoves[friendlyKingSquare]) {
        const int pieceOnTargetSquare = board->Square[targetSquare];
        if (!IsTarget(pieceOnTargetSquare)) continue;

        const bool isCapture = Piece::IsColour(pieceOnTargetSquare, opponentColour);
        // Leaves before the castling code too, so a captures-only list never holds a castling
        // move.
        if (!isCapture && !genQuiets) continue;
        moves->push_back(Move(friendlyKingSquare, targetSquare));

        // Castling out of check or across an attacked square is never pseudo-legal either.
        if (!isCapture && !SquareAttacked(friendlyKingSquare, opponentColour)) {
            if ((targetSquare == BoardRepresentation::f1 || targetSquare == BoardRepresentation::f8) &&
                HasKingsideCastleRight() && board->CastlingPiecesAtHome(true)) {
                // Tests the crossed square for attack but its neighbour, where the king lands,
                // only for being empty. A king that lands in check is left to Illegal(), like any
                // other king move.
                if (!SquareAttacked(targetSquare, opponentColour) && board->Square[targetSquare + 1] == Piece::None) {
                    moves->push_back(Move(friendlyKingSquare, targetSquare + 1, Move::Flag::Castling));
                }
            } else if ((targetSquare == BoardRepresentation::d1 || targetSquare == BoardRepresentation::d8) &&
                       HasQueensideCastleRight() && board->CastlingPiecesAtHome(false)) {
                // The square beside the rook has to be empty, because the rook passes over it, but
                // it may be attacked, because the king does not cross it.
                if (!SquareAttacked(targetSquare, opponentColour) && board->Square[targetSquare - 1] == Piece::None &&
                    board->Square[targetSquare - 2] == Piece::None) {
                    moves->push_back(Move(friendlyKingSquare, targetSquare - 1, Move::Flag::Castling));
                }
            }
        }
    }
}

void PseudoLegalMoveGenerator::GenerateSlidingMoves() {
    SlidingPieces::ForEach(*board, friendlyColourIndex, [this](int square, int startDirIndex, int endDirIndex) {
        GenerateSlidingPieceMoves(square, startDirIndex, endDirIndex);
    });
}

// endDirIndex is one past the last direction: 0 and 4 cover the straight lines, 4 and 8 the
// diagonals, 0 and 8 both.
void PseudoLegalMoveGenerator::GenerateSlidingPieceMoves(int startSquare, int startDirIndex, int endDirIndex) {
    for (int directionIndex = startDirIndex; directionIndex < endDirIndex; directionIndex++) {
        const int currentDirOffset = Tables::directionOffsets[directionIndex];
        for (int n = 0; n < Tables::numSquaresToEdge[startSquare][directionIndex]; n++) {
            const int targetSquare = startSquare + currentDirOffset * (n + 1);
            const int targetSquarePiece = board->Square[targetSquare];
            // Ends the ray instead of skipping the square, because nothing can slide through an
            // own piece or the opposing king.
            if (!IsTarget(targetSquarePiece)) break;
            const bool isCapture = targetSquarePiece != Piece::None;
            // An empty square is passed over without a move when quiet moves are off, but the ray
            // goes on, so that a capture further along is still found.
            if (genQuiets || isCapture) moves->push_back(Move(startSquare, targetSquare));
            if (isCapture) break;
        }
    }
}

// Moves come in the order of the piece list, then of the jump table, so a change to either changes
// the order of the generated moves.
void PseudoLegalMoveGenerator::GenerateKnightMoves() {
    const PieceList& knights = board->knights[friendlyColourIndex];
    for (int i = 0; i < knights.Count(); i++) {
        const int startSquare = knights[i];
        for (const int targetSquare : Tables::knightMoves[startSquare]) {
            const int targetSquarePiece = board->Square[targetSquare];
            if (!IsTarget(targetSquarePiece)) continue;
            const bool isCapture = Piece::IsColour(targetSquarePiece, opponentColour);
            if (genQuiets || isCapture) moves->push_back(Move(startSquare, targetSquare));
        }
    }
}

// Handles one pawn at a time: pushes first, then captures and en passant to each side. Checks and
// pins play no part.
void PseudoLegalMoveGenerator::GeneratePawnMoves() {
    const PieceList& pawns = board->pawns[friendlyColourIndex];
    const int pawnOffset = friendlyColour == Piece::White ? 8 : -8;
    const int startRank = isWhiteToMove ? 1 : 6;
    const int finalRankBeforePromotion = isWhiteToMove ? 6 : 1;

    const int enPassantSquare = board->EnPassantSquare();

    for (int i = 0; i < pawns.Count(); i++) {
        const int startSquare = pawns[i];
        const int rank = BoardRepresentation::RankIndex(startSquare);
        const bool oneStepFromPromotion = rank == finalRankBeforePromotion;

        // Promotions by a plain push count as quiet, so a captures-only list holds promotions only
        // where the pawn also captures.
        if (genQuiets) {
            // Needs every pawn to stand short of its last rank: from there this index would fall
            // outside the board.
            const int squareOneForward = startSquare + pawnOffset;
            if (board->Square[squareOneForward] == Piece::None) {
                if (oneStepFromPromotion) {
                    MakePromotionMoves(startSquare, squareOneForward);
                } else {
                    moves->push_back(Move(startSquare, squareOneForward));
                }
                // Sits inside the test of the first square, so a pawn cannot jump over a piece on
                // its double step.
                if (rank == startRank) {
                    const int squareTwoForward = squareOneForward + pawnOffset;
                    if (board->Square[squareTwoForward] == Piece::None) {
                        moves->push_back(Move(startSquare, squareTwoForward, Move::Flag::PawnTwoForward));
                    }
                }
            }
        }

        for (int j = 0; j < 2; j++) {
            const int direction = Tables::pawnAttackDirections[friendlyColourIndex][j];
            if (Tables::numSquaresToEdge[startSquare][direction] == 0) continue;
            const int targetSquare = startSquare + Tables::directionOffsets[direction];
            const int targetPiece = board->Square[targetSquare];
            // The colour test alone would let the opposing king through; IsTarget keeps it from
            // being captured. An empty square has no colour bits and fails the first test.
            if (Piece::IsColour(targetPiece, opponentColour) && IsTarget(targetPiece)) {
                if (oneStepFromPromotion) {
                    MakePromotionMoves(startSquare, targetSquare);
                } else {
                    moves->push_back(Move(startSquare, targetSquare));
                }
            }
            // The pawn to be taken stands beside the start square, not on the target, so the
            // capture test above does not find this move. It is outside the quiet-move block and
            // thus also part of a captures-only list. If taking the pawn opens a line to the own
            // king, Illegal() finds it after the move.
            if (targetSquare == enPassantSquare) {
                moves->push_back(Move(startSquare, targetSquare, Move::Flag::EnPassantCapture));
            }
        }
    }
    DevLog::Log("Occupied Sqaure pawn Moves" + std::to_string(pawns.capacity));
}

// The queen comes first and is always emitted, the other three only on request. The moves share
// their squares and differ in the flag alone, so a pawn that can push and capture both ways adds
// twelve moves, or three without underpromotions.
void PseudoLegalMoveGenerator::MakePromotionMoves(int fromSquare, int toSquare) {
    moves->push_back(Move(fromSquare, toSquare, Move::Flag::PromoteToQueen));
    if (genUnderpromotions) {
        moves->push_back(Move(fromSquare, toSquare, Move::Flag::PromoteToKnight));
        moves->push_back(Move(fromSquare, toSquare, Move::Flag::PromoteToRook));
        moves->push_back(Move(fromSquare, toSquare, Move::Flag::PromoteToBishop));
    }
}
