// Move scores and the stable sort that puts the best-scored moves first.
#include "engine/MoveOrdering.h"

#include "core/Board.h"
#include "core/MoveGenerator.h"
#include "core/Piece.h"
#include "engine/ContinuationHistory.h"
#include "engine/Evaluation.h"
#include "engine/HistoryTable.h"
#include "engine/StaticExchange.h"
#include "engine/TranspositionTable.h"

#include <algorithm>

// Gives each move of a list an integer score and brings the high scores to the front, in one of
// two ways. Both OrderMoves overloads fill moveScores and let Sort rearrange the whole list
// through the member scratch arrays, so one object sorts one list at a time. ScoreMoves with
// PickMove works on a score array of the caller's instead and selects one move per call, which
// saves work when a cutoff comes early. The generator and the table are held by reference and must
// outlive this object.
MoveOrdering::MoveOrdering(const MoveGenerator& moveGenerator, const TranspositionTable& tt)
    : moveGenerator(moveGenerator), transpositionTable(tt) {}

void MoveOrdering::OrderMoves(const Board& board, MoveList& moves, bool useTT) {
    const Move hashMove = useTT ? transpositionTable.GetStoredMove(board.ZobristKey) : invalidMove;
    const std::uint64_t pawnAttacks = moveGenerator.opponentPawnAttackMap;

    for (int i = 0; i < moves.size(); i++) {
        const Move move = moves[i];
        const int movePieceType = Piece::PieceType(board.Square[move.StartSquare()]);
        const int capturePieceType = Piece::PieceType(board.Square[move.TargetSquare()]);
        int score = 0;

        if (capturePieceType != Piece::None) score = CaptureScore(movePieceType, capturePieceType);
        // Promotion adds to a capture: a pawn that takes a rook and becomes a queen scores 10 *
        // 500 - 100 + 900 = 5800. Pawns skip the pawn-attack penalty, which sits in the else
        // branch.
        if (movePieceType == Piece::Pawn) {
            switch (move.MoveFlag()) {
                case Move::Flag::PromoteToQueen: score += Evaluation::queenValue; break;
                case Move::Flag::PromoteToKnight: score += Evaluation::knightValue; break;
                case Move::Flag::PromoteToRook: score += Evaluation::rookValue; break;
                case Move::Flag::PromoteToBishop: score += Evaluation::bishopValue; break;
                default: break;
            }
        } else if ((pawnAttacks >> move.TargetSquare()) & 1) {
            // A knight taking a guarded pawn keeps 1000 - 300 - 350 = 350, while a queen doing so
            // drops to -250, behind the plain quiet moves at 0.
            score -= squareControlledByOpponentPawnPenalty;
        }
        if (Move::SameMove(move, hashMove)) score += 10000;

        moveScores[i] = score;
    }

    Sort(moves);
}

namespace {

// Bands far apart, so that the order within one never reaches into the next.
constexpr int hashMoveScore = 4'000'000;
// Within this band the added part runs from 100 (queen takes pawn) to 9800 (pawn takes queen and
// promotes to a queen), far less than the gaps between bands.
constexpr int goodCaptureScore = 2'000'000;
constexpr int killerScore = 1'000'000;
constexpr int losingCaptureScore = -1'000'000;
constexpr int underPromotionScore = -2'000'000;

}  // namespace

void MoveOrdering::OrderMoves(const Board& board, MoveList& moves, const OrderingHints& hints) {
    ScoreMoves(board, moves, hints, moveScores.data());
    if (hints.rankCapturesByExchange) {
        for (int i = 0; i < moves.size(); i++) {
            // The table's move scores above the good-capture band, so it keeps its place without
            // an exchange test. A losing capture is shifted by a constant, which preserves the
            // order among the losers: 2,000,100 becomes -999,900.
            if (IsGoodCaptureScore(moveScores[i]) && StaticExchange::LosesMaterial(board, moves[i])) {
                moveScores[i] += losingCaptureScore - goodCaptureScore;
            }
        }
    }
    Sort(moves);
}

// The order of the branches decides the band: the table's move wins over everything, and a killer
// that is also the counter move scores as a killer. The scores array needs room for every move in
// the list and stays parallel to it.
void MoveOrdering::ScoreMoves(const Board& board, const MoveList& moves, const OrderingHints& hints,
                              int* scores) const {
    const std::uint64_t pawnAttacks = moveGenerator.opponentPawnAttackMap;
    const int colourIndex = board.ColourToMoveIndex;

    for (int i = 0; i < moves.size(); i++) {
        const Move move = moves[i];
        const int movePieceType = Piece::PieceType(board.Square[move.StartSquare()]);
        // The target square of an en passant capture is empty, so the victim has to be named here
        // or the move would be ranked as quiet.
        const int capturePieceType = move.MoveFlag() == Move::Flag::EnPassantCapture
                                         ? Piece::Pawn
                                         : Piece::PieceType(board.Square[move.TargetSquare()]);
        const bool queenPromotion = move.MoveFlag() == Move::Flag::PromoteToQueen;
        int score = 0;
        if (Move::SameMove(move, hints.hashMove)) {
            score = hashMoveScore;
        } else if (move.IsPromotion() && !queenPromotion) {
            score = underPromotionScore + CaptureScore(movePieceType, capturePieceType);
        } else if (capturePieceType != Piece::None || queenPromotion) {
            score = goodCaptureScore + CaptureScore(movePieceType, capturePieceType) +
                    (queenPromotion ? Evaluation::queenValue : 0);
        } else if (Move::SameMove(move, hints.killers[0]) || Move::SameMove(move, hints.killers[1])) {
            // The first killer gets 1,000,000, the second 999,999 and the counter move 999,998,
            // which fixes their order.
            score = killerScore - (Move::SameMove(move, hints.killers[0]) ? 0 : 1);
        } else if (Move::SameMove(move, hints.counterMove)) {
            score = killerScore - 2;
        } else {
            if (hints.history != nullptr) score = hints.history->Score(colourIndex, move);
            for (const std::int16_t* row : hints.continuation) {
                if (row != nullptr)
                    score += row[ContinuationHistory::PieceTo(board.Square[move.StartSquare()], move.TargetSquare())];
            }
            // Only quiet moves pay this penalty here. A knight move with history 500 and no
            // continuation rows drops to 150 on a square that a pawn attacks.
            if (movePieceType != Piece::Pawn && ((pawnAttacks >> move.TargetSquare()) & 1)) {
                score -= squareControlledByOpponentPawnPenalty;
            }
        }
        scores[i] = score;
    }
}

// One step of a selection sort: call it with index 0, 1, 2 and so on over the same two arrays,
// with index below the list's size. Moves before index are left alone. The swaps, unlike Sort, do
// not keep the generator's order among equal moves still waiting.
Move MoveOrdering::PickMove(const Board& board, MoveList& moves, int* scores, int index, bool rankCapturesByExchange) {
    for (;;) {
        int best = index;
        for (int i = index + 1; i < moves.size(); i++) {
            if (scores[i] > scores[best]) best = i;
        }
        std::swap(moves[index], moves[best]);
        std::swap(scores[index], scores[best]);
        // A capture that loses material goes after the quiet moves; it is found out only now,
        // when it would be tried, since most nodes cut off before their later captures.
        if (!rankCapturesByExchange || !IsGoodCaptureScore(scores[index]) ||
            !StaticExchange::LosesMaterial(board, moves[index])) {
            return moves[index];
        }
        // The lowered score is at most -990,200, outside the good-capture band, so this move is
        // not tested again when its turn comes, and the loop ends after at most one demotion per
        // remaining move.
        scores[index] += losingCaptureScore - goodCaptureScore;
    }
}

bool MoveOrdering::IsGoodCaptureScore(int score) { return score >= goodCaptureScore && score < hashMoveScore; }

int MoveOrdering::CaptureScore(int movePieceType, int capturePieceType) {
    // Without this, a promotion that captures nothing would lose the pawn's 100.
    if (capturePieceType == Piece::None) return 0;
    // The victim counts tenfold and the attacker breaks ties: pawn takes rook is 4900, queen takes
    // rook 4100. A king counts 0 as the attacker, so it ranks as the cheapest.
    return capturedPieceValueMultiplier * GetPieceValue(capturePieceType) - GetPieceValue(movePieceType);
}

int MoveOrdering::GetPieceValue(int pieceType) { return Evaluation::PieceValue(pieceType); }

// Descending by score; moves of equal score keep the generator's order, which the search's
// tie-breaks rely on. Most moves score 0, so the few scored above and below are sorted on their
// own (insertion sort, stable) and the zeros are moved as one block between them.
void MoveOrdering::Sort(MoveList& moves) {
    // Only the moves are rearranged; moveScores keeps the old order and must not be read alongside
    // the list afterwards.
    const int count = moves.size();
    int numAbove = 0, numBelow = 0, numZero = 0;
    for (int i = 0; i < count; i++) {
        const int score = moveScores[i];
        const Move move = moves[i];
        if (score == 0) {
            // numZero never passes i, so packing the zeros at the front overwrites no move that is
            // still to be read.
            moves[numZero++] = move;
            continue;
        }
        int* scores = score > 0 ? aboveScores.data() : belowScores.data();
        Move* sorted = score > 0 ? aboveMoves.data() : belowMoves.data();
        int j = score > 0 ? numAbove++ : numBelow++;
        // The strict comparison stops behind an equal score, which keeps the sort stable.
        for (; j > 0 && scores[j - 1] < score; j--) {
            scores[j] = scores[j - 1];
            sorted[j] = sorted[j - 1];
        }
        scores[j] = score;
        sorted[j] = move;
    }
    // The zeros must shift before the higher moves are copied over their old place, and backwards
    // because the two ranges can overlap. Scores 0, 50, 0, -20, 50 put the zeros at 2 and 3, the
    // fifties at 0 and 1, and -20 at 4.
    std::copy_backward(moves.begin(), moves.begin() + numZero, moves.begin() + numAbove + numZero);
    std::copy(aboveMoves.begin(), aboveMoves.begin() + numAbove, moves.begin());
    std::copy(belowMoves.begin(), belowMoves.begin() + numBelow, moves.begin() + numAbove + numZero);
}
