// A review depends on the game and the node budget alone: one thread or several, and
// positions taken in any order by them, give the same scores, lines and marks.
#include "notation/PGNLoader.h"
#include "review/GameReview.h"
#include "review/ReviewAssets.h"

#include <gtest/gtest.h>

namespace {

// Plays one review from the start position to its end. Only the thread count varies between calls;
// the node budget, book and engine stay the same, so a difference in results can come only from
// threading.
std::vector<std::optional<MoveReview>> Review(const ReviewAssets& assets, const std::vector<Move>& moves, int threads) {
    Board start;
    start.LoadStartPosition();
    GameAnalysis::Options options;
    options.nodes = 40000;
    options.threads = threads;
    GameReview review(start, moves, &assets.OpeningBook(), options, assets.OwnEngine());
    // The loop has no body: each WaitForMore gets the count returned by the one before, starting
    // from 0, until the analysis is finished. Only then are the results read.
    for (int done = 0; !review.Analysis().Finished();) done = review.Analysis().WaitForMore(done);
    return review.Reviewed();
}

}  // namespace

TEST(SameMarksEverywhere, OneThreadAndSeveralGiveTheSameReview) {
    const ReviewAssets assets;
    const std::vector<Move> moves = PGNLoader::MovesFromPGN(
        "1. e4 c5 2. Nf3 d6 3. d4 cxd4 4. Nxd4 Nf6 5. Nc3 a6 6. Be2 e5 7. Nb3 Be7 8. O-O O-O 9. Be3 Be6 10. Qd2 "
        "Nbd7 11. a4 Rc8 12. a5 Qc7 13. Rfd1 Rfd8 14. Bf3 h6 15. Qxd6 Bxd6 16. Rxd6 Qxd6 17. Bxh6 gxh6");
    // 17 full moves make 34 plies, so this confirms the whole game was loaded.
    ASSERT_EQ(moves.size(), 34u);
    const auto alone = Review(assets, moves, 1);
    const auto together = Review(assets, moves, 5);
    ASSERT_EQ(alone.size(), together.size());
    for (std::size_t ply = 0; ply < alone.size(); ply++) {
        // Both optionals must hold a review before the lines below dereference them.
        ASSERT_TRUE(alone[ply] && together[ply]) << ply;
        // Scores are compared exactly, with no tolerance.
        EXPECT_EQ(alone[ply]->scoreBefore, together[ply]->scoreBefore) << ply;
        EXPECT_EQ(alone[ply]->scoreAfter, together[ply]->scoreAfter) << ply;
        EXPECT_EQ(alone[ply]->bestLine, together[ply]->bestLine) << ply;
        EXPECT_EQ(alone[ply]->mark, together[ply]->mark) << ply;
    }
}
