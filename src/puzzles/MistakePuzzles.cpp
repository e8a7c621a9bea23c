// The position two plies before each blunder, the opponent's move, and the better move.
#include "puzzles/MistakePuzzles.h"

#include "core/FenUtility.h"
#include "notation/LongAlgebraicNotation.h"
#include "puzzles/PuzzleThemes.h"

#include <cstdint>

namespace {

// "own" and seven base-62 digits of the game's name and the move's ply.
std::string IdOf(const std::string& game, int ply) {
    // The order of these digits is part of every id: changing it renames puzzles already made.
    static constexpr char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::uint64_t hash = 14695981039346656037ull;
    // The "#" keeps game "a1" at ply 2 ("a1#2") apart from game "a" at ply 12 ("a#12"). Unsigned
    // overflow wraps, so the same text gives the same hash everywhere.
    for (const unsigned char c : game + "#" + std::to_string(ply)) hash = (hash ^ c) * 1099511628211ull;
    std::string id = "own";
    for (int i = 0; i < 7; i++, hash /= 62) id += digits[hash % 62];
    return id;
}

}  // namespace

std::vector<Puzzle> MistakePuzzles::From(const Board& start, const std::vector<Move>& moves,
                                         const std::vector<std::optional<MoveReview>>& reviews,
                                         std::optional<bool> playerIsWhite, const std::string& game, int rating) {
    std::vector<Puzzle> puzzles;
    Board before = start;  // the position before moves[ply - 1]
    // Starts at 1 because a puzzle needs the move before the blunder: a blunder in moves[0] makes
    // none. The shorter vector ends the loop.
    for (std::size_t ply = 1; ply < moves.size() && ply < reviews.size(); ply++) {
        const std::optional<MoveReview>& review = reviews[ply];
        if (review && (!playerIsWhite || review->byWhite == *playerIsWhite) && review->mark == MoveMark::Blunder &&
            review->onlyGoodMove && !review->bestMove.IsInvalid() && review->bestMove != moves[ply]) {
            Puzzle puzzle;
            puzzle.id = IdOf(game, static_cast<int>(ply));
            puzzle.fen = FenUtility::CurrentFen(before);
            puzzle.moves = {LongAlgebraicNotation::FromMove(moves[ply - 1]),
                            LongAlgebraicNotation::FromMove(review->bestMove)};
            puzzle.rating = rating;
            puzzle.ratingDeviation = 350;
            // Needs the position and both moves filled in above.
            puzzle.themes = PuzzleThemes::Find(puzzle.fen, puzzle.moves);
            puzzles.push_back(std::move(puzzle));
        }
        // Runs at every ply, puzzle or not, and only after the FEN is taken: at ply 1 the board is
        // still the start, at ply 2 it has moves[0] on it.
        before.MakeMove(moves[ply - 1]);
    }
    return puzzles;
}
