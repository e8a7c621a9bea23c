// Elo from a match score: the logistic curve of the expected score, and the normal
// approximation of the score's standard error from the games' spread.
#include "tools/MatchScore.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

namespace Chess::Testing {

namespace {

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
    if (std::isinf(error)) {
        text << "inf";
    } else {
        text << std::fixed << std::setprecision(1) << error;
    }
    return text.str();
}

}  // namespace Chess::Testing
