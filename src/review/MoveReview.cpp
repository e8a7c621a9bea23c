// Judging a move: the chance before is the best line's, the chance after is the opponent's
// score of the position reached, turned round.
#include "review/MoveReview.h"

#include "review/WinningChance.h"

#include <algorithm>

MoveReview MoveReview::Judge(int ply, Move move, bool byWhite, const PositionAnalysis& before,
                             const PositionAnalysis& after, bool fromBook) {
    MoveReview review;
    review.ply = ply;
    review.move = move;
    review.byWhite = byWhite;
    review.scoreBefore = before.score;
    review.scoreAfter = -after.score;
    review.chanceBefore = WinningChance::FromScore(review.scoreBefore);
    review.chanceAfter = WinningChance::FromScore(review.scoreAfter);
    review.depth = before.depth;
    if (!before.lines.empty()) {
        review.bestMove = before.lines[0].move;
        review.bestLine = before.lines[0].moves;
    }
    if (before.lines.size() >= 2) {
        const double second = WinningChance::FromScore(before.lines[1].score);
        review.onlyGoodMove = review.chanceBefore - second >= mistakeDrop;
    }

    const bool engineMove = move == review.bestMove;
    // The engine's own move gives nothing away by its judgement, whatever the next search of
    // the position after it makes of it.
    review.drop = engineMove ? 0.0 : std::max(0.0, review.chanceBefore - review.chanceAfter);
    review.accuracy = WinningChance::Accuracy(review.drop);
    if (fromBook) {
        review.mark = MoveMark::Book;
    } else if (engineMove) {
        review.mark = MoveMark::Best;
    } else {
        review.mark = MoveMarkFromDrop(review.drop);
    }
    return review;
}
