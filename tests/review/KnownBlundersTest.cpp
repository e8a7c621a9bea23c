// Ten games of our own, each with a known blunder that loses a piece or allows a mate, from
// a position that was level or better for the side that blundered: the review at its default
// budget, with our engine and our book, marks every one of them a blunder.
#include "notation/PGNLoader.h"
#include "review/GameReview.h"
#include "review/ReviewAssets.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

struct KnownBlunder {
    const char* what;
    const char* fen;  // empty: the standard start
    const char* moves;
    int blunderPly;  // 0 for the first move given
};

const KnownBlunder games[] = {
    {"white's g-pawn opens the diagonal to a mate in one", "", "1. f3 e5 2. g4 Qh4#", 2},
    {"the knight leaves f7 to the queen and bishop", "", "1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7#", 5},
    {"the queen takes a pawn the bishop guards", "",
     "1. d4 d5 2. c4 e6 3. Nc3 Nf6 4. Bg5 Be7 5. e3 O-O 6. Nf3 Nbd7 7. Qb3 c5 8. Qxb7 Bxb7", 14},
    {"the knight's retreat opens a discovered check on the queen", "",
     "1. e4 e5 2. Nf3 Nf6 3. Nxe5 Nxe4 4. Qe2 Nf6 5. Nc6+ Be7 6. Nxd8", 7},
    {"the queen takes a pawn that a bishop and a rook guard", "",
     "1. e4 c5 2. Nf3 d6 3. d4 cxd4 4. Nxd4 Nf6 5. Nc3 a6 6. Be2 e5 7. Nb3 Be7 8. O-O O-O 9. Be3 Be6 "
     "10. Qd2 Nbd7 11. a4 Rc8 12. a5 Qc7 13. Rfd1 Rfd8 14. Bf3 h6 15. Qxd6 Bxd6",
     28},
    {"the queen steps in front of a knight", "r1bqk2r/ppp2ppp/2n2n2/2b1p3/8/2NP1N2/PPP2PPP/R1BQKB1R b KQkq - 0 6",
     "6... Qd5 7. Nxd5 Nxd5", 0},
    {"the queen leaves the back rank to a mate in two", "3r2k1/p1q2ppp/8/8/8/8/P3QPPP/4R1K1 b - - 0 1",
     "1... Qc2 2. Qe8+ Rxe8 3. Rxe8#", 0},
    {"the rook stands on the bishop's diagonal", "2r3k1/pb3pp1/7p/8/8/7P/PB3PP1/3R2K1 w - - 0 1", "1. Rd5 Bxd5", 0},
    {"the queen goes where two pawns take it", "3q2k1/ppp1pppp/8/8/8/1Q5P/PPP1PPP1/6K1 b - - 0 1", "1... Qd3 2. exd3",
     0},
    {"the rook leaves the back rank to a mate in one", "3r2k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1", "1. Ra7 Rd1#", 0},
};

}  // namespace

TEST(KnownBlunders, TheReviewMarksEveryOne) {
    const ReviewAssets assets;
    GameAnalysis::Options options;
    options.nodes = GameReview::defaultNodes;
    options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (const KnownBlunder& game : games) {
        SCOPED_TRACE(game.what);
        Board start;
        if (*game.fen) start.LoadPosition(game.fen);
        else start.LoadStartPosition();
        const std::vector<Move> moves = PGNLoader::MovesFromPGN(start, game.moves);
        ASSERT_GT(static_cast<int>(moves.size()), game.blunderPly) << "the game reads to its blunder";

        GameReview review(start, moves, &assets.OpeningBook(), options, assets.OwnEngine());
        for (int done = 0; !review.Analysis().Finished();) done = review.Analysis().WaitForMore(done);
        ASSERT_TRUE(review.Analysis().Errors().empty());
        const std::optional<MoveReview> blunder = review.ReviewOf(game.blunderPly);
        ASSERT_TRUE(blunder.has_value());
        EXPECT_EQ(blunder->mark, MoveMark::Blunder) << "gave away " << blunder->drop << " points";
        EXPECT_EQ(review.Player(blunder->byWhite).Count(MoveMark::Blunder), 1) << "the only blunder of that side";
    }
}
