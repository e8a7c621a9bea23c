// The weaker levels' choice: only moves within the margin, more often the better they are,
// always a mate when there is one, never a mated move while another is not.
#include "engine/MoveChoice.h"
#include "engine/Score.h"

#include <gtest/gtest.h>
#include <map>

namespace {

Move M(int from, int to) { return Move(from, to); }

}  // namespace

TEST(MoveChoice, PicksOnlyWithinTheMarginAndTheBetterMoreOften) {
    const std::vector<ScoredMove> moves = {{M(12, 28), 40}, {M(11, 27), 30}, {M(6, 21), 0}, {M(1, 18), -100}};
    std::mt19937 random(3);
    std::map<std::uint16_t, int> picked;
    constexpr int draws = 20000;
    for (int i = 0; i < draws; i++) picked[MoveChoice::Pick(moves, 50, 20, random).Value()]++;

    EXPECT_EQ(picked.count(M(1, 18).Value()), 0u) << "140 below the best is beyond a margin of 50";
    const double best = picked[M(12, 28).Value()], second = picked[M(11, 27).Value()], third = picked[M(6, 21).Value()];
    EXPECT_EQ(best + second + third, draws);
    // Weights e^0, e^-0.5 and e^-2: 0.574, 0.348 and 0.078 of the draws.
    EXPECT_NEAR(best / draws, 0.574, 0.02);
    EXPECT_NEAR(second / draws, 0.348, 0.02);
    EXPECT_NEAR(third / draws, 0.078, 0.02);
}

TEST(MoveChoice, SpecialCases) {
    std::mt19937 random(5);
    const Move mate = M(0, 56);
    for (int i = 0; i < 200; i++) {
        EXPECT_EQ(MoveChoice::Pick({{M(8, 16), 0}, {mate, Score::immediateMateScore - 3}, {M(9, 17), -5}}, 100000, 50,
                                   random),
                  mate)
            << "a mate is always played";
        const Move picked =
            MoveChoice::Pick({{M(8, 16), -Score::immediateMateScore + 4}, {M(9, 17), -200}}, 1000000, 1000, random);
        EXPECT_EQ(picked, M(9, 17)) << "a move that is mated is left out while another is not";
        EXPECT_EQ(MoveChoice::Pick({{M(8, 16), 10}, {M(9, 17), 9}}, 50, 0, random), M(8, 16)) << "no spread: the best";
    }
    EXPECT_TRUE(MoveChoice::Pick({}, 50, 20, random).IsInvalid());
}
