// Ratings from results: the logistic model's answer on results worked out by hand, a chain of
// players through an anchor, the margins shrinking with more games, and the errors for games
// that no anchor ties down; games lost on time and unfinished ones left out of the fit.
#include "TemporaryFolder.h"
#include "tools/RatingFit.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Chess::Testing;
using testing_support::TemporaryFolder;

namespace {

// `games` games of a against b, a scoring `share` of the points (in wins and losses).
void Add(std::vector<RatedGame>& games, const std::string& a, const std::string& b, int count, double share) {
    const int wins = static_cast<int>(std::lround(count * share));
    for (int i = 0; i < count; i++) {
        const bool aWins = i < wins;
        if (i % 2 == 0) games.push_back({a, b, aWins ? 1.0 : 0.0});
        else games.push_back({b, a, aWins ? 0.0 : 1.0});
    }
}

const PlayerRating& Named(const std::vector<PlayerRating>& ratings, const std::string& name) {
    for (const PlayerRating& rating : ratings) {
        if (rating.name == name) return rating;
    }
    throw std::invalid_argument("no player " + name);
}

}  // namespace

TEST(RatingFit, ThreeQuartersOfThePointsIsAbout191EloMore) {
    std::vector<RatedGame> games;
    Add(games, "Level", "Anchor", 40, 0.75);
    const auto ratings = RatingFit::Fit(games, {{"Anchor", 1500}});
    EXPECT_NEAR(Named(ratings, "Level").rating, 1500 + 400 * std::log10(3.0), 0.5);
    EXPECT_TRUE(Named(ratings, "Anchor").anchored);
    EXPECT_EQ(Named(ratings, "Level").games, 40);
    EXPECT_DOUBLE_EQ(Named(ratings, "Level").points, 30);
}

TEST(RatingFit, PlayersChainedToAnAnchorAndMarginsThatShrinkWithGames) {
    std::vector<RatedGame> few, many;
    Add(few, "A", "Anchor", 20, 0.5);
    Add(few, "B", "A", 20, 0.5);
    Add(many, "A", "Anchor", 200, 0.5);
    Add(many, "B", "A", 200, 0.5);
    const auto fewRatings = RatingFit::Fit(few, {{"Anchor", 2000}});
    const auto manyRatings = RatingFit::Fit(many, {{"Anchor", 2000}});
    EXPECT_NEAR(Named(fewRatings, "B").rating, 2000, 0.5);
    EXPECT_GT(Named(fewRatings, "B").margin, Named(fewRatings, "A").margin) << "B is two steps from the anchor";
    EXPECT_LT(Named(manyRatings, "A").margin, Named(fewRatings, "A").margin / 2);
    // 50% in 20 games: a standard error of about 400 / ln 10 * sqrt(4 / 20) = 78 Elo.
    EXPECT_NEAR(Named(fewRatings, "A").margin, 1.96 * 400 / std::log(10.0) * std::sqrt(4.0 / 20), 2);
}

TEST(RatingFit, APlayerWhoWonEveryGameIsReportedBeyondTheAnchorsWithoutAMargin) {
    std::vector<RatedGame> games;
    Add(games, "Strong", "Anchor", 10, 1.0);
    const auto ratings = RatingFit::Fit(games, {{"Anchor", 1500}});
    EXPECT_GT(Named(ratings, "Strong").rating, 1500);
    EXPECT_EQ(Named(ratings, "Strong").margin, 0);
}

TEST(RatingFit, GamesNoAnchorTiesDownAreRefused) {
    std::vector<RatedGame> games;
    Add(games, "A", "B", 10, 0.5);
    EXPECT_THROW(RatingFit::Fit(games, {{"Anchor", 1500}}), std::invalid_argument) << "no anchor among the players";
    Add(games, "C", "Anchor", 10, 0.5);
    EXPECT_THROW(RatingFit::Fit(games, {{"Anchor", 1500}}), std::invalid_argument) << "A and B are not connected to it";
}

// A game lost on time (its Termination says so) is left out of the fit: at a fixed time a
// move, a move two seconds late means the machine stalled the engine, not that it played worse.
TEST(RatingFit, GamesLostOnTimeAndUnfinishedGamesAreLeftOut) {
    const TemporaryFolder folder;
    folder.Write("games.pgn",
                 "[White \"A\"]\n[Black \"B\"]\n[Result \"1-0\"]\n\n1. e4 e5 1-0\n\n"
                 "[White \"B\"]\n[Black \"A\"]\n[Result \"1-0\"]\n[Termination \"time forfeit\"]\n\n1. e4 1-0\n\n"
                 "[White \"A\"]\n[Black \"B\"]\n[Result \"*\"]\n\n1. d4 *\n\n"
                 "[White \"B\"]\n[Black \"A\"]\n[Result \"1/2-1/2\"]\n[Termination \"normal\"]\n\n1. c4 1/2-1/2\n");
    const std::vector<RatedGame> games = RatingFit::GamesOfPgnFiles({folder.File("games.pgn")});
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].white, "A");
    EXPECT_EQ(games[0].whiteScore, 1.0);
    EXPECT_EQ(games[1].white, "B");
    EXPECT_EQ(games[1].whiteScore, 0.5);
}
