// The diagnostics record read on one thread while the search replaces it on another: every
// record read is complete, and depths only grow.
#include "ChessHelpers.h"
#include "engine/AISettings.h"
#include "engine/Search.h"

#include <gtest/gtest.h>
#include <thread>

TEST(SearchDiagnostics, ReadersSeeWholeRecordsWhileTheSearchRuns) {
    Board board = testing_support::BoardFromFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    AISettings settings;
    settings.useIterativeDeepening = true;
    settings.useTranspositionTable = true;
    settings.useFixedDepthSearch = true;
    settings.depth = 4;
    settings.useThreading = true;
    Search search(board, settings);
    search.notationWriter = testing_support::WriteSan;

    std::atomic<bool> finished{false};
    std::thread searching([&] {
        search.StartSearch();
        finished = true;
    });

    int lastDepth = 0;
    int reads = 0;
    // At least one read, however quickly the search ends.
    do {
        const auto record = search.Diagnostics();
        settings.diagnostics.Store(record);
        const auto shown = settings.diagnostics.Load();
        ASSERT_NE(shown, nullptr);
        EXPECT_GE(shown->lastCompletedDepth, lastDepth);
        lastDepth = shown->lastCompletedDepth;
        if (shown->lastCompletedDepth > 0) {
            EXPECT_EQ(shown->move.size(), 5u) << shown->move;
            EXPECT_FALSE(shown->moveVal.empty());
        }
        reads++;
    } while (!finished);
    searching.join();
    EXPECT_GT(reads, 0);
    EXPECT_EQ(search.Diagnostics()->lastCompletedDepth, 4);
    EXPECT_EQ(search.Diagnostics()->move, search.GetSearchResult().first.Name());
}
