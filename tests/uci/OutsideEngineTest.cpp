// An outside engine for the review, played by our own uci program: the handshake, lines of
// its analysis in our terms, programs that are no engines, and a path that no shell reads.
#include "ChessHelpers.h"
#include "TemporaryFolder.h"
#include "core/FenUtility.h"
#include "engine/Score.h"
#include "review/GameReview.h"
#include "uci/OutsideEngine.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>

using testing_support::FindMove;

namespace {

// Starts the program named by UCI_COMMAND through OutsideEngine and checks that its answers come
// back as our own moves and scores, first asked directly and then through a whole GameReview. Both
// take a starting board and the moves played from it, so the tests keep the start unchanged and
// find each move on a second board that moves along. The last test gives OutsideEngine programs
// that do not speak the protocol and expects its constructor to throw.
Board Position(const std::string& fen) {
    Board board;
    board.LoadPosition(fen);
    return board;
}

}  // namespace

TEST(OutsideEngine, AnalysesAPositionAsOurOwnAnalyserDoes) {
    OutsideEngine engine(UCI_COMMAND);
    EXPECT_EQ(engine.Name(), "Quillmate");

    // The game's moves go with the position: two lines for black after 1. e4 e5 2. Nf3.
    Board start = Position(FenUtility::startFen);
    std::vector<Move> moves;
    Board replay = start;
    for (const char* move : {"e2e4", "e7e5", "g1f3"}) {
        // A move can be found just in the position it is played from, so the replay board has to
        // make each one before the next is looked up.
        moves.push_back(FindMove(replay, move));
        replay.MakeMove(moves.back(), false);
    }
    const PositionAnalysis opening = engine.Analyse(start, moves, 2, 20000);
    ASSERT_EQ(opening.lines.size(), 2u);
    EXPECT_NE(opening.lines[0].move, opening.lines[1].move);
    // The lines come best first, and the score of the position is that of its first line.
    EXPECT_GE(opening.lines[0].score, opening.lines[1].score);
    EXPECT_EQ(opening.score, opening.lines[0].score);
    EXPECT_GT(opening.depth, 0);
    for (const auto& line : opening.lines) {
        // Each line starts afresh from the position after the game's moves, so every move in it
        // must be legal in its turn, not just the first.
        Board board = replay;
        for (const Move move : line.moves) {
            ASSERT_TRUE(testing_support::IsLegal(board, move)) << move.Name();
            board.MakeMove(move, true);
        }
    }

    // An empty best move stands for a position in which the side to move has no legal move, and so
    // no lines are expected.
    const struct {
        const char* fen;
        int score;
        const char* best;
    } cases[] = {
        {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", Score::immediateMateScore - 1, "a1a8"},  // mates in one
        {"6k1/5ppp/8/8/8/8/r7/1r4K1 w - - 0 1", Score::MatedIn(0), ""},                // mated
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", 0, ""},                                     // stalemated
    };
    for (const auto& c : cases) {
        const Board board = Position(c.fen);
        const PositionAnalysis analysis = engine.Analyse(board, {}, 2, 20000);
        EXPECT_EQ(analysis.score, c.score) << c.fen;
        if (*c.best) {
            ASSERT_FALSE(analysis.lines.empty());
            Board copy = board;
            EXPECT_EQ(analysis.lines[0].move, FindMove(copy, c.best));
        } else {
            EXPECT_TRUE(analysis.lines.empty()) << c.fen;
        }
    }
}

TEST(OutsideEngine, AReviewWithItFindsTheBlunder) {
    Board start = Position(FenUtility::startFen);
    std::vector<Move> moves;
    Board replay = start;
    for (const char* move : {"f2f3", "e7e5", "g2g4", "d8h4"}) {
        moves.push_back(FindMove(replay, move));
        replay.MakeMove(moves.back(), false);
    }
    GameAnalysis::Options options;
    options.nodes = 20000;
    options.threads = 2;
    // Each call of this function starts a program of its own, so the review's workers need not
    // share one.
    GameReview review(start, moves, nullptr, options, [] { return std::make_unique<OutsideEngine>(UCI_COMMAND); });
    // Hands the result of the last wait to the next one, until the analysis says that it is
    // finished.
    for (int done = 0; !review.Analysis().Finished();) done = review.Analysis().WaitForMore(done);
    // Checked before the marks, which are read through pointers and need an analysis that went
    // through.
    ASSERT_TRUE(review.Analysis().Errors().empty());
    // Moves count from 0: number 2 is g2g4, which allows the mate, and number 3 is d8h4, which
    // gives it.
    EXPECT_EQ(review.ReviewOf(2)->mark, MoveMark::Blunder);
    EXPECT_EQ(review.ReviewOf(3)->mark, MoveMark::Best);
}

TEST(OutsideEngine, AProgramThatIsNoEngineIsRefusedWithAClearMessage) {
    testing_support::TemporaryFolder folder;
    const struct {
        std::string path, says;
    } cases[] = {
        {"/no/such/engine", "cannot start /no/such/engine"},
        {"/bin/cat", "/bin/cat does not answer as a chess engine"},  // says "uci" back, never "uciok"
        {"/bin/true", "/bin/true does not answer as a chess engine"},
        // A path is one argument to the program, never shell text: nothing here is run.
        {"/bin/true; touch " + folder.File("ran"), "cannot start /bin/true; touch "},
    };
    for (const auto& c : cases) {
        try {
            // The short wait keeps the test quick, since a program such as cat runs on without
            // ever finishing the handshake.
            OutsideEngine engine(c.path, std::chrono::milliseconds(300));
            // Reached just when the constructor did not throw. Another kind of exception is not
            // caught here and fails the test too.
            ADD_FAILURE() << c.path << " was taken for an engine";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
    // The file could exist just if a shell had read the path and run what follows the semicolon.
    EXPECT_FALSE(std::filesystem::exists(folder.File("ran")));
}
