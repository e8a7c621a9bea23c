// Which puzzle comes next: one near the player's rating that has not been seen in this round
// through the set (chosen at random among the few nearest, so two players do not get the
// same order), or, for a streak, the unseen one just above the last one's rating.
#pragma once

#include "puzzles/Puzzle.h"

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

class PuzzlePicker {
public:
    static constexpr std::size_t nearest = 12;
    static constexpr int streakStart = 800;
    static constexpr int streakStep = 20;

    using Filter = std::function<bool(const Puzzle&)>;

    // The index of the puzzle to give, or -1 when the filter lets none through. When every
    // puzzle it lets through has been seen, the seen ones are given again.
    static int NearRating(const std::vector<Puzzle>& puzzles, const Filter& filter, const std::set<std::string>& seen,
                          int rating, std::mt19937& random);
    // The streak's next puzzle: the unseen one of the lowest rating at least streakStep above
    // `lastRating` (from streakStart at the first); the highest unseen when none is that high;
    // -1 when every puzzle has been seen.
    static int Rising(const std::vector<Puzzle>& puzzles, const std::set<std::string>& seen, int lastRating);
    // Whether every puzzle has been seen: the round through the set is over.
    static bool RoundOver(const std::vector<Puzzle>& puzzles, const std::set<std::string>& seen);
};
