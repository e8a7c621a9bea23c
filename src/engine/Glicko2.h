// Glicko-2 ratings (Mark Glickman's system): a rating, how uncertain it is (the rating
// deviation) and how erratic the player's results are (the volatility). Used for the player's
// rating against the computer's levels, whose calibrated ratings and margins stand for the
// opponents; each finished game is a rating period of its own.
#pragma once

#include <vector>

class Glicko2 {
public:
    struct Rating {
        double rating = 1200;
        double deviation = 350;  // a wide one: a new player's rating moves fast
        double volatility = 0.06;
    };

    struct Game {
        double opponentRating = 1500;
        double opponentDeviation = 0;
        double score = 0.5;  // 1 a win, 0.5 a draw, 0 a loss
    };

    // How much the volatility may change from one period to the next (0.3 to 1.2 in
    // Glickman's paper; smaller is steadier).
    static constexpr double defaultSystemConstant = 0.5;

    // The rating after a period of games. A period without games widens the deviation only.
    static Rating Update(const Rating& player, const std::vector<Game>& games,
                         double systemConstant = defaultSystemConstant);
    // The expected score against an opponent (0 to 1).
    static double ExpectedScore(const Rating& player, const Game& opponent);
};
