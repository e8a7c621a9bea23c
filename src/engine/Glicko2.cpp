// The Glicko-2 update, step by step as in Glickman's "Example of the Glicko-2 system".
#include "engine/Glicko2.h"

#include <cmath>
#include <numbers>

namespace {

// Turns a player's rating, deviation and volatility into new ones from the games of one period.
// Update shifts ratings to a scale centred on 1500, sums what the games say through G and
// Expected, lets NewVolatility solve for the volatility, and then derives the deviation from that
// and the rating from the new deviation. ExpectedScore uses the same conversion and formula on its
// own.
constexpr double scale = 173.7178;  // between the Glicko scale and Glicko-2's
constexpr double convergence = 0.000001;

double G(double phi) { return 1.0 / std::sqrt(1.0 + 3.0 * phi * phi / (std::numbers::pi * std::numbers::pi)); }

double Expected(double mu, double muOpponent, double phiOpponent) {
    return 1.0 / (1.0 + std::exp(-G(phiOpponent) * (mu - muOpponent)));
}

// The new volatility: the root of f by the Illinois method (step 5 of the paper).
double NewVolatility(double phi, double sigma, double delta, double v, double tau) {
    const double a = std::log(sigma * sigma);
    const auto f = [&](double x) {
        const double ex = std::exp(x);
        const double d = phi * phi + v + ex;
        return ex * (delta * delta - phi * phi - v - ex) / (2.0 * d * d) - (x - a) / (tau * tau);
    };
    double lower = a;
    double upper;
    if (delta * delta > phi * phi + v) {
        upper = std::log(delta * delta - phi * phi - v);
    } else {
        // The first term of f never falls below -1/2, while the second adds k / tau, so this
        // search ends; with tau 0.5 the first step already adds 2.
        int k = 1;
        while (f(a - k * tau) < 0) k++;
        upper = a - k * tau;
    }
    double fLower = f(lower), fUpper = f(upper);
    while (std::abs(upper - lower) > convergence) {
        const double c = lower + (lower - upper) * fLower / (fUpper - fLower);
        const double fc = f(c);
        if (fc * fUpper <= 0) {
            lower = upper;
            fLower = fUpper;
        } else {
            // The lower end is kept for another round, so its value is halved to pull the next c
            // towards it; otherwise that end could stay put and slow the convergence.
            fLower /= 2;
        }
        upper = c;
        fUpper = fc;
    }
    // The root is the logarithm of the squared volatility, hence the half.
    return std::exp(lower / 2);
}

}  // namespace

double Glicko2::ExpectedScore(const Rating& player, const Game& opponent) {
    return Expected((player.rating - 1500) / scale, (opponent.opponentRating - 1500) / scale,
                    opponent.opponentDeviation / scale);
}

Glicko2::Rating Glicko2::Update(const Rating& player, const std::vector<Game>& games, double systemConstant) {
    const double mu = (player.rating - 1500) / scale;
    const double phi = player.deviation / scale;
    // Without games inverseV would stay 0 and v would be infinite, so this case must leave early.
    // A deviation of 50 with volatility 0.06 widens to about 51.1.
    if (games.empty()) {
        const double widened = std::sqrt(phi * phi + player.volatility * player.volatility);
        return {player.rating, widened * scale, player.volatility};
    }
    double inverseV = 0, improvement = 0;
    for (const Game& game : games) {
        const double muOpponent = (game.opponentRating - 1500) / scale;
        const double phiOpponent = game.opponentDeviation / scale;
        const double g = G(phiOpponent);
        const double e = Expected(mu, muOpponent, phiOpponent);
        inverseV += g * g * e * (1 - e);
        improvement += g * (game.score - e);
    }
    const double v = 1.0 / inverseV;
    const double delta = v * improvement;
    const double sigma = NewVolatility(phi, player.volatility, delta, v, systemConstant);
    const double phiStar = std::sqrt(phi * phi + sigma * sigma);
    const double newPhi = 1.0 / std::sqrt(1.0 / (phiStar * phiStar) + 1.0 / v);
    // A default player (1200, deviation 350) who beats a 1200 opponent of deviation 0 has e 0.5, v
    // 4 and improvement 0.5, and lands near 1375 with deviation 247.
    const double newMu = mu + newPhi * newPhi * improvement;
    return {newMu * scale + 1500, newPhi * scale, sigma};
}
