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

// A sequential test of two hypotheses on the Elo difference (elo0 against elo1, elo0 <
// elo1): after each game the log-likelihood ratio of the score so far is compared with two
// bounds set by the error rates, and the match may stop as soon as it crosses one.
struct SequentialTest {
    double elo0 = 0;
    double elo1 = 0;
    double alpha = 0.05;  // the chance of accepting elo1 when elo0 holds
    double beta = 0.05;   // the chance of accepting elo0 when elo1 holds

    enum class Verdict { Undecided, Elo0, Elo1 };

    // The ratio in the usual approximation for scores of wins, draws and losses: the games'
    // mean and variance under a normal law; 0 while the score has no spread.
    double LogLikelihoodRatio(const MatchScore& score) const;
    double LowerBound() const;
    double UpperBound() const;
    Verdict Decide(const MatchScore& score) const;
    // "LLR +1.23 (-2.94, +2.94) [0, 10]"
    std::string Summary(const MatchScore& score) const;
};

}  // namespace Chess::Testing
