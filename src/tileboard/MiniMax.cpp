// Fail-hard alpha-beta: a max node starts at alpha and stops once a move reaches beta, a min
// node starts at beta and stops once a move reaches alpha, and a side without moves returns its
// bound. Only the root's strictly better moves replace the best move.
#include "tileboard/MiniMax.h"

#include "platform/Log.h"
#include "tileboard/BoardManager.h"

#include <limits>

namespace tileboard {

MoveData MiniMax::GetMove() {
    BoardManager& board = BoardManager::Instance();
    board_.Load(board);
    movesByDepth_.resize(static_cast<std::size_t>(maxDepth_) + 1);
    found_ = false;
    bestScore_ = MoveData::kNoScore;
    nodes_ = 0;
    CalculateMinMax(maxDepth_, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), true);

    TileData& corner = board.board[0][0];
    if (!found_) return {&corner, &corner, corner.currentPiece, corner.currentPiece, MoveData::kNoScore};
    TileData& from = board.board[bestMove_.from % 8][bestMove_.from / 8];
    TileData& to = board.board[bestMove_.to % 8][bestMove_.to / 8];
    return {&from, &to, from.currentPiece, to.currentPiece, bestScore_};
}

int MiniMax::CalculateMinMax(int depth, int alpha, int beta, bool max) {
    ++nodes_;
    if (depth <= 0) return board_.Evaluate();

    std::vector<TrialBoard::Move>& moves = movesByDepth_[static_cast<std::size_t>(depth)];
    moves.clear();
    board_.AddMoves(max, moves);
    int a = max ? alpha : beta;
    for (const TrialBoard::Move& move : moves) {
        if (board_.TakesBlackKing(move)) platform::Log("King is being targeted!");
        board_.Make(move);
        const int b = max ? CalculateMinMax(depth - 1, a, beta, false) : CalculateMinMax(depth - 1, alpha, a, true);
        board_.Unmake(move);
        if (max) {
            if (b > a) {
                if (depth >= maxDepth_ && bestScore_ < b) {
                    bestMove_ = move;
                    bestScore_ = b;
                    found_ = true;
                }
                a = b;
            }
            if (b >= beta) break;
        } else {
            if (b < a) a = b;
            if (b <= alpha) break;
        }
    }
    return a;
}

}  // namespace tileboard
