// The uci program driven through pipes as a GUI would drive it: a whole game against itself,
// every move checked against the rules, until mate, stalemate or a draw.
#include "core/MoveGenerator.h"
#include "core/Piece.h"
#include "notation/LongAlgebraicNotation.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The program with its standard input and output connected to us.
class EngineProcess {
public:
    // Wires two pipes to the child, where index 0 is the read end and index 1 the write end. The
    // parent writes into toChild[1] and reads from fromChild[0]; the child sees the opposite ends
    // as its standard input and output.
    explicit EngineProcess(const char* path) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("pipe failed");
        pid = fork();
        if (pid == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            close(toChild[0]);
            // The child must drop its copy of the write end of its own input, or it would never
            // see end of file there once the parent closes.
            close(toChild[1]);
            close(fromChild[0]);
            close(fromChild[1]);
            execl(path, path, static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit skips the stdio flushing that exit would do on
            // buffers copied from the test process, and 127 reaches ExitStatus as a nonzero code.
            _exit(127);
        }
        close(toChild[0]);
        // While the parent held this write end open, a dead child would not give end of file, and
        // WaitFor would block instead of returning "".
        close(fromChild[1]);
        input = fdopen(toChild[1], "w");
        output = fdopen(fromChild[0], "r");
    }
    // Input is closed first so that the child sees end of file before waitpid blocks for its exit.
    ~EngineProcess() {
        if (input) std::fclose(input);
        if (output) std::fclose(output);
        int status = 0;
        waitpid(pid, &status, 0);
    }

    void Send(const std::string& line) {
        std::fputs((line + "\n").c_str(), input);
        // A stream on a pipe is fully buffered, so without the flush the command would stay here
        // while WaitFor waits for its answer.
        std::fflush(input);
    }

    // Reads lines until one starts with `prefix`; returns it ("" at the end of output).
    std::string WaitFor(const std::string& prefix, std::vector<std::string>* before = nullptr) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, output)) {
            std::string line(buffer);
            if (!line.empty() && line.back() == '\n') line.pop_back();
            // With start position 0, rfind matches only at the front of the line. Lines that don't
            // match are consumed, so a later call can't find them; `before` is the way to keep
            // them.
            if (line.rfind(prefix, 0) == 0) return line;
            if (before) before->push_back(line);
        }
        return "";
    }

    // Closes the input, then waits. Clearing `input` keeps the destructor from closing it twice. A
    // child killed by a signal gives -1, so comparing with 0 catches crashes as well as error
    // codes.
    int ExitStatus() {
        std::fclose(input);
        input = nullptr;
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid = -1;
    FILE* input = nullptr;
    FILE* output = nullptr;
};

bool OnlyKings(const Board& board) {
    return std::all_of(board.Square.begin(), board.Square.end(),
                       [](int piece) { return piece == 0 || Piece::PieceType(piece) == Piece::King; });
}

}  // namespace

TEST(UciSelfPlay, PlaysAWholeGameAgainstItself) {
    EngineProcess engine(UCI_COMMAND);
    engine.Send("uci");
    ASSERT_EQ(engine.WaitFor("uciok"), "uciok");
    engine.Send("ucinewgame");
    engine.Send("isready");
    ASSERT_EQ(engine.WaitFor("readyok"), "readyok");

    Board board;
    board.LoadStartPosition();
    std::string moves;
    // The start position counts as seen once, so its second return makes three.
    std::map<std::uint64_t, int> seen{{board.ZobristKey, 1}};
    std::string result;
    for (int ply = 0; ply < 400 && result.empty(); ply++) {
        // `moves` carries a leading space before each move, so ply 0 sends "position startpos" and
        // the next ply, say, "position startpos moves e2e4". The whole game is sent each time.
        engine.Send("position startpos" + (moves.empty() ? "" : " moves" + moves));
        engine.Send("go depth 3");
        std::vector<std::string> info;
        const std::string bestmove = engine.WaitFor("bestmove ", &info);
        ASSERT_FALSE(bestmove.empty()) << "the engine stopped answering at ply " << ply;
        ASSERT_FALSE(info.empty()) << "no info line before " << bestmove;
        for (const auto& line : info) ASSERT_EQ(line.rfind("info ", 0), 0u) << line;

        // "bestmove <move> [ponder <reply>]"
        std::istringstream words(bestmove.substr(9));
        // "bestmove " is nine characters long. Without a ponder part, `ponder` and `reply` stay
        // empty.
        std::string text, ponder, reply;
        words >> text >> ponder >> reply;
        // The text is read against the position before the move, so this has to come before
        // MakeMove.
        const Move move = LongAlgebraicNotation::ToMove(board, text);
        ASSERT_FALSE(move.IsInvalid()) << "illegal move " << text << " at ply " << ply;
        board.MakeMove(move);
        moves += " " + text;
        if (!ponder.empty()) {
            ASSERT_EQ(ponder, "ponder") << bestmove;
            Board after = board;
            ASSERT_FALSE(LongAlgebraicNotation::ToMove(after, reply).IsInvalid())
                << "illegal ponder move in " << bestmove;
        }

        MoveGenerator generator;
        const MoveList replies = generator.GenerateMoves(board);
        // InCheck is asked of the generator that has just generated for this board. Mate and
        // stalemate come before the draws, so a mating move that also brings the counter to 100
        // plies counts as checkmate.
        if (replies.empty()) result = generator.InCheck() ? "checkmate" : "stalemate";
        else if (++seen[board.ZobristKey] == 3) result = "repetition";
        else if (board.fiftyMoveCounter >= 100) result = "fifty moves";
        else if (OnlyKings(board)) result = "bare kings";
    }
    if (!result.empty()) {
        MoveGenerator generator;
        // Only mate and stalemate leave no moves; a game drawn in another way skips this check.
        if (generator.GenerateMoves(board).empty()) {
            engine.Send("position startpos moves" + moves);
            engine.Send("go depth 2");
            EXPECT_EQ(engine.WaitFor("bestmove "), "bestmove 0000");
        }
    }
    EXPECT_FALSE(result.empty()) << "no result after 400 plies:" << moves;
    engine.Send("quit");
    EXPECT_EQ(engine.ExitStatus(), 0);
}

TEST(UciSelfPlay, AnswersWhileThinkingAndStopsOnRequest) {
    EngineProcess engine(UCI_COMMAND);
    engine.Send("position startpos");
    engine.Send("go infinite");
    engine.Send("isready");
    std::vector<std::string> before;
    ASSERT_EQ(engine.WaitFor("readyok", &before), "readyok");
    // No stop has been sent yet, so a bestmove ahead of readyok would mean that the infinite
    // search ended by itself.
    for (const auto& line : before) EXPECT_NE(line.rfind("bestmove", 0), 0u) << line;
    engine.Send("stop");
    const std::string bestmove = engine.WaitFor("bestmove ");
    Board start;
    start.LoadStartPosition();
    // Four characters hold any move from the start position, since none there is a promotion.
    EXPECT_FALSE(LongAlgebraicNotation::ToMove(start, bestmove.substr(9, 4)).IsInvalid()) << bestmove;
    engine.Send("quit");
    EXPECT_EQ(engine.ExitStatus(), 0);
}

// Ten queens after a promotion, and a full-move number past what a FEN may hold: boards the
// notation code once could not write (and "terminate called" ended the program). Whether a
// position is taken or refused, every go is answered and the program goes on.
TEST(UciSelfPlay, EveryGoIsAnsweredWhateverThePosition) {
    EngineProcess engine(UCI_COMMAND);
    for (const char* position : {"position fen 8/2PP4/8/7k/8/8/QQPPPPPP/QQQQQQQK w - - 0 1 moves c7c8q",
                                 "position fen 4k3/8/8/8/8/8/4P3/4K3 w - - 0 16777216 moves e2e4 e8d8"}) {
        engine.Send(position);
        for (const char* go : {"go depth 1", "go depth 3"}) {
            engine.Send(go);
            const std::string bestmove = engine.WaitFor("bestmove ");
            ASSERT_FALSE(bestmove.empty()) << "no answer to " << go << " after " << position;
            // "0000" is the answer the self-play test expects when no move exists, so here a real
            // move is required.
            EXPECT_NE(bestmove, "bestmove 0000");
        }
    }
    engine.Send("quit");
    EXPECT_EQ(engine.ExitStatus(), 0);
}
