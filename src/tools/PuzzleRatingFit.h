// A puzzle's rating from the levels' tries at it: the puzzle is taken as a player whom a level
// rated R "beats" (solves) with the Elo chance 1 / (1 + 10^((P - R) / 400)); P is the most
// likely rating given every try, with a prior of 1500 ± 400 so that a puzzle every level solves
// (or none does) still gets a finite rating; the deviation is that of the estimate.
#pragma once

#include <vector>

namespace Chess::Testing {

struct LevelTries {
    int rating = 0;  // the level's, from the calibration table
    int solved = 0;
    int tries = 0;
};

struct FittedRating {
    int rating = 0;
    int deviation = 0;
};

class PuzzleRatingFit {
public:
    static constexpr double priorRating = 1500;
    static constexpr double priorDeviation = 400;

    static FittedRating Fit(const std::vector<LevelTries>& tries);
};

}  // namespace Chess::Testing
