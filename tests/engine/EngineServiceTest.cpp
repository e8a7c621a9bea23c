// The engine service on its thread: starting without waiting, the reports, the deadline, the
// hold of infinite and pondering searches, stops that come early, the book, the limits the
// search keeps to, and errors thrown while searching.
#include "ChessHelpers.h"
#include "core/FenUtility.h"
#include "engine/AISettings.h"
#include "engine/EngineService.h"
#include "engine/Score.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace std::chrono;
using testing_support::FindMove;
using testing_support::IsLegal;

namespace {

// Drives an engine service over a board and settings held by the fixture, with callbacks that
// record iterations, best moves and errors from the searching thread. A test sets limits, calls
// Start, perhaps Stop or PonderHit, then waits for the search to end before it reads the records.
// The records pile up over a test, so they are cleared between searches. Many tests also check
// that the move is legal on the board, which relies on the search having put the board back.
constexpr const char* kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

// A service on a board with the settings uci uses (deepening with the table, no fixed depth),
// recording what its callbacks are given.
class EngineServiceTest : public ::testing::Test {
protected:
    // The service works on this board and these settings themselves: tests change both after SetUp
    // and the next search follows. Declared before engine, they are destroyed after it.
    Board board;
    AISettings settings;
    std::unique_ptr<EngineService> engine;

    // Guards the three lists below while the callbacks append to them from the searching thread.
    std::mutex mutex;
    std::vector<EngineService::Report> iterations;
    std::vector<EngineService::Report> bestMoves;
    std::vector<std::string> errors;
    // Lets a test poll for the best move without taking the lock. It stays true until a test
    // resets it.
    std::atomic<bool> delivered{false};

    void SetUp() override {
        board.LoadPosition(kiwipete);
        settings.useIterativeDeepening = true;
        settings.useTranspositionTable = true;
        settings.useThreading = true;
        engine = std::make_unique<EngineService>(board, settings);
        engine->onIteration = [this](const EngineService::Report& report) {
            std::lock_guard lock(mutex);
            iterations.push_back(report);
        };
        engine->onBestMove = [this](const EngineService::Report& report) {
            std::lock_guard lock(mutex);
            bestMoves.push_back(report);
            delivered = true;
        };
        engine->onError = [this](const std::string& what) {
            std::lock_guard lock(mutex);
            errors.push_back(what);
        };
    }

    static SearchLimits Depth(int depth) {
        SearchLimits limits;
        limits.depth = depth;
        return limits;
    }

    // The one best move of the last search, legal in the position searched.
    EngineService::Report OnlyBestMove() {
        // Waiting comes first: until the search has ended, the board may be in the middle of a
        // line and the legality check would mean nothing.
        engine->Wait();
        std::lock_guard lock(mutex);
        EXPECT_EQ(bestMoves.size(), 1u);
        // A failed EXPECT does not leave the function, and back() on an empty vector is undefined,
        // so an empty report is returned instead.
        if (bestMoves.empty()) return {};
        EXPECT_TRUE(IsLegal(board, bestMoves.back().bestMove)) << bestMoves.back().bestMove.Name();
        return bestMoves.back();
    }

    // Waits a little and tells whether the best move has been given meanwhile.
    bool DeliveredWithin(milliseconds wait) {
        // Sleeps the full time even if the move comes early, so keep the wait short.
        std::this_thread::sleep_for(wait);
        return delivered.load();
    }
};

}  // namespace

TEST_F(EngineServiceTest, StartReturnsAtOnceAndReportsEveryDepthThenTheMove) {
    const std::string before = FenUtility::CurrentFen(board);
    engine->Start(Depth(4));
    engine->Wait();
    EXPECT_FALSE(engine->Searching());
    const EngineService::Report best = OnlyBestMove();
    ASSERT_EQ(iterations.size(), 4u);
    for (int depth = 1; depth <= 4; depth++) {
        // Depth 1 is at index 0. Node counts run on from depth to depth, which is why each report
        // must show more than the one before.
        const EngineService::Report& report = iterations[depth - 1];
        EXPECT_EQ(report.depth, depth);
        ASSERT_FALSE(report.principalVariation.empty());
        EXPECT_EQ(report.principalVariation[0], report.bestMove);
        if (depth > 1) {
            EXPECT_GT(report.nodes, iterations[depth - 2].nodes);
        }
    }
    EXPECT_EQ(best.bestMove, iterations.back().bestMove);
    EXPECT_EQ(best.score, iterations.back().score);
    EXPECT_EQ(best.depth, 4);
    EXPECT_EQ(FenUtility::CurrentFen(board), before) << "the board is back at the root";
}

TEST_F(EngineServiceTest, TheMoveTimeStopsADeepeningWithoutEnd) {
    SearchLimits limits;
    // The move time is the one limit set. If it were not kept, the deepening would go on and the
    // wait below would not return.
    limits.moveTime = milliseconds(100);
    engine->Start(limits);
    const EngineService::Report best = OnlyBestMove();
    EXPECT_GE(best.depth, 1);
}

TEST_F(EngineServiceTest, RunSearchesOnTheCallersThread) {
    const std::thread::id caller = std::this_thread::get_id();
    std::thread::id calledOn;
    // This replaces the recording callback, so bestMoves stays empty here and the report returned
    // by Run is checked instead.
    engine->onBestMove = [&](const EngineService::Report&) { calledOn = std::this_thread::get_id(); };
    const EngineService::Report report = engine->Run(Depth(2));
    EXPECT_EQ(calledOn, caller);
    EXPECT_TRUE(IsLegal(board, report.bestMove));
    EXPECT_EQ(report.depth, 2);
}

TEST_F(EngineServiceTest, AnInfiniteSearchGivesItsMoveOnlyAfterStop) {
    SearchLimits limits = Depth(2);
    limits.infinite = true;
    engine->Start(limits);
    EXPECT_FALSE(DeliveredWithin(milliseconds(300))) << "the depth is reached, but infinite waits for stop";
    EXPECT_TRUE(engine->Searching());
    engine->Stop();
    EXPECT_EQ(OnlyBestMove().depth, 2);
}

TEST_F(EngineServiceTest, APonderingSearchWaitsForPonderHitThenKeepsItsClock) {
    SearchLimits limits = Depth(2);
    limits.ponder = true;
    // A minute on each clock is far more than depth 2 needs, so it is the hold for the ponder hit
    // that delays the move.
    limits.time = {milliseconds(60000), milliseconds(60000)};
    engine->Start(limits);
    EXPECT_FALSE(DeliveredWithin(milliseconds(300)));
    engine->PonderHit();
    EXPECT_EQ(OnlyBestMove().depth, 2);

    // Pondering with no end of its own: after the hit, the clock stops it.
    bestMoves.clear();
    // Still true from the first search, it would make the next DeliveredWithin report a move at
    // once.
    delivered = false;
    // A depth of 0 sets no limit, which leaves the clock alone to end this search.
    limits.depth = 0;
    limits.time = {milliseconds(3000), milliseconds(3000)};
    engine->Start(limits);
    EXPECT_FALSE(DeliveredWithin(milliseconds(300)));
    engine->PonderHit();
    OnlyBestMove();
}

TEST_F(EngineServiceTest, AStopRightAfterStartIsNeverLost) {
    SearchLimits limits;
    limits.infinite = true;
    // Repeated because the stop may land before, during or after the start of the search thread. A
    // lost stop would leave an infinite search running and the test waiting for it.
    for (int i = 0; i < 20; i++) {
        bestMoves.clear();
        engine->Start(limits);
        engine->Stop();
        OnlyBestMove();
    }
    // A deadline of nothing at all, too.
    limits.infinite = false;
    // Zero is a limit already used up, not a missing one, and a legal move must still be given.
    limits.moveTime = milliseconds(0);
    for (int i = 0; i < 20; i++) {
        bestMoves.clear();
        engine->Start(limits);
        OnlyBestMove();
    }
}

// Four threads in one table: the helpers start and stop with the main search, a stop right
// after the start still ends them all, and the move is the main search's, found as alone.
TEST_F(EngineServiceTest, ThreadsSearchTogetherInOneTable) {
    // Set after the service was made, so the count below shows that the service reads its settings
    // when asked, not just at construction.
    settings.threads = 4;
    settings.usePrincipalVariationSearch = settings.useNullMovePruning = settings.useLateMoveReductions = true;
    settings.useKillerMoves = settings.useHistoryHeuristic = settings.useCheckExtensions = true;
    ASSERT_EQ(engine->ThreadCount(), 4);
    const std::string before = FenUtility::CurrentFen(board);
    SearchLimits limits;
    limits.infinite = true;
    for (int i = 0; i < 10; i++) {
        bestMoves.clear();
        engine->Start(limits);
        engine->Stop();
        OnlyBestMove();
    }
    bestMoves.clear();
    engine->Start(Depth(6));
    EXPECT_GE(OnlyBestMove().depth, 6);
    EXPECT_EQ(FenUtility::CurrentFen(board), before) << "the board is back at the root";

    // The black king is shut in by its own pawns, so the rook mates on a8. The mate falls one ply
    // from the root and scores one less than immediateMateScore.
    board.LoadPosition("6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1");
    bestMoves.clear();
    engine->Start(Depth(5));
    const EngineService::Report mate = OnlyBestMove();
    EXPECT_EQ(mate.bestMove, FindMove(board, "a1a8"));
    EXPECT_EQ(mate.score, Score::immediateMateScore - 1);

    // Zero asks for as many threads as the hardware has. hardware_concurrency may return 0 when it
    // can't tell, so the expected number is at least 1.
    settings.threads = 0;
    EXPECT_EQ(engine->ThreadCount(), static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}

TEST_F(EngineServiceTest, APositionWithoutMovesIsAnsweredWithoutASearch) {
    struct Case {
        const char* fen;
        int score;
    };
    // In the first position the queen on b7, guarded by her king, mates. In the second the black
    // king is not attacked but has no square to go to, so stalemate scores 0.
    for (const Case c :
         {Case{"k7/1Q6/1K6/8/8/8/8/8 b - - 0 1", Score::MatedIn(0)}, Case{"k7/8/1Q6/8/8/8/8/7K b - - 0 1", 0}}) {
        bestMoves.clear();
        board.LoadPosition(c.fen);
        engine->Start(SearchLimits());
        // OnlyBestMove is no use here: it expects a legal move, and these positions have none.
        engine->Wait();
        ASSERT_EQ(bestMoves.size(), 1u);
        EXPECT_TRUE(bestMoves[0].bestMove.IsInvalid());
        EXPECT_EQ(bestMoves[0].score, c.score) << c.fen;
    }
}

TEST_F(EngineServiceTest, TheBookAnswersBeforeAnySearchWithALegalMoveOnly) {
    board.LoadStartPosition();
    const Move d4 = FindMove(board, "d2d4");
    Book book;
    book.Add(board.ZobristKey, d4, 3);
    engine->UseBook(&book, 10);
    engine->Start(Depth(3));
    EngineService::Report report = OnlyBestMove();
    EXPECT_TRUE(report.fromBook);
    EXPECT_EQ(report.bestMove, d4);
    EXPECT_TRUE(iterations.empty());

    // Past the ply limit, or with a move the position does not have, the search plays.
    const struct {
        int plyCount;
        Move move;
    } cases[] = {{11, d4}, {0, Move(0, 63)}};
    // Ply 11 is past the limit of 10 although d4 is legal; at ply 0 the limit is met, but a move
    // from a1 to h8 is not legal in the start position.
    for (const auto& c : cases) {
        Book other;
        other.Add(board.ZobristKey, c.move, 3);
        // Set directly, the ply count changes after the entry was stored under the board's key, so
        // the limit can be tested without playing moves.
        board.plyCount = c.plyCount;
        EXPECT_TRUE(EngineService::BookMove(board, other, 10).IsInvalid());
        // The service is given the book's address, so the book has to live until the search ends;
        // OnlyBestMove waits for that inside the loop.
        engine->UseBook(&other, 10);
        bestMoves.clear();
        engine->Start(Depth(1));
        EXPECT_FALSE(OnlyBestMove().fromBook);
    }
}

TEST_F(EngineServiceTest, TheSearchKeepsToDepthNodesMateAndRootMoves) {
    // The settings' own fixed depth is capped by the limits' depth.
    settings.useFixedDepthSearch = true;
    // The smaller depth wins: 5 in the settings and 3 in the limits end at 3.
    settings.depth = 5;
    engine->Start(Depth(3));
    EXPECT_EQ(OnlyBestMove().depth, 3);
    settings.useFixedDepthSearch = false;

    // Every completed depth searched fewer moves than the node limit.
    bestMoves.clear();
    iterations.clear();
    SearchLimits nodes;
    nodes.nodes = 20000;
    engine->Start(nodes);
    const EngineService::Report stopped = OnlyBestMove();
    ASSERT_FALSE(iterations.empty());
    for (const auto& report : iterations) EXPECT_LT(report.nodes, nodes.nodes);
    // No other limit is set, so a small depth shows that the nodes ended the deepening.
    EXPECT_LT(stopped.depth, 10);

    // No mate in 1 here: the search ends at depth 2, which would have seen one.
    bestMoves.clear();
    SearchLimits mate;
    mate.mate = 1;
    engine->Start(mate);
    EXPECT_EQ(OnlyBestMove().depth, 2);

    // Only the moves given, even though the table now prefers another.
    SearchLimits some = Depth(3);
    some.searchMoves = {FindMove(board, "a2a3"), FindMove(board, "g2g3")};
    bestMoves.clear();
    engine->Start(some);
    const Move chosen = OnlyBestMove().bestMove;
    EXPECT_TRUE(chosen == some.searchMoves[0] || chosen == some.searchMoves[1]) << chosen.Name();
}

TEST_F(EngineServiceTest, ReportsTheLinesAskedForEachWithItsOwnLegalLine) {
    // One line is the best move's; more come best first, each a line of its own; a book move
    // is its only line.
    for (const int multiPV : {1, 3}) {
        SCOPED_TRACE(multiPV);
        bestMoves.clear();
        iterations.clear();
        SearchLimits limits = Depth(4);
        limits.multiPV = multiPV;
        engine->Start(limits);
        const EngineService::Report report = OnlyBestMove();
        ASSERT_EQ(static_cast<int>(report.lines.size()), multiPV);
        EXPECT_EQ(report.lines[0].move, report.bestMove);
        EXPECT_EQ(report.lines[0].score, report.score);
        EXPECT_EQ(report.lines[0].principalVariation, report.principalVariation);
        for (std::size_t i = 0; i < report.lines.size(); i++) {
            const EngineService::Line& line = report.lines[i];
            // Lines may tie on score, so equal values pass, but neighbouring lines must start with
            // different moves.
            if (i > 0) {
                EXPECT_LE(line.score, report.lines[i - 1].score);
                EXPECT_NE(line.move, report.lines[i - 1].move);
            }
            ASSERT_FALSE(line.principalVariation.empty());
            EXPECT_EQ(line.principalVariation[0], line.move);
            // The line is played out on a copy, so each move is tested in the position it belongs
            // to and the fixture's board stays at the root.
            Board replay = board;
            for (const Move move : line.principalVariation) {
                ASSERT_TRUE(IsLegal(replay, move)) << move.Name();
                replay.MakeMove(move, true);
            }
        }
        for (const auto& iteration : iterations) EXPECT_EQ(static_cast<int>(iteration.lines.size()), multiPV);
    }

    board.LoadStartPosition();
    Book book;
    book.Add(board.ZobristKey, FindMove(board, "e2e4"), 1);
    engine->UseBook(&book, 10);
    bestMoves.clear();
    SearchLimits limits = Depth(2);
    limits.multiPV = 2;
    engine->Start(limits);
    const EngineService::Report fromBook = OnlyBestMove();
    ASSERT_EQ(fromBook.lines.size(), 1u);
    EXPECT_EQ(fromBook.lines[0].move, fromBook.bestMove);
}

TEST_F(EngineServiceTest, AfterClearTableASearchDependsOnItsPositionAlone) {
    // The quiet moves' history would carry the earlier search into the next one.
    settings.useHistoryHeuristic = settings.useKillerMoves = settings.useLateMoveReductions = true;
    const std::string position = "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";
    board.LoadPosition(position);
    // This is the first search of the fixture's service, so nothing earlier can have shaped it; it
    // is the standard for the comparison below.
    const EngineService::Report fresh = engine->Run(Depth(6));

    Board other;
    other.LoadPosition(kiwipete);
    // A second service first searches another position to fill its table and history, then is
    // cleared and given the same position on its own board.
    EngineService used(other, settings);
    used.Run(Depth(6));
    used.ClearTable();
    other.LoadPosition(position);
    const EngineService::Report afterClear = used.Run(Depth(6));
    // Equal node counts are the sharpest test: leftovers can change the move order and the
    // cutoffs, and so the count, while the best move stays the same.
    EXPECT_EQ(afterClear.nodes, fresh.nodes);
    EXPECT_EQ(afterClear.bestMove, fresh.bestMove);
    EXPECT_EQ(afterClear.score, fresh.score);
}

TEST_F(EngineServiceTest, WhatIsThrownWhileSearchingIsReportedAndAMoveStillGiven) {
    const std::string before = FenUtility::CurrentFen(board);
    const std::uint64_t key = board.ZobristKey;
    struct Case {
        std::string what;
        std::function<void()> arrange;
    };
    // Errors come from two hooks inside the search. The thrown 42 is not a std::exception, so it
    // must be caught without relying on that base class.
    const Case cases[] = {
        {"notation writer",
         [this] {
             engine->GetSearch().notationWriter = [](const Board&, Move) -> std::string {
                 throw std::runtime_error("no SAN");
             };
         }},
        {"iteration callback",
         [this] { engine->onIteration = [](const EngineService::Report&) { throw std::length_error("full"); }; }},
        {"anything else", [this] { engine->onIteration = [](const EngineService::Report&) { throw 42; }; }},
    };
    for (const Case& c : cases) {
        c.arrange();
        bestMoves.clear();
        errors.clear();
        engine->Start(Depth(4));
        const EngineService::Report report = OnlyBestMove();
        EXPECT_FALSE(report.bestMove.IsInvalid()) << c.what;
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_EQ(errors[0].rfind("search stopped: ", 0), 0u) << errors[0];
        // The exception can leave the search while moves are made on the board, so the position
        // and its key must both be restored.
        EXPECT_EQ(FenUtility::CurrentFen(board), before) << c.what;
        EXPECT_EQ(board.ZobristKey, key) << c.what;
        // Both hooks are cleared, so that the next case throws from its own hook alone.
        engine->GetSearch().notationWriter = nullptr;
        engine->onIteration = nullptr;
    }

    // A best-move callback that throws is reported too, and the next search works.
    errors.clear();
    // The recording callback is replaced, so from here the test waits and reads errors, not
    // bestMoves.
    engine->onBestMove = [](const EngineService::Report&) { throw std::runtime_error("gone"); };
    engine->Start(Depth(2));
    engine->Wait();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("gone"), std::string::npos);
    // The callback still throws in this search, yet Run must return its report.
    EXPECT_EQ(engine->Run(Depth(2)).depth, 2);
}

TEST_F(EngineServiceTest, DestroyingTheServiceStopsAnySearch) {
    SearchLimits limits;
    limits.infinite = true;
    // The different waits let the destruction meet the search at different stages, from barely
    // started to well under way.
    for (const int wait : {0, 1, 10, 50}) {
        // Declared before the service, this board outlives it, which the search needs until
        // reset() has ended it.
        Board own = board;
        auto service = std::make_unique<EngineService>(own, settings);
        service->Start(limits);
        std::this_thread::sleep_for(milliseconds(wait));
        service.reset();
    }
}
