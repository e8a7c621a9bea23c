// "Learn from your mistakes" step by step: the player's own mistakes and blunders only, three
// tries before the hint, one more before the solution, a move close to the best found, and
// the tries of a real game judged by our engine as the review judges a move.
#include "ChessHelpers.h"
#include "notation/LongAlgebraicNotation.h"
#include "notation/PGNLoader.h"
#include "review/GameReview.h"
#include "review/MistakeLesson.h"
#include "review/ReviewAssets.h"

#include <gtest/gtest.h>

namespace {

// Squares count from a1 as 0 along each rank, so e2 is 8 + 4 = 12 and e4 is 3 * 8 + 4 = 28.
const Move best(12, 28);   // e2e4
const Move other(11, 27);  // d2d4
const Move wrong(8, 16);   // a2a3

// Every review gets the same best move, so the hint and the solution can be checked against `best`
// whichever mistake is current. Returned as an optional to fit the list below, where a move may
// have no review.
std::optional<MoveReview> Reviewed(int ply, bool byWhite, MoveMark mark) {
    MoveReview review;
    review.ply = ply;
    review.byWhite = byWhite;
    review.mark = mark;
    review.bestMove = best;
    return review;
}

// The place in the list is the ply, with White on the even ones. For White that leaves plies 2 and
// 6, for Black 1 and 3: the book move, the inaccuracy and the move without a review are passed
// over.
const std::vector<std::optional<MoveReview>> game = {
    Reviewed(0, true, MoveMark::Book),       Reviewed(1, false, MoveMark::Blunder),
    Reviewed(2, true, MoveMark::Mistake),    Reviewed(3, false, MoveMark::Mistake),
    Reviewed(4, true, MoveMark::Inaccuracy), std::nullopt,
    Reviewed(6, true, MoveMark::Blunder),
};

}  // namespace

TEST(MistakeLesson, GoesThroughThePlayersOwnMistakesAndBlundersInOrder) {
    MistakeLesson white(game, true);
    EXPECT_EQ(white.Prompt(), "Find a better move for white");
    ASSERT_EQ(white.Count(), 2);
    EXPECT_EQ(white.Current().ply, 2);
    white.Next();
    EXPECT_EQ(white.Current().ply, 6);
    // Going on from the last mistake is allowed and is what makes the lesson done.
    white.Next();
    EXPECT_TRUE(white.Done());

    MistakeLesson black(game, false);
    EXPECT_EQ(black.Prompt(), "Find a better move for black");
    ASSERT_EQ(black.Count(), 2);
    EXPECT_EQ(black.Current().ply, 1);
}

TEST(MistakeLesson, ThreeTriesThenTheHintThenTheSolution) {
    using Stage = MistakeLesson::Stage;
    const struct {
        const char* what;
        // Each try is the move and the points it gives away. A drop of 5.0 still counts as found
        // and 6 is a wrong try, so it is the drop that decides for a move other than the best.
        std::vector<std::pair<Move, double>> tries;
        Stage stage;
        bool hint, solution;
    } cases[] = {
        {"nothing tried", {}, Stage::Trying, false, false},
        {"the engine's move", {{best, 0}}, Stage::Found, false, true},
        {"a move within 5 points of the best", {{wrong, 9}, {other, 5.0}}, Stage::Found, false, true},
        {"two wrong tries", {{wrong, 9}, {other, 6}}, Stage::Trying, false, false},
        {"three wrong tries", {{wrong, 9}, {other, 6}, {wrong, 9}}, Stage::Hinted, true, false},
        {"found after the hint", {{wrong, 9}, {other, 6}, {wrong, 9}, {best, 0}}, Stage::Found, true, true},
        {"a fourth wrong try", {{wrong, 9}, {other, 6}, {wrong, 9}, {other, 6}}, Stage::Shown, true, true},
        {"nothing changes once shown",
         {{wrong, 9}, {other, 6}, {wrong, 9}, {other, 6}, {best, 0}},
         Stage::Shown,
         true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MistakeLesson lesson(game, true);
        // Tries add up within one lesson: the third wrong one brings the hint and the fourth the
        // solution. A try after that, even the best move, leaves the stage at Shown.
        for (const auto& [move, drop] : c.tries) lesson.Try(move, drop);
        EXPECT_EQ(lesson.CurrentStage(), c.stage);
        // The hint stays once given, also when the move is found after it, but a move found
        // without it never brings one.
        EXPECT_EQ(lesson.HintSquare().has_value(), c.hint);
        if (c.hint) {
            // The hint gives away only the square the best move starts from, not where it goes.
            EXPECT_EQ(*lesson.HintSquare(), best.StartSquare());
        }
        // The solution is open after a find as well as after the fourth wrong try, and it is the
        // engine's best move even when another good move was the one found.
        EXPECT_EQ(lesson.Solution().has_value(), c.solution);
        if (c.solution) {
            EXPECT_EQ(*lesson.Solution(), best);
        }
    }
}

TEST(MistakeLesson, TheNextMistakeStartsAfresh) {
    MistakeLesson lesson(game, true);
    // Four wrong tries are needed to get past the hint to the last stage, so that there is
    // something for Next to clear.
    for (int i = 0; i < 4; i++) lesson.Try(wrong, 20);
    ASSERT_EQ(lesson.CurrentStage(), MistakeLesson::Stage::Shown);
    lesson.Next();
    EXPECT_EQ(lesson.CurrentStage(), MistakeLesson::Stage::Trying);
    EXPECT_EQ(lesson.WrongTries(), 0);
    EXPECT_FALSE(lesson.HintSquare().has_value());
}

TEST(MistakeLesson, ATryIsJudgedAsTheReviewJudgesAMove) {
    // White's queen takes a pawn the bishop guards; the lesson asks for a better move there,
    // and each try is the position after it analysed at the review's budget.
    const ReviewAssets assets;
    Board start;
    start.LoadStartPosition();
    const std::vector<Move> moves =
        PGNLoader::MovesFromPGN("1. d4 d5 2. c4 e6 3. Nc3 Nf6 4. Bg5 Be7 5. e3 O-O 6. Nf3 Nbd7 7. Qb3 c5 8. Qxb7 Bxb7");
    GameAnalysis::Options options;
    options.nodes = GameReview::defaultNodes;
    options.threads = 4;
    GameReview review(start, moves, &assets.OpeningBook(), options, assets.OwnEngine());
    for (int done = 0; !review.Analysis().Finished();) done = review.Analysis().WaitForMore(done);

    MistakeLesson lesson(review.Reviewed(), true);
    // White's eighth move is ply (8 - 1) * 2 = 14, and it must be White's only mistake or blunder
    // for the lesson to open on it.
    ASSERT_EQ(lesson.Count(), 1);
    const MoveReview& mistake = lesson.Current();
    ASSERT_EQ(mistake.ply, 14);
    // The analysis from before the mistake serves every try; only the position after the tried
    // move has to be searched anew.
    const PositionAnalysis before = *review.Analysis().Position(mistake.ply);

    auto tryMove = [&](const std::string& squares) {
        // Replays the game up to the mistake, since the squares can only be turned into a move on
        // the board where it is played.
        Board position = start;
        for (int ply = 0; ply < mistake.ply; ply++) position.MakeMove(moves[ply], false);
        // Keeps the 14 moves before the mistake and adds the tried one, so the position after it
        // has index 15.
        std::vector<Move> tried(moves.begin(), moves.begin() + mistake.ply);
        tried.push_back(testing_support::FindMove(position, squares));
        GameAnalysis::Options one = options;
        // Starting at index 15, the last position, limits the search to that one instead of going
        // through the whole game again for each try.
        one.from = mistake.ply + 1;
        GameAnalysis after(start, tried, one, assets.OwnEngine());
        after.WaitForMore(after.PositionsDone());
        // The same judgement the review uses, for White as the mover and not as a book move, so a
        // drop means the same in the lesson as in the review.
        const MoveReview judged =
            MoveReview::Judge(mistake.ply, tried.back(), true, before, *after.Position(mistake.ply + 1), false);
        return lesson.Try(tried.back(), judged.drop);
    };
    // The lesson keeps its count between these calls. Two wrong tries stay below the three that
    // bring the hint, so the stage is still Trying when the best move comes.
    EXPECT_EQ(tryMove("b3b7"), MistakeLesson::Stage::Trying) << "the mistake again";
    EXPECT_EQ(tryMove("b3b4"), MistakeLesson::Stage::Trying) << "the queen where a pawn takes it";
    // The best move is written out as squares because the helper takes its tries in that form.
    EXPECT_EQ(tryMove(LongAlgebraicNotation::FromMove(mistake.bestMove)), MistakeLesson::Stage::Found);
}
