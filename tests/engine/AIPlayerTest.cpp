// The computer player on its threads: the time-out, early finishes, aborts, book moves, the
// hand-over through Update, and destruction at any moment.
#include "ChessHelpers.h"
#include "DevLogCapture.h"
#include "core/FenUtility.h"
#include "core/Zobrist.h"
#include "engine/AIPlayer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

using namespace std::chrono;
using testing_support::FindMove;
using testing_support::IsLegal;

namespace {

// A game controller in miniature: it owns the board and the settings, listens to the
// player and steps it every few milliseconds, as a frame loop would.
class AIPlayerTest : public ::testing::Test {
protected:
    // The player works on this board and these settings while it lives, and tests change both
    // between turns. Each test holds its player in a local variable, so it is destroyed before
    // these members are.
    Board board;
    AISettings settings;
    // Moves are only recorded here, never made on the board, so a second turn searches the same
    // position as the first.
    std::vector<Move> chosen;

    // Depth keeps its default of 0 with fixed-depth search off, so unless a test changes this, the
    // time per move (1000 ms by default) is what ends a search.
    void SetUp() override {
        board.LoadStartPosition();
        settings.useIterativeDeepening = true;
        settings.useTranspositionTable = true;
        settings.useThreading = true;
    }

    std::unique_ptr<AIPlayer> MakePlayer() {
        auto player = std::make_unique<AIPlayer>(board, settings, testing_support::WriteSan);
        // The handler appends without a lock. That holds only because the player calls it from
        // Update, on the test's own thread, and never from its search thread.
        player->onMoveChosen.Add([this](Move move) { chosen.push_back(move); });
        return player;
    }

    // Steps the player until it hands over a move; the time from the start of the turn.
    milliseconds PlayOneTurn(AIPlayer& player, milliseconds limit = seconds(60)) {
        const auto start = steady_clock::now();
        // A turn is over when the count grows past this value, so moves left from earlier turns do
        // not end the wait. Reaching the limit is not reported here: callers check the size of
        // chosen themselves.
        const std::size_t before = chosen.size();
        player.NotifyTurnToMove();
        while (chosen.size() == before && steady_clock::now() - start < limit) {
            std::this_thread::sleep_for(milliseconds(2));
            player.Update();
        }
        return duration_cast<milliseconds>(steady_clock::now() - start);
    }
};

}  // namespace

TEST_F(AIPlayerTest, TimeOutDeliversTheLastCompletedDepthsMove) {
    settings.searchTimeMillis = 300;
    auto player = MakePlayer();
    const milliseconds took = PlayOneTurn(*player);
    ASSERT_EQ(chosen.size(), 1u);
    // The clock starts before the player is notified, so the measured time cannot be shorter than
    // the time-out. The upper bound is loose to allow for slow machines.
    EXPECT_GE(took, milliseconds(300));
    EXPECT_LT(took, seconds(20));
    EXPECT_TRUE(IsLegal(board, chosen[0]));
    const auto diagnostics = settings.diagnostics.Load();
    ASSERT_NE(diagnostics, nullptr);
    EXPECT_GE(diagnostics->lastCompletedDepth, 1);
    EXPECT_EQ(diagnostics->move, chosen[0].Name());
    EXPECT_FALSE(diagnostics->isBook);
}

TEST_F(AIPlayerTest, ASearchThatEndsEarlyCancelsItsTimeOut) {
    settings.useFixedDepthSearch = true;
    settings.depth = 2;
    // An hour is far beyond the 60 seconds PlayOneTurn waits, so a move that arrives can only come
    // from the depth 2 search finishing by itself.
    settings.searchTimeMillis = 60 * 60 * 1000;
    auto player = MakePlayer();
    PlayOneTurn(*player);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_TRUE(IsLegal(board, chosen[0]));
    // Destroying the player must not wait for the hour-long time-out.
    player.reset();
}

TEST_F(AIPlayerTest, ATimeOutBeforeTheSearchStartsStillStopsIt) {
    // With no time at all the abort can come before the search thread resets anything; the
    // player still stops and, with no iteration completed, plays a legal move.
    settings.searchTimeMillis = 0;
    auto player = MakePlayer();
    // Repeating the turn on one player gives the race between timer and search many chances to
    // fall either way. The count must be exactly turn + 1, so a lost move or one delivered twice
    // shows at once: 1 after turn 0, 20 after turn 19.
    for (int turn = 0; turn < 20; turn++) {
        PlayOneTurn(*player);
        ASSERT_EQ(chosen.size(), static_cast<std::size_t>(turn + 1));
        ASSERT_TRUE(IsLegal(board, chosen.back()));
    }
}

TEST_F(AIPlayerTest, EndlessSearchRunsUntilAbortRequested) {
    settings.endlessSearchMode = true;
    auto player = MakePlayer();
    player->NotifyTurnToMove();
    std::this_thread::sleep_for(milliseconds(200));
    player->Update();
    EXPECT_TRUE(chosen.empty());
    // The request only ends the search. The move still has to be collected through Update, hence
    // the loop, whose 20 seconds keep a failed abort from hanging the test.
    settings.RequestAbortSearch();
    const auto start = steady_clock::now();
    while (chosen.empty() && steady_clock::now() - start < seconds(20)) {
        std::this_thread::sleep_for(milliseconds(2));
        player->Update();
    }
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_TRUE(IsLegal(board, chosen[0]));
}

TEST_F(AIPlayerTest, TheMoveIsHandedOverOnlyFromUpdateAndOnlyOnce) {
    settings.useFixedDepthSearch = true;
    settings.depth = 1;
    auto player = MakePlayer();
    player->NotifyTurnToMove();
    // Long enough for a depth 1 search to be done, so the move is ready and waiting, and the
    // single Update below must deliver it.
    std::this_thread::sleep_for(milliseconds(300));
    EXPECT_TRUE(chosen.empty()) << "the search thread must not call the controller";
    player->Update();
    EXPECT_EQ(chosen.size(), 1u);
    player->Update();
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(AIPlayerTest, DirectSearchPublishesBeforeTheNextUpdate) {
    settings.useThreading = false;
    settings.useFixedDepthSearch = true;
    settings.depth = 2;
    auto player = MakePlayer();
    // Even without threads the handler must not run inside this call. No sleep follows, so the
    // next Update has to find the move already there.
    player->NotifyTurnToMove();
    EXPECT_TRUE(chosen.empty());
    player->Update();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_TRUE(IsLegal(board, chosen[0]));
}

TEST_F(AIPlayerTest, BookMoveComesAfterTheDelayAndIsMarked) {
    const Move e4 = FindMove(board, "e2e4");
    settings.useBook = true;
    // The book's single line pairs the key of the current position with one move. With nothing
    // else to pick, the weighted random choice must give e4. The book is set before the player is
    // made because the player reads it on construction.
    settings.book =
        TextAsset{"book.txt", std::to_string(board.ZobristKey) + ": " + std::to_string(e4.Value()) + " (5)\n"};
    auto player = MakePlayer();
    const milliseconds took = PlayOneTurn(*player);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], e4);
    EXPECT_GE(took, milliseconds(AIPlayer::bookMoveDelayMillis));
    const auto diagnostics = settings.diagnostics.Load();
    EXPECT_TRUE(diagnostics->isBook);
    EXPECT_EQ(diagnostics->moveVal, "e4");

    // Past the book's ply limit the search plays instead.
    settings.useThreading = false;
    settings.useFixedDepthSearch = true;
    settings.depth = 1;
    // One past the limit: with the default of 10 this is ply 11. The key is untouched, so the book
    // still has an entry for the position and only the ply count rules it out.
    board.plyCount = settings.maxBookPly + 1;
    PlayOneTurn(*player);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_FALSE(settings.diagnostics.Load()->isBook);
}

TEST_F(AIPlayerTest, BookMovesThatAreNotLegalHereAreIgnored) {
    settings.useBook = true;
    settings.useFixedDepthSearch = true;
    settings.depth = 1;
    // The key matches, so the lookup succeeds, but a move from one corner of the board to the
    // opposite one is impossible in the start position. The player has to check legality itself
    // and fall back to the search.
    settings.book =
        TextAsset{"book.txt", std::to_string(board.ZobristKey) + ": " + std::to_string(Move(0, 63).Value()) + " (5)\n"};
    auto player = MakePlayer();
    PlayOneTurn(*player);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_TRUE(IsLegal(board, chosen[0]));
    EXPECT_FALSE(settings.diagnostics.Load()->isBook);
}

TEST_F(AIPlayerTest, SettingsWithoutABookGiveAnEmptyBookAndOneLogLine) {
    // Capture must begin before the player is made, since the missing book is logged during
    // construction; the lines are read before any turn is played.
    testing_support::DevLogCapture log;
    settings.useBook = true;
    settings.useThreading = false;
    settings.useFixedDepthSearch = true;
    settings.depth = 1;
    auto player = MakePlayer();
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no opening book"), std::string::npos) << lines[0];
    PlayOneTurn(*player);
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(AIPlayerTest, DestroyingThePlayerAtAnyMomentStopsItsThreads) {
    settings.endlessSearchMode = false;
    settings.searchTimeMillis = 60 * 60 * 1000;
    // The waits spread the destruction over different moments, from a search thread that has
    // barely started to one deep in its work. With an hour on the clock and no fixed depth, a
    // destructor that did not stop the search would block here.
    for (const int wait : {0, 1, 5, 20, 100}) {
        auto player = MakePlayer();
        player->NotifyTurnToMove();
        std::this_thread::sleep_for(milliseconds(wait));
        player.reset();
    }
    settings.endlessSearchMode = true;
    auto endless = MakePlayer();
    endless->NotifyTurnToMove();
    endless.reset();

    // During the book delay.
    settings.useBook = true;
    settings.book = TextAsset{"book.txt", std::to_string(board.ZobristKey) + ": " +
                                              std::to_string(FindMove(board, "d2d4").Value()) + " (1)\n"};
    auto booked = MakePlayer();
    booked->NotifyTurnToMove();
    // Destroyed at once, well inside the pause before a book move is handed over, so that wait has
    // to be interruptible too.
    booked.reset();
    // Update was never called, and destruction must not deliver a pending move in its place.
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(FenUtility::CurrentFen(board), FenUtility::startFen) << "the search board is left as it was";
}

TEST_F(AIPlayerTest, ThePlayerStopsListeningToAbortRequestsWhenItGoes) {
    {
        // The inner scope ends the player while the settings live on. A handler left behind would
        // be called on a destroyed object by the request after the scope.
        auto player = MakePlayer();
        EXPECT_TRUE(settings.requestAbortSearch.HasHandlers());
    }
    EXPECT_FALSE(settings.requestAbortSearch.HasHandlers());
    settings.RequestAbortSearch();
}

TEST_F(AIPlayerTest, AbortRequestsFromAnotherThreadWhileTurnsGoOn) {
    settings.searchTimeMillis = 30;
    auto player = MakePlayer();
    std::atomic<bool> stop{false};
    // A request every 3 ms against turns of up to 30 ms lands before, during and between searches.
    // None may cost a turn its move or add an extra one.
    std::thread requester([&] {
        while (!stop) {
            settings.RequestAbortSearch();
            std::this_thread::sleep_for(milliseconds(3));
        }
    });
    for (int turn = 0; turn < 5; turn++) PlayOneTurn(*player);
    // The player goes while requests are still arriving, so removing its handler is tested against
    // a concurrent call. Setting stop first would lose that. The join must come before the end of
    // the test, as destroying a joinable std::thread terminates the program.
    player.reset();
    stop = true;
    requester.join();
    EXPECT_EQ(chosen.size(), 5u);
    for (const Move move : chosen) EXPECT_TRUE(IsLegal(board, move));
}

// No shipped settings do it, but settings that deepen without a fixed depth in direct mode
// have no timer to stop them: their time per move does, and the main thread gets its move.
TEST_F(AIPlayerTest, ADirectSearchWithoutAFixedDepthStopsAtItsTime) {
    settings.useThreading = false;
    settings.searchTimeMillis = 20;
    auto player = MakePlayer();
    // The search runs on this thread, so nothing else could interrupt it; without its own check of
    // the 20 ms the test would never reach Update.
    player->NotifyTurnToMove();
    player->Update();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_TRUE(IsLegal(board, chosen[0]));
}
