// The review's arithmetic: the winning chance and the accuracy curves, the marks' thresholds,
// a move judged from the analyses around it, and a player's totals.
#include "engine/Score.h"
#include "review/MoveReview.h"
#include "review/PlayerReview.h"
#include "review/WinningChance.h"

#include <gtest/gtest.h>

namespace {

// Fills in only what the judgement tests vary: the score, seen from the side to move, and the
// lines. Without lines it serves as the position after a move, where the tests need just the
// score.
PositionAnalysis Scored(int score, std::vector<PositionAnalysis::Line> lines = {}) {
    PositionAnalysis analysis;
    analysis.score = score;
    analysis.lines = std::move(lines);
    return analysis;
}

// These moves are only compared with each other here and never played on a board.
const Move e2e4(12, 28);
const Move d2d4(11, 27);
const Move a2a3(8, 16);

}  // namespace

TEST(WinningChance, FollowsTheLogisticCurveWithMatesAtTheEnds) {
    // Scores of equal size and opposite sign mirror each other around 50: 100 gives 59.10 and -100
    // gives 40.90. Mate scores go to the ends of the scale, however many moves away the mate is.
    const struct {
        int score;
        double chance;
    } cases[] = {
        {0, 50.0},
        {100, 59.10},
        {-100, 40.90},
        {300, 75.11},
        {-1000, 2.455},
        {Score::immediateMateScore - 5, 100.0},
        {Score::MatedIn(0), 0.0},
        {-(Score::immediateMateScore - 12), 0.0},
    };
    // The table is rounded, hence the tolerance of 0.01. The sum below has no rounded number in it
    // and can be held to 1e-9.
    for (const auto& c : cases) EXPECT_NEAR(WinningChance::FromScore(c.score), c.chance, 0.01) << c.score;
    EXPECT_NEAR(WinningChance::FromScore(237) + WinningChance::FromScore(-237), 100.0, 1e-9);
}

TEST(WinningChance, AccuracyFallsWithThePointsGivenAwayAndStaysWithin0And100) {
    const struct {
        // The drop is in points of winning chance, so it runs from 0 to 100. The accuracy falls
        // steeply at first: 10 points given away already cost more than a third of it.
        double drop, accuracy;
    } cases[] = {{0, 100.0}, {5, 79.82}, {10, 63.58}, {15, 50.52}, {30, 24.78}, {100, 0.0}};
    for (const auto& c : cases) EXPECT_NEAR(WinningChance::Accuracy(c.drop), c.accuracy, 0.01) << c.drop;
}

TEST(MoveMark, ThresholdsOfTheDrop) {
    const struct {
        double drop;
        MoveMark mark;
    } cases[] = {{0, MoveMark::None},          {4.99, MoveMark::None},  {5, MoveMark::Inaccuracy},
                 {9.99, MoveMark::Inaccuracy}, {10, MoveMark::Mistake}, {14.99, MoveMark::Mistake},
                 {15, MoveMark::Blunder},      {80, MoveMark::Blunder}};
    for (const auto& c : cases) EXPECT_EQ(MoveMarkFromDrop(c.drop), c.mark) << c.drop;
}

TEST(MoveReview, JudgesTheMoveByTheMoversChanceBeforeAndAfter) {
    const std::vector<PositionAnalysis::Line> bestE4 = {{e2e4, 40, {e2e4}}, {d2d4, 30, {d2d4}}};
    // The score after is the opponent's, who is then to move. For the inaccuracy, 40 before is a
    // chance of 53.68; 50 after means -50 for the mover, a chance of 45.41, so 8.27 points are
    // given away. The engine's own move counts as giving nothing away even though its score falls
    // from 40 to -10. A move that turns out better than the engine's has its drop held at 0 and
    // gets no mark, since Best is for the engine's move.
    const struct {
        const char* what;
        Move played;
        PositionAnalysis before, after;
        bool fromBook;
        MoveMark mark;
        double drop;
    } cases[] = {
        {"the engine's move gives nothing away", e2e4, Scored(40, bestE4), Scored(10), false, MoveMark::Best, 0},
        {"a book move is a book move", a2a3, Scored(40, bestE4), Scored(300), true, MoveMark::Book, 0},
        {"a little worse", d2d4, Scored(40, bestE4), Scored(-20), false, MoveMark::None, 1.84},
        {"most of a pawn given away", a2a3, Scored(40, bestE4), Scored(50), false, MoveMark::Inaccuracy, 8.27},
        {"a pawn and more given away", a2a3, Scored(40, bestE4), Scored(120), false, MoveMark::Mistake, 14.55},
        {"a piece given away", a2a3, Scored(40, bestE4), Scored(330), false, MoveMark::Blunder, 30.80},
        {"a mate allowed", a2a3, Scored(40, bestE4), Scored(Score::immediateMateScore - 1), false, MoveMark::Blunder,
         53.68},
        {"a better move than the engine's", a2a3, Scored(40, bestE4), Scored(-200), false, MoveMark::None, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MoveReview review = MoveReview::Judge(4, c.played, true, c.before, c.after, c.fromBook);
        EXPECT_EQ(review.mark, c.mark);
        EXPECT_EQ(review.scoreBefore, c.before.score);
        EXPECT_EQ(review.scoreAfter, -c.after.score) << "the score after is the mover's";
        EXPECT_EQ(review.bestMove, e2e4);
        // The drop of a book move is left open here; only its mark and the accuracy that follows
        // from its drop are checked.
        if (c.mark != MoveMark::Book) {
            EXPECT_NEAR(review.drop, c.drop, 0.1);
        }
        EXPECT_NEAR(review.accuracy, WinningChance::Accuracy(review.drop), 1e-9);
    }
}

TEST(MoveReview, AnOnlyGoodMoveIsOneWhoseSecondBestGivesAwayAMistakesPoints) {
    // What counts is the loss in winning chance, not in score. From 40 to -150 is about 17 points,
    // over the 10 of a mistake. From -600 to -900 is a bigger fall in score but only about 6
    // points, as the game is nearly lost either way. Beside a mate, 1500 is almost as good, while
    // 0 gives away 50 points.
    const struct {
        int best, second;
        bool only;
    } cases[] = {{40, 30, false},
                 {40, -150, true},
                 {Score::immediateMateScore - 3, 1500, false},
                 {Score::immediateMateScore - 3, 0, true},
                 {-600, -900, false}};
    for (const auto& c : cases) {
        const PositionAnalysis before = Scored(c.best, {{e2e4, c.best, {e2e4}}, {d2d4, c.second, {d2d4}}});
        // The move played is the first line, and the score after is the same value seen from the
        // other side, so nothing but the second line can decide the result.
        EXPECT_EQ(MoveReview::Judge(0, e2e4, true, before, Scored(-c.best), false).onlyGoodMove, c.only)
            << c.best << " then " << c.second;
    }
    // With one line analysed nothing is known of the second best.
    const PositionAnalysis oneLine = Scored(40, {{e2e4, 40, {e2e4}}});
    EXPECT_FALSE(MoveReview::Judge(0, e2e4, true, oneLine, Scored(-40), false).onlyGoodMove);
}

TEST(PlayerReview, AveragesEachPlayersMovesAndCountsTheirMarks) {
    // Works out the accuracy from the drop, as a judged move has it, so that the averages below
    // rest on consistent reviews.
    auto reviewed = [](bool byWhite, double drop, MoveMark mark) {
        MoveReview review;
        review.byWhite = byWhite;
        review.drop = drop;
        review.accuracy = WinningChance::Accuracy(drop);
        review.mark = mark;
        return std::optional<MoveReview>(review);
    };
    const std::vector<std::optional<MoveReview>> moves = {
        reviewed(true, 0, MoveMark::Book),     reviewed(false, 0, MoveMark::Book),
        reviewed(true, 10, MoveMark::Mistake), std::nullopt,
        reviewed(true, 20, MoveMark::Blunder), reviewed(false, 6, MoveMark::Inaccuracy),
    };
    const PlayerReview white = PlayerReview::Of(moves, true);
    // White's three moves have drops of 0, 10 and 20. The book move takes part in the average like
    // the others, with an accuracy of 100.
    EXPECT_EQ(white.moves, 3);
    EXPECT_NEAR(white.accuracy,
                (WinningChance::Accuracy(0) + WinningChance::Accuracy(10) + WinningChance::Accuracy(20)) / 3, 1e-9);
    EXPECT_EQ(white.Count(MoveMark::Book), 1);
    EXPECT_EQ(white.Count(MoveMark::Mistake), 1);
    EXPECT_EQ(white.Count(MoveMark::Blunder), 1);
    const PlayerReview black = PlayerReview::Of(moves, false);
    EXPECT_EQ(black.moves, 2) << "a move not yet reviewed is not counted";
    EXPECT_EQ(black.Count(MoveMark::Inaccuracy), 1);
    // With no moves there is nothing to divide by, and the accuracy is the full 100.
    EXPECT_EQ(PlayerReview::Of({}, true).accuracy, 100);
}
