// The running score of a match from the first player's side, and the Elo difference it
// suggests with the half-width of its 95% confidence interval.
#pragma once

#include <string>

namespace Chess::Testing {

struct MatchScore {
    int wins = 0;
    int draws = 0;
    int losses = 0;

    int Games() const { return wins + draws + losses; }
    double Points() const { return wins + draws * 0.5; }
    // Infinite when every game was won or every game lost; 0 before the first game.
    double EloDifference() const;
    // Half the width of the 95% interval of the Elo difference; infinite when the interval
    // reaches a score of 0 or 1.
    double EloError() const;

    // "+3 =5 -2, Elo difference +35.0 +/- 120.5"
    std::string Summary() const;
};

}  // namespace Chess::Testing
