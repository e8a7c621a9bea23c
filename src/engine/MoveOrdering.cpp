// Move scores and the stable sort that puts the best-scored moves first.
#include "engine/MoveOrdering.h"

#include "core/Board.h"
#include "core/MoveGenerator.h"
#include "core/Piece.h"
#include "engine/Evaluation.h"
#include "engine/TranspositionTable.h"

MoveOrdering::MoveOrdering(const MoveGenerator& moveGenerator, const TranspositionTable& tt)
    : moveGenerator(moveGenerator), transpositionTable(tt) {}

void MoveOrdering::OrderMoves(const Board& board, MoveList& moves, bool useTT) {
    const Move hashMove = useTT ? transpositionTable.GetStoredMove() : invalidMove;
    const std::uint64_t pawnAttacks = moveGenerator.opponentPawnAttackMap;

    for (int i = 0; i < moves.size(); i++) {
        const Move move = moves[i];
        const int movePieceType = Piece::PieceType(board.Square[move.StartSquare()]);
        const int capturePieceType = Piece::PieceType(board.Square[move.TargetSquare()]);
        int score = 0;

        if (capturePieceType != Piece::None) {
            score = capturedPieceValueMultiplier * GetPieceValue(capturePieceType) - GetPieceValue(movePieceType);
        }
        if (movePieceType == Piece::Pawn) {
            switch (move.MoveFlag()) {
                case Move::Flag::PromoteToQueen: score += Evaluation::queenValue; break;
                case Move::Flag::PromoteToKnight: score += Evaluation::knightValue; break;
                case Move::Flag::PromoteToRook: score += Evaluation::rookValue; break;
                case Move::Flag::PromoteToBishop: score += Evaluation::bishopValue; break;
                default: break;
            }
        } else if ((pawnAttacks >> move.TargetSquare()) & 1) {
            score -= squareControlledByOpponentPawnPenalty;
        }
        if (Move::SameMove(move, hashMove)) score += 10000;

        moveScores[i] = score;
    }

    Sort(moves);
}

int MoveOrdering::GetPieceValue(int pieceType) {
    switch (pieceType) {
        case Piece::Pawn: return Evaluation::pawnValue;
        case Piece::Knight: return Evaluation::knightValue;
        case Piece::Bishop: return Evaluation::bishopValue;
        case Piece::Rook: return Evaluation::rookValue;
        case Piece::Queen: return Evaluation::queenValue;
        default: return 0;
    }
}

// Descending by score; moves of equal score keep the generator's order, which the search's
// tie-breaks rely on. Insertion sort: the lists are short and mostly zero-scored.
void MoveOrdering::Sort(MoveList& moves) {
    for (int i = 1; i < moves.size(); i++) {
        const int score = moveScores[i];
        const Move move = moves[i];
        int j = i;
        for (; j > 0 && moveScores[j - 1] < score; j--) {
            moveScores[j] = moveScores[j - 1];
            moves[j] = moves[j - 1];
        }
        moveScores[j] = score;
        moves[j] = move;
    }
}
