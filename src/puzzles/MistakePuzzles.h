// Puzzles made from a player's own reviewed game: every move of theirs the review marks a
// blunder where one move was clearly better (the second-best move gave away a mistake's
// points too) becomes a puzzle that starts at the opponent's move before it, with that one
// better move as its solution.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "puzzles/Puzzle.h"
#include "review/MoveReview.h"

#include <optional>
#include <string>
#include <vector>

class MistakePuzzles {
public:
    // `reviews` holds the review of each move (none where it is not known); `playerIsWhite`
    // says whose moves count, none for both (two people on one device). Each puzzle's id comes
    // from `game` (a name of the game that stays the same) and the move, and it is rated
    // `rating` (the player's own puzzle rating when it is made).
    static std::vector<Puzzle> From(const Board& start, const std::vector<Move>& moves,
                                    const std::vector<std::optional<MoveReview>>& reviews,
                                    std::optional<bool> playerIsWhite, const std::string& game, int rating);
};
