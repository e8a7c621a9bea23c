// The analysis board's live lines: the lines asked for, growing with the depth while the
// search runs, kept after the stop, and started afresh for a new position.
#include "ChessHelpers.h"
#include "engine/AISettings.h"
#include "review/LiveAnalysis.h"

#include <chrono>
#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace {

constexpr const char* kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

// Polls until the search has completed `depth` (a minute at most: a failure, not a wait).
LiveAnalysis::Snapshot UntilDepth(const LiveAnalysis& analysis, int depth) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (analysis.Latest().depth < depth && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return analysis.Latest();
}

}  // namespace

TEST(LiveAnalysis, ShowsTheLinesAskedForAsTheDepthGrowsUntilStopped) {
    AISettings settings;
    settings.useIterativeDeepening = true;
    settings.useTranspositionTable = true;
    LiveAnalysis analysis(settings);
    Board start = testing_support::BoardFromFen(kiwipete);
    analysis.Start(start, {}, 3);

    const LiveAnalysis::Snapshot thinking = UntilDepth(analysis, 3);
    ASSERT_GE(thinking.depth, 3);
    EXPECT_TRUE(thinking.running) << "an analysis runs until it is stopped";
    ASSERT_EQ(thinking.lines.size(), 3u);
    std::set<int> moves;
    for (const auto& line : thinking.lines) {
        moves.insert(line.move.Value());
        ASSERT_FALSE(line.moves.empty());
        EXPECT_EQ(line.moves[0], line.move);
        EXPECT_TRUE(testing_support::IsLegal(start, line.move));
    }
    EXPECT_EQ(moves.size(), 3u);

    analysis.Stop();
    const LiveAnalysis::Snapshot stopped = analysis.Latest();
    EXPECT_FALSE(stopped.running);
    EXPECT_GE(stopped.depth, thinking.depth);
    EXPECT_EQ(stopped.lines.size(), 3u);

    // Another position: black to move after 1. e4, one line.
    Board game;
    game.LoadStartPosition();
    const Move e4 = testing_support::FindMove(game, "e2e4");
    analysis.Start(game, std::vector<Move>{e4}, 1);
    const LiveAnalysis::Snapshot next = UntilDepth(analysis, 2);
    ASSERT_EQ(next.lines.size(), 1u);
    Board afterE4 = game;
    afterE4.MakeMove(e4, false);
    EXPECT_TRUE(testing_support::IsLegal(afterE4, next.lines[0].move));
}
