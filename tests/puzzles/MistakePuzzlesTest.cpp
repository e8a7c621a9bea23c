// Puzzles from the player's own reviewed game: which blunders become puzzles, and the puzzle
// each makes (the opponent's move before it, then the better move).
#include "core/FenUtility.h"
#include "notation/LongAlgebraicNotation.h"
#include "puzzles/MistakePuzzles.h"
#include "puzzles/PuzzleAttempt.h"

#include <gtest/gtest.h>

namespace {

// 1.e4 e5 2.Qh5 Nc6 3.Bc4 Nf6?? (3...g6 keeps the game; the knight allows Qxf7 mate).
struct Game {
    Board start;
    std::vector<Move> moves;
    Game() {
        start.LoadStartPosition();
        Board board = start;
        for (const char* text : {"e2e4", "e7e5", "d1h5", "b8c6", "f1c4", "g8f6"}) {
            moves.push_back(LongAlgebraicNotation::ToMove(board, text));
            board.MakeMove(moves.back());
        }
    }
};

std::vector<std::optional<MoveReview>> Reviews(const Game& game, MoveMark mark, bool onlyGoodMove) {
    std::vector<std::optional<MoveReview>> reviews(game.moves.size());
    Board board = game.start;
    for (std::size_t ply = 0; ply < game.moves.size(); ply++) {
        MoveReview review;
        review.ply = static_cast<int>(ply);
        review.move = game.moves[ply];
        review.byWhite = ply % 2 == 0;
        review.mark = MoveMark::Best;
        review.bestMove = game.moves[ply];
        if (ply == 5) {
            review.mark = mark;
            review.onlyGoodMove = onlyGoodMove;
            review.bestMove = LongAlgebraicNotation::ToMove(board, "g7g6");
        }
        reviews[ply] = review;
        board.MakeMove(game.moves[ply]);
    }
    return reviews;
}

TEST(MistakePuzzles, ABlunderWithOneBetterMoveBecomesAPuzzle) {
    const Game game;
    const std::vector<Puzzle> puzzles =
        MistakePuzzles::From(game.start, game.moves, Reviews(game, MoveMark::Blunder, true), false, "game-1", 1320);
    ASSERT_EQ(puzzles.size(), 1u);
    const Puzzle& puzzle = puzzles.front();
    EXPECT_EQ(puzzle.fen, "r1bqkbnr/pppp1ppp/2n5/4p2Q/4P3/8/PPPP1PPP/RNB1KBNR w KQkq - 2 3");
    EXPECT_EQ(puzzle.moves, (std::vector<std::string>{"f1c4", "g7g6"}));
    EXPECT_EQ(puzzle.rating, 1320);
    EXPECT_EQ(puzzle.id.rfind("own", 0), 0u);
    // It plays as any puzzle does.
    PuzzleAttempt attempt(puzzle);
    attempt.PlayOpponentMove();
    EXPECT_EQ(attempt.Try(attempt.ExpectedMove()), PuzzleAttempt::Verdict::Solved);
    // The same game gives the same id again, so it is added once.
    EXPECT_EQ(MistakePuzzles::From(game.start, game.moves, Reviews(game, MoveMark::Blunder, true), false, "game-1", 900)
                  .front()
                  .id,
              puzzle.id);
}

TEST(MistakePuzzles, OnlyThePlayersClearBlunders) {
    const Game game;
    struct Case {
        const char* what;
        MoveMark mark;
        bool onlyGoodMove;
        std::optional<bool> playerIsWhite;
        std::size_t puzzles;
    };
    const Case cases[] = {
        {"black's blunder, black the player", MoveMark::Blunder, true, false, 1},
        {"black's blunder, white the player", MoveMark::Blunder, true, true, 0},
        {"two people on one device", MoveMark::Blunder, true, std::nullopt, 1},
        {"a mistake is not a blunder", MoveMark::Mistake, true, false, 0},
        {"more than one good move", MoveMark::Blunder, false, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MistakePuzzles::From(game.start, game.moves, Reviews(game, c.mark, c.onlyGoodMove), c.playerIsWhite,
                                       "game-1", 1500)
                      .size(),
                  c.puzzles)
            << c.what;
    }
    // Reviews not in yet make nothing.
    EXPECT_TRUE(MistakePuzzles::From(game.start, game.moves, {}, false, "game-1", 1500).empty());
}

}  // namespace
