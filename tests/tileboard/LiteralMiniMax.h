// The tile board's search written out step by step as it was first designed, for comparison
// with MiniMax: trial moves swap piece references on the board's own tiles, every node rebuilds
// the piece lists and material sums from the tiles, and leaves sum the square weights of the
// listed pieces in float. Slow, plain, and independent of TrialBoard.
#pragma once

#include "tileboard/BoardManager.h"
#include "tileboard/ChessPiece.h"
#include "tileboard/MoveData.h"
#include "tileboard/MoveFunction.h"
#include "tileboard/MoveHeuristic.h"

#include <cmath>
#include <limits>
#include <vector>

namespace tileboard::testing {

// Picks Black's move by a depth-limited minimax search with alpha-beta cut-offs, Black maximising
// and White minimising. GetMove starts the recursion; each node rebuilds the shared piece lists
// from the tiles, then either evaluates them or tries every listed move until a cut-off. A trial
// move is pushed on the stack, made on the real tiles, searched and undone, in that order, so the
// board ends as it began. Only tile references change: the pieces themselves keep their
// chessPosition throughout.
class LiteralMiniMax {
public:
    int maxDepth = 3;
    int kingTargeted = 0;  // trial captures of the black king

    MoveData GetMove() {
        board_ = &BoardManager::Instance();
        TileData& corner = board_->board[0][0];
        // The corner-to-corner placeholder is what the caller gets when no root move replaces it,
        // as with depth 0 or no black move to try.
        bestMove_ = CreateMove(corner, corner);
        CalculateMinMax(maxDepth, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), true);
        return bestMove_;
    }

private:
    static MoveData CreateMove(TileData& from, TileData& to) {
        return {&from, &to, from.currentPiece, to.currentPiece, MoveData::kNoScore};
    }

    void GetBoardState() {
        tilesWithPieces_.clear();
        blackPieces_.clear();
        whitePieces_.clear();
        whiteScore_ = blackScore_ = 0;
        // Row by row from y = 0, x running fastest: this order decides the order of the moves, and
        // so which of several equal moves is kept.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                TileData& tile = board_->board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
                if (tile.currentPiece && tile.currentPiece->type != PieceType::NONE) tilesWithPieces_.push_back(&tile);
            }
        for (TileData* tile : tilesWithPieces_) {
            if (tile->currentPiece->team == PlayerTeam::BLACK) {
                blackPieces_.push_back(tile);
                blackScore_ += MoveHeuristic::GetPieceWeight(tile->currentPiece->type);
            } else {
                whitePieces_.push_back(tile);
                whiteScore_ += MoveHeuristic::GetPieceWeight(tile->currentPiece->type);
            }
        }
    }

    // The weight is read at chessPosition, which trial moves leave alone, so a moved piece still
    // counts for the square it had before the search. Only captures change the sums.
    static float WeightSum(const std::vector<TileData*>& tiles, PlayerTeam team) {
        float sum = 0;
        for (const TileData* tile : tiles) {
            const ChessPiece& piece = *tile->currentPiece;
            sum += static_cast<float>(MoveHeuristic::GetBoardWeight(piece.type, static_cast<int>(piece.chessPosition.x),
                                                                    static_cast<int>(piece.chessPosition.y), team));
        }
        return sum;
    }

    int Evaluate() const {
        const float whiteSum = WeightSum(whitePieces_, PlayerTeam::WHITE);
        const float blackSum = WeightSum(blackPieces_, PlayerTeam::BLACK);
        // Positive is good for Black. With a king on the board a side's total is near 1000000,
        // where floats lie 0.0625 apart, so results come in steps of 6.25: a difference of 0.125
        // gives 12.5, which rounds to the even 12. Reordering the arithmetic can change scores.
        const float result =
            ((blackSum / 100 + static_cast<float>(blackScore_)) - (whiteSum / 100 + static_cast<float>(whiteScore_))) *
            100;
        return static_cast<int>(std::nearbyint(result));
    }

    std::vector<MoveData> GetMoves(PlayerTeam team) const {
        std::vector<MoveData> all;
        for (TileData* tile : team == PlayerTeam::BLACK ? blackPieces_ : whitePieces_) {
            MoveFunction movement(*board_);
            for (const MoveData& move : movement.GetMoves(*tile->currentPiece, tile->position))
                all.push_back(CreateMove(*move.firstPosition, *move.secondPosition));
        }
        return all;
    }

    void DoFakeMove(TileData& current, TileData& target) {
        if (target.currentPiece && target.currentPiece->type == PieceType::KING &&
            target.currentPiece->team == PlayerTeam::BLACK)
            ++kingTargeted;
        target.currentPiece = current.currentPiece;
        current.currentPiece = nullptr;
    }

    void UndoFakeMove() {
        const MoveData move = moveStack_.back();
        moveStack_.pop_back();
        // The mover goes back before the captured piece returns to the target tile; the other way
        // round, the mover's reference there would be overwritten first.
        move.firstPosition->currentPiece = move.secondPosition->currentPiece;
        move.secondPosition->currentPiece = move.pieceKilled;
    }

    // Without an improving move the result is the bound passed in: alpha for Black, beta for
    // White. A side with no moves therefore returns its bound too.
    int CalculateMinMax(int depth, int alpha, int beta, bool max) {
        GetBoardState();
        if (depth == 0) return Evaluate();
        if (max) {
            int a = alpha;
            // The moves are all listed before the first recursion, which overwrites the shared
            // piece lists.
            for (MoveData& move : GetMoves(PlayerTeam::BLACK)) {
                moveStack_.push_back(move);
                DoFakeMove(*move.firstPosition, *move.secondPosition);
                const int b = CalculateMinMax(depth - 1, a, beta, false);
                UndoFakeMove();
                if (b > a) {
                    move.score = b;
                    // Only the root has depth equal to maxDepth, so deeper nodes never touch the
                    // answer. The strict comparisons keep the first of equal moves.
                    if (bestMove_.score < b && depth >= maxDepth) bestMove_ = move;
                    a = b;
                }
                if (b >= beta) break;
            }
            return a;
        }
        int a = beta;
        for (MoveData& move : GetMoves(PlayerTeam::WHITE)) {
            moveStack_.push_back(move);
            DoFakeMove(*move.firstPosition, *move.secondPosition);
            const int b = CalculateMinMax(depth - 1, alpha, a, true);
            UndoFakeMove();
            if (b < a) {
                move.score = b;
                a = b;
            }
            // With alpha 10 and a reply worth 4, Black already has something better elsewhere, so
            // the remaining replies are skipped. Skipped moves also stay out of kingTargeted.
            if (b <= alpha) break;
        }
        return a;
    }

    BoardManager* board_ = nullptr;
    std::vector<TileData*> tilesWithPieces_, blackPieces_, whitePieces_;
    std::vector<MoveData> moveStack_;
    MoveData bestMove_;
    int whiteScore_ = 0, blackScore_ = 0;
};

}  // namespace tileboard::testing
