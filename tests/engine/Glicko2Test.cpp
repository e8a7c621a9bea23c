// The player's rating: Glickman's worked example, and a few hand-made games against the
// computer's levels.
#include "engine/Glicko2.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(Glicko2, GivesTheFiguresOfGlickmansExample) {
    // A 1500 player (deviation 200) beats a 1400 (30) and loses to a 1550 (100) and a 1700 (300).
    const Glicko2::Rating after =
        Glicko2::Update({1500, 200, 0.06}, {{1400, 30, 1}, {1550, 100, 0}, {1700, 300, 0}}, 0.5);
    EXPECT_NEAR(after.rating, 1464.06, 0.01);
    EXPECT_NEAR(after.deviation, 151.52, 0.01);
    EXPECT_NEAR(after.volatility, 0.05999, 0.00001);
}

TEST(Glicko2, ANewPlayerMovesFastThenSettles) {
    // A new player (1200, wide) beats the 1000 level twice, draws the 1400 and loses to 1600.
    struct Step {
        Glicko2::Game game;
        bool up;  // the rating rises
    };
    const Step steps[] = {
        {{1000, 40, 1}, true}, {{1000, 40, 1}, true}, {{1400, 40, 0.5}, true}, {{1600, 40, 0}, false}};
    Glicko2::Rating rating;
    double firstChange = 0;
    for (const Step& step : steps) {
        const Glicko2::Rating next = Glicko2::Update(rating, {step.game});
        EXPECT_EQ(next.rating > rating.rating, step.up) << step.game.opponentRating;
        EXPECT_LT(next.deviation, rating.deviation);
        if (firstChange == 0) firstChange = next.rating - rating.rating;
        rating = next;
    }
    EXPECT_GT(firstChange, 80);  // from the wide start, one win over a level 200 below moves far
    // Settled, the same win moves it far less.
    const double settledChange = Glicko2::Update({rating.rating, 60, 0.06}, {{1000, 40, 1}}).rating - rating.rating;
    EXPECT_LT(settledChange, 20);
}

TEST(Glicko2, ADrawBetweenEqualsChangesNothingButTheDeviation) {
    const Glicko2::Rating after = Glicko2::Update({1500, 100, 0.06}, {{1500, 40, 0.5}});
    EXPECT_NEAR(after.rating, 1500, 1e-9);
    EXPECT_LT(after.deviation, 100);
    EXPECT_NEAR(Glicko2::ExpectedScore({1500, 100, 0.06}, {1500, 40, 0}), 0.5, 1e-12);
}

TEST(Glicko2, APeriodWithoutGamesWidensTheDeviation) {
    const Glicko2::Rating after = Glicko2::Update({1700, 50, 0.06}, {});
    EXPECT_EQ(after.rating, 1700);
    EXPECT_NEAR(after.deviation, std::sqrt(50.0 * 50.0 + 0.06 * 0.06 * 173.7178 * 173.7178), 1e-6);
}
