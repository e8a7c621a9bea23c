// A go at a puzzle as the screen plays it: the opponent's move, right and wrong tries, the
// replies, hints, the solution, and what the first try counts as.
#include "notation/LongAlgebraicNotation.h"
#include "puzzles/PuzzleAttempt.h"
#include "puzzles/PuzzleCsv.h"

#include <gtest/gtest.h>

namespace {

// Black's rook leaves the back rank; white sacrifices a rook and mates on d8.
const Puzzle backRank =
    PuzzleCsv::Read("p1,r5k1/5ppp/8/8/8/8/3R1PPP/3R2K1 b - - 0 1,a8b8 d2d8 b8d8 d1d8,1100,80,0,0,,,");

Move M(PuzzleAttempt& attempt, const char* text) { return LongAlgebraicNotation::ToMove(attempt.Position(), text); }

TEST(PuzzleAttempt, RightMovesAreAnsweredUntilSolved) {
    PuzzleAttempt attempt(backRank);
    EXPECT_TRUE(attempt.SolverIsWhite());
    EXPECT_FALSE(attempt.SolverToMove());
    EXPECT_EQ(LongAlgebraicNotation::FromMove(attempt.PlayOpponentMove()), "a8b8");
    ASSERT_TRUE(attempt.SolverToMove());
    EXPECT_EQ(attempt.Try(M(attempt, "d2d8")), PuzzleAttempt::Verdict::Right);
    EXPECT_FALSE(attempt.SolverToMove());
    EXPECT_EQ(LongAlgebraicNotation::FromMove(attempt.PlayOpponentMove()), "b8d8");
    EXPECT_EQ(attempt.Try(M(attempt, "d1d8")), PuzzleAttempt::Verdict::Solved);
    EXPECT_TRUE(attempt.Solved());
    EXPECT_EQ(attempt.FirstTry(), true);
    EXPECT_TRUE(attempt.OpponentMove().IsInvalid());
    EXPECT_FALSE(attempt.SolverToMove());
}

TEST(PuzzleAttempt, AWrongMoveStandsUntilTakenBackAndCountsAsAMiss) {
    PuzzleAttempt attempt(backRank);
    attempt.PlayOpponentMove();
    const std::uint64_t before = attempt.Position().ZobristKey;
    EXPECT_EQ(attempt.Try(M(attempt, "h2h3")), PuzzleAttempt::Verdict::Wrong);
    EXPECT_TRUE(attempt.WrongMoveStands());
    EXPECT_EQ(LongAlgebraicNotation::FromMove(attempt.WrongMove()), "h2h3");
    EXPECT_NE(attempt.Position().ZobristKey, before);
    EXPECT_FALSE(attempt.SolverToMove());
    EXPECT_EQ(attempt.FirstTry(), false);
    attempt.TakeBackWrongMove();
    EXPECT_EQ(attempt.Position().ZobristKey, before);
    // Solving it afterwards does not change the first try.
    EXPECT_EQ(attempt.Try(M(attempt, "d2d8")), PuzzleAttempt::Verdict::Right);
    attempt.PlayOpponentMove();
    EXPECT_EQ(attempt.Try(M(attempt, "d1d8")), PuzzleAttempt::Verdict::Solved);
    EXPECT_EQ(attempt.FirstTry(), false);
}

TEST(PuzzleAttempt, AnyMateEndsIt) {
    // Two rooks on the seventh: Ra8 and Rb8 both mate.
    const Puzzle twoMates = PuzzleCsv::Read("p2,6k1/RR6/8/8/8/8/5PPP/6K1 b - - 0 1,g8h8 a7a8,900,80,0,0,,,");
    PuzzleAttempt attempt(twoMates);
    attempt.PlayOpponentMove();
    EXPECT_EQ(attempt.Try(M(attempt, "b7b8")), PuzzleAttempt::Verdict::Solved);
    EXPECT_EQ(attempt.FirstTry(), true);
}

TEST(PuzzleAttempt, HintsShowThePieceThenTheMoveAndCountAsAMiss) {
    PuzzleAttempt attempt(backRank);
    EXPECT_EQ(attempt.UseHint(), 0);  // nothing to hint at before the opponent has moved
    EXPECT_FALSE(attempt.FirstTry().has_value());
    attempt.PlayOpponentMove();
    EXPECT_EQ(LongAlgebraicNotation::FromMove(attempt.ExpectedMove()), "d2d8");
    EXPECT_EQ(attempt.UseHint(), 1);
    EXPECT_EQ(attempt.UseHint(), 2);
    EXPECT_EQ(attempt.UseHint(), 2);
    EXPECT_EQ(attempt.FirstTry(), false);
    attempt.Try(attempt.ExpectedMove());
    attempt.PlayOpponentMove();
    EXPECT_EQ(attempt.HintLevel(), 0);  // the next move starts without a hint
}

TEST(PuzzleAttempt, TheSolutionIsPlayedOutAfterGivingUp) {
    PuzzleAttempt attempt(backRank);
    attempt.PlayOpponentMove();
    attempt.GiveUp();
    EXPECT_EQ(attempt.FirstTry(), false);
    while (!attempt.Solved()) {
        if (attempt.SolverToMove()) attempt.Try(attempt.ExpectedMove());
        else attempt.PlayOpponentMove();
    }
    EXPECT_EQ(attempt.SolverMovesMade(), 2);
}

TEST(PuzzleAttempt, RefusesAPuzzleWhoseMovesDoNotPlay) {
    Puzzle broken = backRank;
    broken.moves = {"a8b8", "d2d9"};
    EXPECT_THROW(PuzzleAttempt{broken}, std::invalid_argument);
    broken.moves = {"a8b8"};
    EXPECT_THROW(PuzzleAttempt{broken}, std::invalid_argument);
}

}  // namespace
