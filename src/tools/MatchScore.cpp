// Elo from a match score: the logistic curve of the expected score, and the normal
// approximation of the score's standard error from the games' spread.
#include "tools/MatchScore.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

namespace Chess::Testing {

namespace {

// Turns counts of wins, draws and losses into an Elo difference with its margin, and into the
// verdict of a sequential test. ScoreFromElo and EloFromScore convert between Elo and expected
// score; the statistics are worked out on the score scale, from the mean and variance per game.
// SequentialTest keeps no running state: Decide computes the ratio afresh from the whole score at
// each call.
double ScoreFromElo(double elo) { return 1.0 / (1.0 + std::pow(10.0, -elo / 400.0)); }

// The inverse of ScoreFromElo: 0.75 gives -400 * log10(1/3), about +191. The two guards keep out a
// division by 0 and the logarithm of 0.
double EloFromScore(double score) {
    if (score <= 0) return -std::numeric_limits<double>::infinity();
    if (score >= 1) return std::numeric_limits<double>::infinity();
    return -400.0 * std::log10(1.0 / score - 1.0);
}

std::string Signed(double value) {
    if (std::isinf(value)) return value > 0 ? "+inf" : "-inf";
    std::ostringstream text;
    text << std::showpos << std::fixed << std::setprecision(1) << (value == 0 ? 0.0 : value);  // never "-0.0"
    return text.str();
}

}  // namespace

double MatchScore::EloDifference() const { return Games() == 0 ? 0.0 : EloFromScore(Points() / Games()); }

// Takes the interval on the score and converts its two ends, since the Elo curve is not straight.
// For +3 =5 -2 the score is 0.55, the variance 0.1225 and the margin about 0.217, which makes
// roughly 164 Elo.
double MatchScore::EloError() const {
    const int games = Games();
    if (games == 0) return std::numeric_limits<double>::infinity();
    const double score = Points() / games;
    const double variance =
        (wins * std::pow(1.0 - score, 2) + draws * std::pow(0.5 - score, 2) + losses * std::pow(score, 2)) / games;
    const double margin = 1.96 * std::sqrt(variance / games);
    if (score - margin <= 0 || score + margin >= 1) return std::numeric_limits<double>::infinity();
    return (EloFromScore(score + margin) - EloFromScore(score - margin)) / 2.0;
}

std::string MatchScore::Summary() const {
    std::ostringstream text;
    text << '+' << wins << " =" << draws << " -" << losses << ", Elo difference " << Signed(EloDifference()) << " +/- ";
    const double error = EloError();
    // Infinity is written by hand so that it carries no sign after "+/-".
    if (std::isinf(error)) {
        text << "inf";
    } else {
        text << std::fixed << std::setprecision(1) << error;
    }
    return text.str();
}

// Positive when the mean score lies above the midpoint of the two expected scores, negative below
// it, and growing with the number of games.
double SequentialTest::LogLikelihoodRatio(const MatchScore& score) const {
    const int games = score.Games();
    if (games == 0) return 0;
    const double mean = score.Points() / games;
    const double variance = (score.wins * std::pow(1.0 - mean, 2) + score.draws * std::pow(0.5 - mean, 2) +
                             score.losses * std::pow(mean, 2)) /
                            games;
    // Games that all ended alike have no variance to divide by, so even a run of wins alone stays
    // at 0.
    if (variance <= 0) return 0;
    const double s0 = ScoreFromElo(elo0);
    const double s1 = ScoreFromElo(elo1);
    return games * (s1 - s0) * (2 * mean - s0 - s1) / (2 * variance);
}

double SequentialTest::LowerBound() const { return std::log(beta / (1 - alpha)); }
double SequentialTest::UpperBound() const { return std::log((1 - beta) / alpha); }

SequentialTest::Verdict SequentialTest::Decide(const MatchScore& score) const {
    const double ratio = LogLikelihoodRatio(score);
    if (ratio >= UpperBound()) return Verdict::Elo1;
    if (ratio <= LowerBound()) return Verdict::Elo0;
    return Verdict::Undecided;
}

std::string SequentialTest::Summary(const MatchScore& score) const {
    std::ostringstream text;
    // Stream flags stay set until changed, hence noshowpos before the hypotheses, which are shown
    // rounded to whole Elo.
    text << "LLR " << std::showpos << std::fixed << std::setprecision(2) << LogLikelihoodRatio(score) << " ("
         << LowerBound() << ", " << UpperBound() << ") [" << std::noshowpos << std::setprecision(0) << elo0 << ", "
         << elo1 << "]";
    return text.str();
}

}  // namespace Chess::Testing
