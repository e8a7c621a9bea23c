// A game's analysis on several threads, with analysers that answer at once, wait, or fail:
// every position analysed once with the game up to it, results readable before the end,
// failures reported while the rest goes on, a stop that ends it soon, and the book marks.
#include "ChessHelpers.h"
#include "engine/Book.h"
#include "review/GameReview.h"

#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>

using testing_support::FindMove;

namespace {

// Gives each position the number of moves that reach it as its depth and a score of its own;
// positions from `holdFrom` on wait until released (or stopped); `failAt` throws.
struct Script {
    // Atomic because analysers on several threads add to it at the same time.
    std::atomic<int> calls{0};
    // The game used here has positions 0 to 6, so by default 1000 holds none of them, and -1 never
    // equals a count of moves, so none fails.
    int holdFrom = 1000;
    int failAt = -1;
    std::mutex mutex;
    std::condition_variable released;
    // Guarded by the mutex. Nothing sets it back to false, so after one release every later wait
    // returns at once.
    bool open = false;

    // The flag is set under the lock so that an analyser which has just found it false cannot miss
    // the wake-up before it sleeps. All are notified because several may be waiting.
    void Release() {
        {
            std::lock_guard lock(mutex);
            open = true;
        }
        released.notify_all();
    }
};

// All the analysers of one test share its Script by reference, so the Script must outlive them.
// The tests declare it before the analysis or review, which is therefore destroyed first.
class ScriptedAnalyser : public PositionAnalyser {
public:
    explicit ScriptedAnalyser(Script& script) : script(script) {}

    PositionAnalysis Analyse(const Board& start, std::span<const Move> moves, int lines, std::int64_t nodes) override {
        // Counted before anything can fail or wait, so a call that throws or is cut short is
        // counted too.
        script.calls++;
        const int index = static_cast<int>(moves.size());
        if (index == script.failAt) throw std::runtime_error("the engine has gone");
        if (index >= script.holdFrom) {
            std::unique_lock lock(script.mutex);
            // The condition covers both a release that came before the wait and a wake-up without
            // a cause.
            script.released.wait(lock, [&] { return script.open; });
        }
        Board board = start;
        for (const Move move : moves) board.MakeMove(move, false);
        PositionAnalysis analysis;
        // The depth carries the number of moves received, which lets a test see that a result
        // stored under an index really came from the game up to that position.
        analysis.depth = index;
        analysis.nodes = nodes;
        analysis.score = 10 * index;
        MoveGenerator generator;
        const MoveList legal = generator.GenerateMoves(board);
        // Gives as many lines as asked for, or fewer when the position has fewer legal moves.
        for (int i = 0; i < lines && i < legal.size(); i++)
            analysis.lines.push_back({legal[i], 10 * index, {legal[i]}});
        return analysis;
    }
    // Opens the whole script, not just this analyser's wait. The held call then returns an
    // ordinary result instead of throwing, so it is up to the analysis to discard what comes back
    // after a stop.
    void Stop() override { script.Release(); }

private:
    Script& script;
};

// Each text is looked up among the moves of the board as it stands, so every move has to be played
// before the next one is looked up.
std::vector<Move> Game(const std::vector<std::string>& squares) {
    Board board;
    board.LoadStartPosition();
    std::vector<Move> moves;
    for (const std::string& move : squares) {
        moves.push_back(FindMove(board, move));
        board.MakeMove(moves.back(), false);
    }
    return moves;
}

const std::vector<std::string> opening = {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6"};

Board Start() {
    Board board;
    board.LoadStartPosition();
    return board;
}

GameAnalysis::Options Options(int threads) {
    GameAnalysis::Options options;
    options.threads = threads;
    options.nodes = 1234;
    return options;
}

// Every call makes a new analyser on the same script, so the counter and the gate cover all
// threads together.
GameAnalysis::AnalyserMaker Maker(Script& script) {
    return [&script] { return std::make_unique<ScriptedAnalyser>(script); };
}

}  // namespace

TEST(GameAnalysis, AnalysesEveryPositionOnceWithTheGameUpToIt) {
    // One thread does everything in turn, three share the work, and 20 are more than the seven
    // positions, so some find nothing to do.
    for (const int threads : {1, 3, 20}) {
        SCOPED_TRACE(threads);
        Script script;
        GameAnalysis analysis(Start(), Game(opening), Options(threads), Maker(script));
        // Hands back the last count seen each time, so the loop sleeps until there is news instead
        // of spinning.
        for (int done = 0; !analysis.Finished();) done = analysis.WaitForMore(done);
        // Six moves give seven positions, the start included.
        EXPECT_EQ(analysis.PositionCount(), 7);
        EXPECT_EQ(script.calls.load(), 7);
        for (int index = 0; index < 7; index++) {
            const std::optional<PositionAnalysis> position = analysis.Position(index);
            ASSERT_TRUE(position.has_value()) << index;
            EXPECT_EQ(position->depth, index);
            EXPECT_EQ(position->nodes, 1234);
            // Options() does not set the number of lines, so the two expected here are the
            // default.
            EXPECT_EQ(position->lines.size(), 2u);
        }
        EXPECT_TRUE(analysis.Errors().empty());
    }
}

TEST(GameAnalysis, TheFirstMovesAreReviewedWhileLaterPositionsAreStillSearched) {
    Script script;
    script.holdFrom = 3;
    GameReview review(Start(), Game(opening), nullptr, Options(2), Maker(script));
    // Waits for the three positions that are let through, 0 to 2. Waiting for the end here would
    // hang, since the others are held until the release below.
    for (int done = 0; done < 3;) done = review.Analysis().WaitForMore(done);
    EXPECT_FALSE(review.Analysis().Finished());
    // A move's review needs the positions on both sides of it: move 0 needs positions 0 and 1,
    // move 1 needs 1 and 2, and move 2 needs 3, which is still held.
    EXPECT_TRUE(review.ReviewOf(0).has_value());
    EXPECT_TRUE(review.ReviewOf(1).has_value());
    EXPECT_FALSE(review.ReviewOf(2).has_value()) << "the position after the third move is not in yet";
    // Of the two moves reviewed so far only move 0 is White's.
    EXPECT_EQ(review.Player(true).moves, 1);
    // The chance is asked for by position, not by move, so 2 is already there and 3 is not.
    EXPECT_TRUE(review.WhiteChance(2).has_value());
    EXPECT_FALSE(review.WhiteChance(3).has_value());

    script.Release();
    for (int done = 3; !review.Analysis().Finished();) done = review.Analysis().WaitForMore(done);
    EXPECT_EQ(review.Player(true).moves + review.Player(false).moves, 6);
}

TEST(GameAnalysis, APositionThatCannotBeAnalysedIsReportedAndTheOthersGoOn) {
    Script script;
    script.failAt = 2;
    GameReview review(Start(), Game(opening), nullptr, Options(3), Maker(script));
    for (int done = 0; !review.Analysis().Finished();) done = review.Analysis().WaitForMore(done);
    ASSERT_EQ(review.Analysis().Errors().size(), 1u);
    EXPECT_EQ(review.Analysis().Errors()[0], "position 2: the engine has gone");
    EXPECT_FALSE(review.Analysis().Position(2).has_value());
    // Position 2 lies after move 1 and before move 2, so its failure takes away both of these
    // reviews and no others.
    EXPECT_FALSE(review.ReviewOf(1).has_value());
    EXPECT_FALSE(review.ReviewOf(2).has_value());
    EXPECT_TRUE(review.ReviewOf(0).has_value());
    EXPECT_TRUE(review.ReviewOf(5).has_value());
}

TEST(GameAnalysis, AStopEndsTheSearchesAndNoMoreBegin) {
    Script script;
    // Every search waits from the first position on, so only the stop can let one return.
    script.holdFrom = 0;
    auto analysis = std::make_unique<GameAnalysis>(Start(), Game(opening), Options(2), Maker(script));
    analysis->Stop();
    // Must return although the count stays at 0; a wait that only looked for a higher count would
    // block here for good.
    analysis->WaitForMore(0);
    EXPECT_EQ(analysis->PositionsDone(), 0) << "a search cut short is not a result";
    // The analysis is destroyed before the calls are counted. With two threads, each may have
    // begun one search before the stop, hence at most 2.
    analysis.reset();
    EXPECT_LE(script.calls.load(), 2);
}

TEST(GameReview, MovesAreBookMovesWhileTheGameStaysInTheBook) {
    const std::vector<Move> moves = Game(opening);
    // positions[i] is the position before move i, which is the one whose key the book is asked
    // for.
    std::vector<Board> positions{Start()};
    for (const Move move : moves) {
        positions.push_back(positions.back());
        positions.back().MakeMove(move, false);
    }
    // The first two moves are in the book; for the third position the book has another move;
    // the fifth position is in it again, but the game has left the book by then.
    Book book;
    book.Add(positions[0].ZobristKey, moves[0], 5);
    book.Add(positions[1].ZobristKey, moves[1], 5);
    book.Add(positions[2].ZobristKey, FindMove(positions[2], "b1c3"), 5);
    book.Add(positions[4].ZobristKey, moves[4], 5);

    Script script;
    GameReview review(Start(), moves, &book, Options(2), Maker(script));
    for (int done = 0; !review.Analysis().Finished();) done = review.Analysis().WaitForMore(done);
    const bool expected[] = {true, true, false, false, false, false};
    for (int ply = 0; ply < 6; ply++) {
        // The book flag and the mark are checked separately, since a move could be known as a book
        // move and still be given another mark.
        EXPECT_EQ(review.FromBook(ply), expected[ply]) << ply;
        EXPECT_EQ(review.ReviewOf(ply)->mark == MoveMark::Book, expected[ply]) << ply;
    }
}
