// The engine protocol in process: the handshake, searches with their info lines, the clock,
// commands while searching, options, and malformed commands that change nothing.
#include "UciEngine.h"

#include "ChessHelpers.h"
#include "core/FenUtility.h"
#include "notation/LongAlgebraicNotation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Each test talks to a new engine by command lines and reads its answers from a string stream. Run
// suits commands whose search ends by itself: it sends, waits and returns the new lines. A search
// that must still be running when the next command arrives is started with engine->Handle instead.
class UciEngineTest : public ::testing::Test {
protected:
    // Declared before the engine, so it is destroyed after it and the engine can write to it until
    // its own end.
    std::ostringstream output;
    // Held by pointer so that a test can destroy the engine before the fixture goes.
    std::unique_ptr<UciEngine> engine = std::make_unique<UciEngine>(output);
    // Offset in output up to which NewLines has already handed out text.
    std::size_t read = 0;

    // Lines written since the last call.
    std::vector<std::string> NewLines() {
        // The stream is never emptied: its whole text is copied and only the part from read
        // onwards is split. With nothing new the result is an empty vector, which tests use to
        // show that a command was accepted silently.
        const std::string text = output.str();
        std::istringstream lines(text.substr(read));
        read = text.size();
        std::vector<std::string> result;
        for (std::string line; std::getline(lines, line);) result.push_back(line);
        return result;
    }

    // The wait comes before the reading so that the closing bestmove line is included. Do not send
    // "go infinite" through here, as the wait would begin before a stop could be sent.
    std::vector<std::string> Run(const std::string& command) {
        engine->Handle(command);
        engine->WaitForSearch();
        return NewLines();
    }

    // Searching backwards from position 0 can match only at the start of the line, so the rest of
    // it is not scanned.
    static bool StartsWith(const std::string& line, const std::string& prefix) { return line.rfind(prefix, 0) == 0; }

    // The move of the last "bestmove" line, checked to be legal in the position given.
    static Move BestMoveIn(const std::vector<std::string>& lines, const std::string& fen, const std::vector<std::string>& moves = {}) {
        EXPECT_FALSE(lines.empty());
        // EXPECT does not end the function, so an empty list has to be caught before back() is
        // called. The default move returned here makes the callers' IsInvalid checks fail.
        if (lines.empty() || !StartsWith(lines.back(), "bestmove ")) return Move();
        Board board = testing_support::BoardFromFen(fen);
        for (const auto& m : moves) board.MakeMove(testing_support::FindMove(board, m));
        // "bestmove " is 9 characters long, and all that follows is read as the move. The moves
        // were replayed first because the same text can be legal in one position and not in
        // another.
        return LongAlgebraicNotation::ToMove(board, lines.back().substr(9));
    }
};

}  // namespace

TEST_F(UciEngineTest, HandshakeNamesTheEngineAndItsOptions) {
    const auto lines = Run("uci");
    ASSERT_FALSE(lines.empty());
    // Only the first and last lines have a fixed place. The options between them are looked for in
    // any order.
    EXPECT_EQ(lines[0], "id name Quillmate");
    EXPECT_EQ(lines.back(), "uciok");
    const auto has = [&](const std::string& prefix) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return StartsWith(l, prefix); });
    };
    EXPECT_TRUE(has("option name Hash type spin"));
    EXPECT_TRUE(has("option name OwnBook type check default false"));
    EXPECT_TRUE(has("option name BookFile type string"));
    EXPECT_EQ(Run("isready"), std::vector<std::string>{"readyok"});
}

TEST_F(UciEngineTest, DepthSearchReportsEachIterationThenTheMove) {
    Run("position startpos moves e2e4 e7e5");
    const auto lines = Run("go depth 3");
    // One info line for each of the three depths, and then the move.
    ASSERT_EQ(lines.size(), 4u);
    for (int depth = 1; depth <= 3; depth++) {
        const std::string& info = lines[depth - 1];
        // The text after the number is part of the prefix, so depth 1 cannot be mistaken for a
        // depth such as 10.
        EXPECT_TRUE(StartsWith(info, "info depth " + std::to_string(depth) + " score cp ")) << info;
        EXPECT_NE(info.find(" nodes "), std::string::npos) << info;
        EXPECT_NE(info.find(" nps "), std::string::npos) << info;
        EXPECT_NE(info.find(" pv "), std::string::npos) << info;
    }
    EXPECT_FALSE(BestMoveIn(lines, FenUtility::startFen, {"e2e4", "e7e5"}).IsInvalid()) << lines.back();
}

TEST_F(UciEngineTest, MatesAreScoredInMoves) {
    // The rook mates on a8 because the king on g8 is shut in by its own pawns on f7, g7 and h7.
    Run("position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    const auto lines = Run("go depth 6");
    // The next check indexes size() - 2, which would wrap round with fewer than two lines. The
    // number of info lines is left open.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[lines.size() - 2].find(" score mate 1 "), std::string::npos) << lines[lines.size() - 2];
    EXPECT_EQ(lines.back(), "bestmove a1a8");

    Run("position fen 6k1/5ppp/8/8/8/8/8/R5K1 b - - 0 1");
    EXPECT_EQ(Run("go depth 2").back().substr(0, 9), "bestmove ");
}

TEST_F(UciEngineTest, NoMovesOnTheBoardGivesTheNullMove) {
    // Black is already mated: the queen on b7 gives check, is guarded by the king on b6 and covers
    // the squares round a8.
    Run("position fen k7/1Q6/1K6/8/8/8/8/8 b - - 0 1");
    EXPECT_EQ(Run("go depth 3"), std::vector<std::string>{"bestmove 0000"});
}

TEST_F(UciEngineTest, InfiniteSearchAnswersIsReadyAndMovesOnlyAfterStop) {
    Run("position startpos");
    // Sent through Handle because Run would wait for a search that only the later stop ends.
    engine->Handle("go infinite");
    engine->Handle("isready");
    // Gives the search time to run, so that a move sent too early would be among the lines read
    // below.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    engine->Handle("position startpos moves e2e4");
    auto lines = NewLines();
    // Searched for rather than indexed, since the running search may write info lines before or
    // after it.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "readyok"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "info string error: 'position' while searching; send stop first"), lines.end());
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) { return StartsWith(l, "bestmove"); }));
    lines = Run("stop");
    ASSERT_FALSE(lines.empty());
    // The move is read from the starting position, because the position command sent during the
    // search was refused.
    EXPECT_FALSE(BestMoveIn(lines, FenUtility::startFen).IsInvalid()) << lines.back();
    EXPECT_TRUE(Run("stop").empty()) << "a second stop has nothing to answer";
}

TEST_F(UciEngineTest, TheClockStopsTheSearch) {
    // A fixed time, then clocks with increments, then a clock with almost nothing left: white is
    // to move and has 1 ms, yet must still give a legal move.
    for (const char* go : {"go movetime 100", "go wtime 2000 btime 2000 winc 10 binc 10", "go btime 500 wtime 1 movestogo 1"}) {
        Run("position startpos");
        const auto start = std::chrono::steady_clock::now();
        const auto lines = Run(go);
        // The limit is far above the times given, so a slow machine passes and a search that
        // ignores its clock does not.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << go;
        EXPECT_FALSE(BestMoveIn(lines, FenUtility::startFen).IsInvalid()) << go;
    }
}

TEST_F(UciEngineTest, MalformedCommandsChangeNothing) {
    Run("position startpos moves e2e4");
    // Some of these read well and fail only on the rules: an empty board, two black kings, a king
    // stepping along the rank of the rook that checks it, black in check with white to move, a
    // pawn on the last rank. In "e2e4 e7e5 e1e3" the first two moves are legal, so a list must be
    // refused as a whole.
    const char* bad[] = {
        "position",
        "position middlegame",
        "position startpos e2e4",
        "position fen",
        "position fen rnbqkbnr/ppxppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "position fen 8/8/8/8/8/8/8/8 w - - 0 1",
        "position fen 4k3/8/8/8/8/8/8/R3K2k w - - 0 1",
        "position fen 4k3/8/8/8/8/8/8/4K2r w - - 0 1 moves e1f1",
        "position fen 4k3/4R3/8/8/8/8/8/4K3 w - - 0 1",
        "position fen P3k3/8/8/8/8/8/8/4K3 w - - 0 1",
        "position startpos moves e7e5",
        "position startpos moves e2e4 e7e5 e1e3",
        "go depth",
        "go depth 0",
        "go depth three",
        "go movetime -5",
        "go ponder",
        "setoption",
        "setoption name",
        "setoption name Hash value 0",
        "setoption name Hash value lots",
        "setoption name Threads value 4",
        "setoption name OwnBook value maybe",
        "setoption name BookFile value /no/such/book.txt",
        "bench 0",
        "bench 3 4",
        "frobnicate",
    };
    for (const char* command : bad) {
        const auto lines = Run(command);
        ASSERT_EQ(lines.size(), 1u) << command;
        EXPECT_TRUE(StartsWith(lines[0], "info string error: ")) << command << " -> " << lines[0];
    }
    // Still the position after 1. e4, so black moves.
    const auto lines = Run("go depth 2");
    // Had any refused command been applied in part, the reply would be for another position and
    // would not read as a legal black move here.
    EXPECT_FALSE(BestMoveIn(lines, FenUtility::startFen, {"e2e4"}).IsInvalid()) << lines.back();
}

TEST_F(UciEngineTest, OwnBookPlaysTheBookMove) {
    const auto bookPath = std::filesystem::temp_directory_path() / "quillmate-uci-book.txt";
    Board start;
    start.LoadStartPosition();
    const Move d4 = testing_support::FindMove(start, "d2d4");
    // The line is built from the board's own key and move value, so the test holds no fixed
    // numbers for them. The unnamed stream closes at the end of the statement, so the file is
    // complete before the engine opens it.
    std::ofstream(bookPath) << start.ZobristKey << ": " << d4.Value() << " (9)\n";

    EXPECT_TRUE(Run("setoption name BookFile value " + bookPath.string()).empty());
    EXPECT_TRUE(Run("setoption name OwnBook value true").empty());
    Run("position startpos");
    // The whole answer is compared: with five seconds allowed, a search would have added its info
    // lines.
    EXPECT_EQ(Run("go movetime 5000"), (std::vector<std::string>{"info string book move", "bestmove d2d4"}));
    // The book has only the starting position, so this one has to be searched.
    Run("position startpos moves d2d4");
    EXPECT_NE(Run("go depth 1").back(), "bestmove d2d4");
    std::filesystem::remove(bookPath);
}

TEST_F(UciEngineTest, NewGameAndHashKeepTheEngineWorking) {
    EXPECT_TRUE(Run("setoption name Hash value 8").empty());
    EXPECT_TRUE(Run("ucinewgame").empty());
    Run("position startpos");
    EXPECT_FALSE(BestMoveIn(Run("go depth 3"), FenUtility::startFen).IsInvalid());
}

TEST_F(UciEngineTest, QuitStopsASearchAndEndsTheSession) {
    Run("position startpos");
    engine->Handle("go infinite");
    EXPECT_FALSE(engine->Handle("quit"));
    // Destroys the engine inside the test, so trouble in ending the search shows up here and not
    // in the fixture's clean-up.
    engine.reset();
}
