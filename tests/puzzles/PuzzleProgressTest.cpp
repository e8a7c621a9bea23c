// The player's puzzle record: the rating after first tries, the history's length, the streak,
// and the record kept as JSON (read back whole, refused when it does not read).
#include "puzzles/PuzzleProgress.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Sets only the id, the rating and a fixed deviation of 80; a test that needs moves or themes has
// to add them to the puzzle itself.
Puzzle Rated(const std::string& id, int rating) {
    Puzzle puzzle;
    puzzle.id = id;
    puzzle.rating = rating;
    puzzle.ratingDeviation = 80;
    return puzzle;
}

TEST(PuzzleProgress, RatedFirstTriesMoveTheRatingAndUnratedOnesDoNot) {
    PuzzleProgress progress;
    EXPECT_EQ(progress.Rating(), 1500);
    // The first flag tells whether the puzzle was solved, the second whether the try is rated. The
    // value returned is the change in the player's rating.
    const int gain = progress.Record(Rated("a", 1500), true, true);
    EXPECT_GT(gain, 100);  // a wide deviation: the first results move it far
    EXPECT_EQ(progress.Rating(), 1500 + gain);
    const int loss = progress.Record(Rated("b", 1500), false, true);
    EXPECT_LT(loss, 0);
    // An unrated try changes the rating by 0 but still gets an entry, so the history holds three
    // below.
    EXPECT_EQ(progress.Record(Rated("c", 2500), false, false), 0);
    ASSERT_EQ(progress.history.size(), 3u);
    // The expected entry is built from the gain Record returned, so the test does not depend on
    // the exact size of the step.
    EXPECT_EQ(progress.history[0], (PuzzleProgress::Entry{"a", 1500, true, true, 1500 + gain, gain}));
    EXPECT_FALSE(progress.history[2].rated);
    EXPECT_EQ(progress.history[2].ratingAfter, progress.Rating());
    EXPECT_LT(progress.rating.deviation, PuzzleProgress::startDeviation);
}

TEST(PuzzleProgress, KeepsTheLastTwoHundred) {
    PuzzleProgress progress;
    // The tries are p0 to p249. Dropping the oldest 50 leaves p50 at the front and p249 at the
    // back, which is 200 entries.
    for (int i = 0; i < 250; i++)
        progress.Record(Rated(std::string("p").append(std::to_string(i)), 1500), i % 2 == 0, true);
    ASSERT_EQ(progress.history.size(), PuzzleProgress::historyLength);
    EXPECT_EQ(progress.history.front().id, "p50");
    EXPECT_EQ(progress.history.back().id, "p249");
}

TEST(PuzzleProgress, TheBestStreakOutlastsTheStreak) {
    PuzzleProgress progress;
    // Two calls bring the streak to 2, the end clears it, and the next call starts again at 1. The
    // rating kept is the one passed last, 820, and not the highest, 850.
    progress.StreakGoesOn(800);
    progress.StreakGoesOn(850);
    progress.StreakEnds();
    progress.StreakGoesOn(820);
    EXPECT_EQ(progress.streak, 1);
    EXPECT_EQ(progress.streakRating, 820);
    EXPECT_EQ(progress.bestStreak, 2);
}

TEST(PuzzleProgress, ReadsBackWhatItWrote) {
    PuzzleProgress progress;
    progress.Record(Rated("a", 1400), true, true);
    progress.Record(Rated("b", 1900), false, false);
    // These fields are set by hand because Record does not stand in for them here. Each gets a
    // value unlike an empty record's, so one lost on the way through JSON can show as a
    // difference.
    progress.seen = {"a", "b"};
    progress.StreakGoesOn(900);
    progress.mode = "theme";
    progress.theme = "fork";
    progress.reviewedGames = {"2024-12-24_15-30-12.pgn"};
    EXPECT_EQ(PuzzleProgress::FromJson(progress.ToJson()), progress);
}

TEST(PuzzleProgress, RefusesARecordThatDoesNotRead) {
    const std::string good = PuzzleProgress().ToJson();
    const std::string cases[] = {
        "",
        "{",
        "[]",
        "{\"rating\": 5}",
        good.substr(0, good.size() / 2),
        std::string(1000, '[') + std::string(1000, ']'),
        "{\"rating\":{\"rating\":1500,\"deviation\":-1,\"volatility\":0.06},\"history\":[],\"seen\":[],"
        "\"streak\":{\"current\":0,\"rating\":0,\"best\":0},\"mode\":\"rated\",\"theme\":\"\","
        "\"reviewedGames\":[]}",
        "{\"rating\":{\"rating\":1500,\"deviation\":500,\"volatility\":0.06},\"history\":[{\"id\":3}],\"seen\":[],"
        "\"streak\":{\"current\":0,\"rating\":0,\"best\":0},\"mode\":\"rated\",\"theme\":\"\","
        "\"reviewedGames\":[]}",
    };
    // Each text must end in this one exception type; another type escaping from the reader would
    // fail the test. The message shows 80 characters at most, which keeps the 2000 nested brackets
    // out of the output.
    for (const std::string& text : cases) {
        EXPECT_THROW(PuzzleProgress::FromJson(text), std::invalid_argument) << text.substr(0, 80);
    }
}

}  // namespace
