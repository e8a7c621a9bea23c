// The player's rating over a few hand-made games against the levels: kept in the stored
// preferences with its history, a stored text that does not read starts again, and the
// suggested level follows the rating.
#include "DevLogCapture.h"
#include "ScopedDataFolder.h"
#include "choices/PlayerRating.h"
#include "engine/DifficultyLevels.h"
#include "platform/storage/Preferences.h"

#include <cmath>
#include <gtest/gtest.h>

using choices::PlayerRating;

namespace {

// Feeds game results and stored texts to PlayerRating and checks the rating, its history and the
// suggested level. PlayerRating is used through static calls over the stored preferences, so the
// fixture gives each test its own data folder and reloads the preferences before the test begins.
// RecordGame returns the rating before and after a game, which is then compared with what Current
// and History read back. Writing the stored text directly lets a test start from a chosen rating.
class PlayerRatingTest : public testing::Test {
protected:
    testing_support::ScopedDataFolder dataFolder;  // first: made before any preference is read
    testing_support::DevLogCapture log;

    void SetUp() override { platform::Preferences::Reload(); }
    void TearDown() override { platform::Preferences::Reload(); }
};

}  // namespace

TEST_F(PlayerRatingTest, RisesAndFallsWithTheGamesAndKeepsItsHistory) {
    EXPECT_EQ(PlayerRating::Current().rating, 1200);
    EXPECT_EQ(PlayerRating::Current().deviation, 350);
    EXPECT_TRUE(PlayerRating::History().empty());

    struct Game {
        const char* level;
        double score;
        bool up;
    };
    const Game games[] = {
        {"Club player", 1, true}, {"Advanced", 0, false}, {"Intermediate", 0.5, false}, {"Beginner", 1, true}};
    std::vector<int> expected;
    for (const Game& game : games) {
        const auto change = PlayerRating::RecordGame(game.level, game.score);
        ASSERT_TRUE(change.has_value()) << game.level;
        EXPECT_EQ(change->after.rating > change->before.rating, game.up) << game.level;
        EXPECT_LT(change->after.deviation, change->before.deviation) << game.level;
        // The history keeps whole numbers, so the expected entry is rounded the same way, while
        // Current keeps the fraction.
        expected.push_back(static_cast<int>(std::lround(change->after.rating)));
        // Read back as stored, from the file.
        platform::Preferences::Reload();
        EXPECT_NEAR(PlayerRating::Current().rating, change->after.rating, 1e-6);
    }
    EXPECT_EQ(PlayerRating::History(), expected);
    // An unknown level gives no change, and the history must not grow by an entry either.
    EXPECT_FALSE(PlayerRating::RecordGame("Standard", 1).has_value()) << "not a level";
    EXPECT_EQ(PlayerRating::History(), expected);
}

TEST_F(PlayerRatingTest, AStoredRatingThatDoesNotReadStartsAgain) {
    // Five ways to be unreadable: too few numbers, a word in place of one, a negative deviation, a
    // rating that is not a number, and a fourth value too many.
    for (const char* stored : {"1500", "1500 abc 0.06", "1500 -3 0.06", "nan 100 0.06", "1500 100 0.06 7"}) {
        platform::Preferences::SetString(PlayerRating::ratingKey, stored);
        EXPECT_EQ(PlayerRating::Current().rating, 1200) << stored;
    }
    // One logged error for each bad text, so the fall back to 1200 does not happen silently.
    EXPECT_EQ(log.Errors().size(), 5u);
    platform::Preferences::SetString(PlayerRating::ratingKey, "1650.5 80 0.06");
    EXPECT_EQ(PlayerRating::Current().rating, 1650.5);
}

TEST_F(PlayerRatingTest, SuggestsTheLevelNearestTheRating) {
    const auto levels = DifficultyLevels::Load();
    // With nothing stored the rating is the starting 1200, so the suggestion is the level nearest
    // to that.
    EXPECT_EQ(PlayerRating::SuggestedLevel(), DifficultyLevels::Nearest(levels, 1200).name);
    platform::Preferences::SetString(PlayerRating::ratingKey, "2190 60 0.06");
    EXPECT_EQ(PlayerRating::SuggestedLevel(), DifficultyLevels::Nearest(levels, 2190).name);
}
