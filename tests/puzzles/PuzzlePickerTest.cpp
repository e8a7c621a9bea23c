// The next puzzle: near the player's rating and not seen this round, the seen ones again once
// the filter has none left, and the streak's rising ratings.
#include "puzzles/PuzzlePicker.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

std::vector<Puzzle> Ladder() {
    std::vector<Puzzle> puzzles;
    for (int rating = 600; rating <= 2600; rating += 50) {
        Puzzle puzzle;
        puzzle.id = std::to_string(rating);
        puzzle.id.insert(0, 1, 'r');
        puzzle.rating = rating;
        if (rating % 100 == 0) puzzle.themes = {"fork"};
        puzzles.push_back(puzzle);
    }
    return puzzles;
}

TEST(PuzzlePicker, NearTheRatingAndNotSeen) {
    const std::vector<Puzzle> puzzles = Ladder();
    std::mt19937 random(7);
    std::set<std::string> seen;
    for (int i = 0; i < 6; i++) {
        const int chosen = PuzzlePicker::NearRating(puzzles, {}, seen, 1500, random);
        ASSERT_GE(chosen, 0);
        // The twelve nearest unseen of a ladder 50 apart, with i taken from near the rating
        // already, reach no further than 50 * (12 + i) / 2 from it.
        EXPECT_LE(std::abs(puzzles[chosen].rating - 1500), 50 * (12 + i + 1) / 2) << i;
        EXPECT_EQ(seen.count(puzzles[chosen].id), 0u) << "given twice in one round";
        seen.insert(puzzles[chosen].id);
    }
}

TEST(PuzzlePicker, EveryPuzzleOnceBeforeAnyTwice) {
    const std::vector<Puzzle> puzzles = Ladder();
    std::mt19937 random(3);
    std::set<std::string> seen;
    for (std::size_t i = 0; i < puzzles.size(); i++) {
        const int chosen = PuzzlePicker::NearRating(puzzles, {}, seen, 900, random);
        EXPECT_TRUE(seen.insert(puzzles[chosen].id).second) << puzzles[chosen].id;
    }
    EXPECT_TRUE(PuzzlePicker::RoundOver(puzzles, seen));
}

TEST(PuzzlePicker, AThemeUsedUpIsGivenAgainAndAThemeWithoutPuzzlesGivesNone) {
    const std::vector<Puzzle> puzzles = Ladder();
    std::mt19937 random(1);
    std::set<std::string> seen;
    const auto forks = [](const Puzzle& puzzle) { return puzzle.HasTheme("fork"); };
    for (const Puzzle& puzzle : puzzles) {
        if (puzzle.HasTheme("fork")) seen.insert(puzzle.id);
    }
    const int again = PuzzlePicker::NearRating(puzzles, forks, seen, 1500, random);
    ASSERT_GE(again, 0);
    EXPECT_TRUE(puzzles[again].HasTheme("fork"));
    EXPECT_EQ(PuzzlePicker::NearRating(
                  puzzles, [](const Puzzle& p) { return p.HasTheme("pin"); }, seen, 1500, random),
              -1);
}

TEST(PuzzlePicker, AStreakClimbs) {
    const std::vector<Puzzle> puzzles = Ladder();
    std::set<std::string> seen;
    int last = 0;
    std::vector<int> ratings;
    for (int i = 0; i < 5; i++) {
        const int chosen = PuzzlePicker::Rising(puzzles, seen, last);
        last = puzzles[chosen].rating;
        ratings.push_back(last);
        seen.insert(puzzles[chosen].id);
    }
    EXPECT_EQ(ratings, (std::vector<int>{800, 850, 900, 950, 1000}));
    // Above the hardest puzzle it keeps to the hardest left.
    EXPECT_EQ(puzzles[PuzzlePicker::Rising(puzzles, seen, 5000)].rating, 2600);
    for (const Puzzle& puzzle : puzzles) seen.insert(puzzle.id);
    EXPECT_EQ(PuzzlePicker::Rising(puzzles, seen, 0), -1);
}

}  // namespace
