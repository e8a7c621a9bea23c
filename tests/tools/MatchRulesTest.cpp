// How the match manager ends games and scores a match.
#include "core/Board.h"
#include "notation/PGNLoader.h"
#include "tools/MatchReferee.h"
#include "tools/MatchScore.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace Chess::Testing;

namespace {

// `name` becomes the suffix of the test's name, so it must be unique and hold no spaces. `result`
// is written as in PGN, White's points first. When `over` is false, both `result` and `reason` are
// expected to be empty.
struct RefereeCase {
    const char* name;
    const char* fen;
    bool over;
    const char* result;
    const char* reason;
};

class Referee : public testing::TestWithParam<RefereeCase> {};

TEST_P(Referee, JudgesThePosition) {
    Board board;
    board.LoadPosition(GetParam().fen);
    // The cap of 400 plies is out of reach for these positions, so the verdict comes from the
    // position alone.
    const MatchReferee::Outcome outcome = MatchReferee::Judge(board, 400);
    EXPECT_EQ(outcome.over, GetParam().over);
    EXPECT_EQ(outcome.result, GetParam().result);
    EXPECT_EQ(outcome.reason, GetParam().reason);
}

// Several cases come in pairs around a limit. The same rook ending is drawn at a half-move clock
// of 100 but not at 99. Bishops on f8 and c1 both stand on dark squares and can never mate; with
// c8 and c1 they cover both colours, and play goes on. Two knights cannot force mate, but mating
// positions exist, so that is not a draw either.
INSTANTIATE_TEST_SUITE_P(
    MatchReferee, Referee,
    testing::Values(
        RefereeCase{"WhiteMated", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", true, "0-1",
                    "checkmate"},
        RefereeCase{"BlackMated", "7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", true, "1-0", "checkmate"},
        RefereeCase{"Stalemate", "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", true, "1/2-1/2", "stalemate"},
        RefereeCase{"FiftyMoves", "8/8/8/4k3/8/8/3RK3/8 w - - 100 80", true, "1/2-1/2", "fifty-move rule"},
        RefereeCase{"NinetyNineHalfMoves", "8/8/8/4k3/8/8/3RK3/8 w - - 99 80", false, "", ""},
        RefereeCase{"BareKings", "8/8/8/4k3/8/8/4K3/8 w - - 0 1", true, "1/2-1/2", "insufficient material"},
        RefereeCase{"KnightAlone", "8/8/8/4k3/8/8/3NK3/8 w - - 0 1", true, "1/2-1/2", "insufficient material"},
        RefereeCase{"BishopAlone", "8/8/8/4k3/8/8/3bK3/8 w - - 0 1", true, "1/2-1/2", "insufficient material"},
        RefereeCase{"BishopsOnOneColour", "5b2/8/8/4k3/8/8/4K3/2B5 w - - 0 1", true, "1/2-1/2",
                    "insufficient material"},
        RefereeCase{"BishopsOnBothColours", "2b5/8/8/4k3/8/8/4K3/2B5 w - - 0 1", false, "", ""},
        RefereeCase{"TwoKnights", "8/8/8/4k3/8/8/2NNK3/8 w - - 0 1", false, "", ""},
        RefereeCase{"APawnLeft", "8/8/8/4k3/8/8/4KP2/8 w - - 0 1", false, "", ""}),
    [](const testing::TestParamInfo<RefereeCase>& info) { return std::string(info.param.name); });

TEST(MatchReferee, ThreefoldRepetitionCountsTheFirstOccurrence) {
    Board board;
    board.LoadStartPosition();
    const auto moves = PGNLoader::MovesFromPGN("1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8");
    for (std::size_t i = 0; i < moves.size(); i++) {
        board.MakeMove(moves[i], false);
        // The start position stands on the board before any move, again after the fourth ply and
        // for the third time after the eighth. Only i == 7 may therefore end the game; if the
        // first occurrence were not counted, it would still be running there.
        EXPECT_EQ(MatchReferee::Judge(board, 400).over, i == moves.size() - 1) << i;
    }
    EXPECT_EQ(MatchReferee::Judge(board, 400).reason, "threefold repetition");
}

TEST(MatchReferee, PlyCapEndsALongGame) {
    Board board;
    board.LoadStartPosition();
    for (const Move move : PGNLoader::MovesFromPGN("1. e4 e5 2. Nf3")) board.MakeMove(move, false);
    // Three plies have been played. A cap of 4 is not reached, while a cap of 3 is, so the game
    // ends on the ply that reaches the cap and not on the one after it.
    EXPECT_FALSE(MatchReferee::Judge(board, 4).over);
    EXPECT_EQ(MatchReferee::Judge(board, 3).reason, "ply cap");
}

// The members are wins, draws and losses. 6, 2 and 2 score 7 points of 10, and 400 * log10(0.7 /
// 0.3) is 147.2. A score of 1 gives infinity. A match without games counts as level, but with an
// infinite error.
TEST(MatchScore, EloDifferenceAndItsError) {
    EXPECT_EQ((MatchScore{5, 0, 5}.EloDifference()), 0.0);
    EXPECT_NEAR((MatchScore{6, 2, 2}.EloDifference()), 147.2, 0.1);  // 70 %
    EXPECT_NEAR((MatchScore{2, 2, 6}.EloDifference()), -147.2, 0.1);
    EXPECT_TRUE(std::isinf(MatchScore{10, 0, 0}.EloDifference()));
    EXPECT_EQ((MatchScore{}.EloDifference()), 0.0);
    EXPECT_TRUE(std::isinf(MatchScore{}.EloError()));
    // More games of the same spread narrow the interval.
    EXPECT_GT(MatchScore({5, 0, 5}).EloError(), 2 * MatchScore({20, 0, 20}).EloError());
    EXPECT_TRUE(std::isinf(MatchScore{9, 0, 1}.EloError()));  // the interval reaches a score of 1
    EXPECT_EQ((MatchScore{0, 10, 0}.EloError()), 0.0);
}

TEST(MatchScore, Summary) {
    // 5.5 points of 10 give 400 * log10(0.55 / 0.45) = 34.9. Only the text up to the error is
    // compared.
    EXPECT_EQ((MatchScore{3, 5, 2}.Summary().rfind("+3 =5 -2, Elo difference +34.9 +/- ", 0)), 0u)
        << MatchScore{3, 5, 2}.Summary();
    EXPECT_EQ((MatchScore{2, 0, 0}.Summary()), "+2 =0 -0, Elo difference +inf +/- inf");
}

}  // namespace

TEST(SequentialTest, DecidesOnceTheRatioCrossesABound) {
    const SequentialTest test{0, 10};
    EXPECT_NEAR(test.UpperBound(), 2.944, 0.001);  // log(0.95 / 0.05)
    EXPECT_NEAR(test.LowerBound(), -2.944, 0.001);
    struct Case {
        MatchScore score;
        double ratio;
        SequentialTest::Verdict verdict;
    };
    // With 60, 20 and 20 the mean is 0.7 and the variance 0.16. The two hypotheses expect 0.5 and
    // about 0.5144, so the ratio is 100 * 0.0144 * (1.4 - 1.0144) / 0.32, about 1.73. Ten times
    // the games give ten times the ratio. The mirrored result is larger in size, -18.63, because
    // the midpoint of the hypotheses lies above 0.5. No games or no variance must give 0, not a
    // division by zero.
    const Case cases[] = {
        {{60, 20, 20}, 1.734, SequentialTest::Verdict::Undecided},  // 70%, too few games yet
        {{600, 200, 200}, 17.34, SequentialTest::Verdict::Elo1},
        {{200, 200, 600}, -18.63, SequentialTest::Verdict::Elo0},
        {{}, 0, SequentialTest::Verdict::Undecided},
        {{0, 50, 0}, 0, SequentialTest::Verdict::Undecided},  // no spread yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score.Summary());
        EXPECT_NEAR(test.LogLikelihoodRatio(c.score), c.ratio, 0.01);
        EXPECT_EQ(test.Decide(c.score), c.verdict);
    }
    EXPECT_EQ(test.Summary({60, 20, 20}), "LLR +1.73 (-2.94, +2.94) [0, 10]");
}
