// The engine protocol in process: the handshake, searches with their info lines, the clock,
// every go parameter, pondering, commands while searching, options, and malformed commands
// that change nothing.
#include "ChessHelpers.h"
#include "core/FenUtility.h"
#include "engine/DifficultyLevels.h"
#include "notation/LongAlgebraicNotation.h"
#include "uci/UciEngine.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <sstream>

namespace {

// What the engine's threads write, readable while it searches.
class LockedOutput : public std::streambuf {
public:
    // Returns a copy made under the lock, so a test can read it at leisure while the search goes
    // on writing.
    std::string Text() const {
        std::lock_guard lock(mutex);
        return text;
    }

protected:
    // This buffer never sets up a put area, so single characters arrive here at once and none wait
    // outside the lock. An eof is no character and is not added.
    int_type overflow(int_type c) override {
        std::lock_guard lock(mutex);
        if (c != traits_type::eof()) text += traits_type::to_char_type(c);
        return c;
    }
    // Longer pieces come in one call and are added under one lock, so no other write can land in
    // the middle of a piece.
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        std::lock_guard lock(mutex);
        text.append(s, static_cast<std::size_t>(n));
        return n;
    }

private:
    // Mutable, so that the const Text can lock it.
    mutable std::mutex mutex;
    std::string text;
};

class UciEngineTest : public ::testing::Test {
protected:
    LockedOutput buffer;
    std::ostream output{&buffer};
    // Declared after the stream and its buffer, so it is destroyed before them and its threads
    // never write to a stream that is gone.
    std::unique_ptr<UciEngine> engine = std::make_unique<UciEngine>(output);
    // How many characters NewLines has already handed out. BestMoveWritten looks from here on too,
    // so an earlier answer is not taken for a new one.
    std::size_t read = 0;

    // Lines written since the last call.
    std::vector<std::string> NewLines() {
        const std::string text = buffer.Text();
        std::istringstream lines(text.substr(read));
        // Moves on to the end of the copy, not of the buffer as it is by now, so what the engine
        // wrote in between is left for the next call.
        read = text.size();
        std::vector<std::string> result;
        for (std::string line; std::getline(lines, line);) result.push_back(line);
        return result;
    }

    // For commands that come to an end on their own: after "go infinite" the wait would never
    // return, so the tests send that through Handle.
    std::vector<std::string> Run(const std::string& command) {
        engine->Handle(command);
        engine->WaitForSearch();
        return NewLines();
    }

    bool BestMoveWritten() const { return buffer.Text().find("bestmove ", read) != std::string::npos; }

    // Sends a go that must end on its own: the lines up to its bestmove. A go still thinking
    // after a minute fails the test (and is stopped, so the test ends).
    std::vector<std::string> GoToItsEnd(const std::string& go) {
        engine->Handle(go);
        const auto start = std::chrono::steady_clock::now();
        // Looks at the output instead of waiting for the search, because that wait has no limit
        // and a search that never ends would hang the test.
        while (!BestMoveWritten() && std::chrono::steady_clock::now() - start < std::chrono::minutes(1)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!BestMoveWritten()) {
            ADD_FAILURE() << "'" << go << "' was not answered without stop";
            engine->Handle("stop");
        }
        // The word "bestmove" can be seen before the move after it is written, so the lines are
        // read once the search is over.
        engine->WaitForSearch();
        return NewLines();
    }

    // Tells whether a bestmove has come after waiting a little.
    bool AnsweredWithin(std::chrono::milliseconds wait) {
        // Sleeps the whole time even if the answer comes sooner; it serves to show that no answer
        // comes.
        std::this_thread::sleep_for(wait);
        return BestMoveWritten();
    }

    // Searching backwards from position 0 tries the start of the line and nothing further in.
    static bool StartsWith(const std::string& line, const std::string& prefix) { return line.rfind(prefix, 0) == 0; }

    // The move of the last "bestmove <move> [ponder <reply>]" line, checked to be legal in the
    // position given.
    static Move BestMoveIn(const std::vector<std::string>& lines, const std::string& fen,
                           const std::vector<std::string>& moves = {}) {
        EXPECT_FALSE(lines.empty());
        // The check above does not end the test, so this returns the invalid move, which the
        // callers test for, when there is no answer to read.
        if (lines.empty() || !StartsWith(lines.back(), "bestmove ")) return Move();
        Board board = testing_support::BoardFromFen(fen);
        // Each move is looked up on the board as the earlier ones left it, so the order of the
        // list matters.
        for (const auto& m : moves) board.MakeMove(testing_support::FindMove(board, m));
        const std::string& line = lines.back();
        // "bestmove " has 9 characters. In "bestmove e7e5 ponder g1f3" the next blank is at 13,
        // which gives 4 characters, e7e5. With no ponder move no blank is found, and the length is
        // then so large that the text runs to the end of the line.
        return LongAlgebraicNotation::ToMove(board, line.substr(9, line.find(' ', 9) - 9));
    }
};

}  // namespace

TEST_F(UciEngineTest, HandshakeNamesTheEngineAndItsOptions) {
    const auto lines = Run("uci");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "id name Quillmate");
    EXPECT_EQ(lines.back(), "uciok");
    // Compares beginnings, so an option's later fields, such as the default size of the hash, can
    // change without breaking the test.
    const auto has = [&](const std::string& prefix) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return StartsWith(l, prefix); });
    };
    EXPECT_TRUE(has("option name Hash type spin"));
    EXPECT_TRUE(has("option name Ponder type check default false"));
    EXPECT_TRUE(has("option name OwnBook type check default false"));
    EXPECT_TRUE(has("option name BookFile type string"));
    EXPECT_TRUE(has("option name BookCheckFile type string"));
    EXPECT_TRUE(has("option name MultiPV type spin default 1 min 1 max 5"));
    EXPECT_EQ(Run("isready"), std::vector<std::string>{"readyok"});
}

TEST_F(UciEngineTest, DepthSearchReportsEachIterationThenTheMove) {
    Run("position startpos moves e2e4 e7e5");
    const auto lines = Run("go depth 3");
    // One info line for each of the three depths, and the best move.
    ASSERT_EQ(lines.size(), 4u);
    for (int depth = 1; depth <= 3; depth++) {
        const std::string& info = lines[depth - 1];
        // With a single line wanted, the score follows the depth directly and no multipv field
        // stands between them.
        EXPECT_TRUE(StartsWith(info, "info depth " + std::to_string(depth) + " score cp ")) << info;
        EXPECT_NE(info.find(" nodes "), std::string::npos) << info;
        EXPECT_NE(info.find(" nps "), std::string::npos) << info;
        EXPECT_NE(info.find(" pv "), std::string::npos) << info;
    }
    EXPECT_FALSE(BestMoveIn(lines, FenUtility::startFen, {"e2e4", "e7e5"}).IsInvalid()) << lines.back();
}

TEST_F(UciEngineTest, MultiPVReportsEachLineAtEveryDepthBestFirst) {
    Run("setoption name MultiPV value 3");
    Run("position startpos moves e2e4 e7e5");
    const auto lines = Run("go depth 3");
    // Three lines at each of three depths make nine, and the best move is the tenth.
    ASSERT_EQ(lines.size(), 10u);
    for (int depth = 1; depth <= 3; depth++) {
        std::set<std::string> firstMoves;
        for (int line = 1; line <= 3; line++) {
            const std::string& info = lines[(depth - 1) * 3 + line - 1];
            const std::string prefix =
                "info depth " + std::to_string(depth) + " multipv " + std::to_string(line) + " score cp ";
            EXPECT_TRUE(StartsWith(info, prefix)) << info;
            const std::size_t pv = info.find(" pv ");
            ASSERT_NE(pv, std::string::npos) << info;
            // " pv " has 4 characters, and the first move ends at the next blank. When the line
            // has one move there is no such blank, and the rest of the text is taken.
            firstMoves.insert(info.substr(pv + 4, info.find(' ', pv + 4) - pv - 4));
        }
        EXPECT_EQ(firstMoves.size(), 3u) << "three different moves at depth " << depth;
    }
    const std::string& best = lines[6];
    EXPECT_EQ(lines.back().substr(9, 4), best.substr(best.find(" pv ") + 4, 4)) << "the best move is line 1's";

    // Back to one line: the info lines are as before, without multipv.
    Run("setoption name MultiPV value 1");
    for (const std::string& info : Run("go depth 2")) EXPECT_EQ(info.find("multipv"), std::string::npos) << info;
}

TEST_F(UciEngineTest, MatesAreScoredInMoves) {
    Run("position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    const auto lines = Run("go depth 6");
    ASSERT_GE(lines.size(), 2u);
    // The last info line stands just before the best move. Ra8 mates at once, which counts as 1
    // because the protocol counts moves and not half-moves.
    EXPECT_NE(lines[lines.size() - 2].find(" score mate 1 "), std::string::npos) << lines[lines.size() - 2];
    EXPECT_EQ(lines.back(), "bestmove a1a8");

    // The same board with black to move is no mate yet, so the test asks for an answer and not for
    // its score.
    Run("position fen 6k1/5ppp/8/8/8/8/8/R5K1 b - - 0 1");
    EXPECT_EQ(Run("go depth 2").back().substr(0, 9), "bestmove ");
}

TEST_F(UciEngineTest, NoMovesOnTheBoardGivesAScoreAndTheNullMove) {
    struct Case {
        const char* fen;
        const char* info;
    };
    // In the first position the queen on b7 mates, guarded by her king. In the second the black
    // king is not attacked but has no square to go to, so the score is 0 and no mate.
    for (const Case c : {Case{"k7/1Q6/1K6/8/8/8/8/8 b - - 0 1", "info depth 0 score mate 0 "},
                         Case{"k7/8/1Q6/8/8/8/8/7K b - - 0 1", "info depth 0 score cp 0 "}}) {
        Run(std::string("position fen ") + c.fen);
        // With no move to choose, the answer must be the same under a depth and under a clock.
        for (const char* go : {"go depth 3", "go wtime 1000 btime 1000"}) {
            const auto lines = Run(go);
            ASSERT_EQ(lines.size(), 2u) << c.fen << " " << go;
            EXPECT_TRUE(StartsWith(lines[0], c.info)) << lines[0];
            EXPECT_EQ(lines[1], "bestmove 0000");
        }
        // Under infinite the answer still waits for stop.
        engine->Handle("go infinite");
        EXPECT_FALSE(AnsweredWithin(std::chrono::milliseconds(200)));
        // The info line may have been written before the stop, so the last line alone is checked.
        EXPECT_EQ(Run("stop").back(), "bestmove 0000");
    }
}

TEST_F(UciEngineTest, InfiniteSearchAnswersIsReadyAndMovesOnlyAfterStop) {
    Run("position startpos");
    engine->Handle("go infinite");
    engine->Handle("isready");
    // Gives the search time to run, so that the next command really comes in the middle of it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    engine->Handle("position startpos moves e2e4");
    auto lines = NewLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "readyok"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "info string error: 'position' while searching; send stop first"),
              lines.end());
    EXPECT_TRUE(
        std::none_of(lines.begin(), lines.end(), [](const std::string& l) { return StartsWith(l, "bestmove"); }));
    lines = Run("stop");
    ASSERT_FALSE(lines.empty());
    // Checked against the start position: had the refused e2e4 been played after all, the engine
    // would answer with a black move, which is not legal here.
    EXPECT_FALSE(BestMoveIn(lines, FenUtility::startFen).IsInvalid()) << lines.back();
    EXPECT_TRUE(Run("stop").empty()) << "a second stop has nothing to answer";
}

TEST_F(UciEngineTest, AnyClockFieldBoundsTheSearch) {
    // White to move in the first four, black in the rest: a clock for the other side only,
    // or an increment or moves to go alone, bound the search as well as the side's own clock.
    struct Case {
        const char* position;
        const char* go;
    };
    const Case cases[] = {
        {"startpos", "go movetime 100"},
        {"startpos", "go wtime 2000 btime 2000 winc 10 binc 10"},
        {"startpos", "go btime 500 wtime 1 movestogo 1"},
        {"startpos", "go btime 3000"},
        {"startpos moves e2e4", "go wtime 3000"},
        {"startpos moves e2e4", "go wtime 3000 winc 100"},
        {"startpos moves e2e4", "go winc 200"},
        {"startpos moves e2e4", "go binc 200"},
        {"startpos moves e2e4", "go movestogo 20"},
    };
    for (const Case& c : cases) {
        Run(std::string("position ") + c.position);
        // Sends no stop unless a minute has passed, so a clock field that did not bound the search
        // shows up as a failure.
        const auto lines = GoToItsEnd(c.go);
        // The answer has to be legal for the side that was to move, so e2e4 is played first in the
        // cases where that is black. The comparison with a std::string compares the texts and not
        // the pointers.
        EXPECT_FALSE(BestMoveIn(lines, FenUtility::startFen,
                                c.position == std::string("startpos") ? std::vector<std::string>{}
                                                                      : std::vector<std::string>{"e2e4"})
                         .IsInvalid())
            << c.go;
    }
}

TEST_F(UciEngineTest, EveryGoParameterIsAnsweredWithABestMove) {
    struct Case {
        const char* fen;
        const char* go;
        std::vector<std::string> allowed;  // the moves the answer must be one of; empty: any
        const char* score;                 // the last info line's score, when it is known
    };
    const char* start = FenUtility::startFen;
    const char* backRank = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1";
    const char* mateInTwo = "2k5/8/8/8/8/8/R7/1R4K1 w - - 0 1";
    // The mate searches have to end when the mate is found: with "mate 3" and a minute to think,
    // the answer is still the mate in 2.
    const Case cases[] = {
        {start, "go nodes 1", {}, nullptr},
        {start, "go nodes 20000", {}, nullptr},
        {backRank, "go mate 1", {"a1a8"}, "score mate 1 "},
        {mateInTwo, "go mate 2", {}, "score mate 2 "},
        {mateInTwo, "go mate 3 movetime 60000", {}, "score mate 2 "},
        {start, "go searchmoves a2a3 h2h3 depth 3", {"a2a3", "h2h3"}, nullptr},
        {start, "go depth 2 searchmoves g1f3", {"g1f3"}, nullptr},
        {start, "go searchmoves b1c3 nodes 5000", {"b1c3"}, nullptr},
    };
    for (const Case& c : cases) {
        Run(std::string("position fen ") + c.fen);
        const auto lines = GoToItsEnd(c.go);
        const Move move = BestMoveIn(lines, c.fen);
        // Ends the test here, because the checks below need a real move to write out.
        ASSERT_FALSE(move.IsInvalid()) << c.go << " -> " << (lines.empty() ? "" : lines.back());
        // With no list given, being legal is enough.
        if (!c.allowed.empty()) {
            const std::string text = LongAlgebraicNotation::FromMove(move);
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), text), c.allowed.end()) << c.go << " -> " << text;
        }
        if (c.score != nullptr) {
            ASSERT_GE(lines.size(), 2u) << c.go;
            EXPECT_NE(lines[lines.size() - 2].find(c.score), std::string::npos)
                << c.go << " -> " << lines[lines.size() - 2];
        }
        // Every completed depth searched fewer moves than a node limit.
        if (const auto at = std::string(c.go).find("nodes "); at != std::string::npos) {
            // For "go nodes 20000" the word is found at 3, and 6 characters on, at 9, the number
            // begins. stoll stops at the first character that is no digit.
            const long long limit = std::stoll(std::string(c.go).substr(at + 6));
            for (const auto& line : lines) {
                if (const auto nodes = line.find(" nodes ");
                    StartsWith(line, "info depth") && nodes != std::string::npos) {
                    // " nodes " has 7 characters, so the count begins right after them.
                    EXPECT_LT(std::stoll(line.substr(nodes + 7)), limit) << line;
                }
            }
        }
    }
}

TEST_F(UciEngineTest, PonderThinksUntilPonderHitOrStop) {
    Run("position startpos moves e2e4");
    // After the hit the clock runs out; before it, only stop or the hit end the search.
    engine->Handle("go ponder wtime 3000 btime 3000");
    EXPECT_FALSE(AnsweredWithin(std::chrono::milliseconds(300)));
    engine->Handle("isready");
    // Reads past what was written while pondering, so that the wait below sees just what follows
    // the hit.
    auto lines = NewLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "readyok"), lines.end());
    // The helper takes any command that must lead to an answer. From the hit on, the clock that
    // was sent with the go has to end the search.
    lines = GoToItsEnd("ponderhit");
    EXPECT_FALSE(BestMoveIn(lines, FenUtility::startFen, {"e2e4"}).IsInvalid());

    engine->Handle("go ponder depth 2");
    EXPECT_FALSE(AnsweredWithin(std::chrono::milliseconds(300))) << "the depth is reached, but pondering goes on";
    // The move at depth 2 has been found by now, but it may be given just when stop asks for it.
    lines = Run("stop");
    EXPECT_FALSE(BestMoveIn(lines, FenUtility::startFen, {"e2e4"}).IsInvalid());
    EXPECT_TRUE(Run("ponderhit").empty()) << "a ponderhit with nothing pondering is ignored";
}

// The levels as Skill Level 1 to 10 and, by rating, as UCI_Elo under UCI_LimitStrength, which
// takes the place of the skill level while it is on; Skill Level 0 is the engine's own search.
TEST_F(UciEngineTest, TheLevelsAreOfferedAsSkillLevelAndAsUciElo) {
    const auto levels = DifficultyLevels::Load();
    // Stops here if the number of levels differs, since the checks below reach up to levels[9].
    ASSERT_EQ(levels.size(), 10u);
    const auto handshake = Run("uci");
    // Compares whole lines here, so the defaults and the limits have to match as well.
    const auto has = [&](const std::string& line) {
        return std::find(handshake.begin(), handshake.end(), line) != handshake.end();
    };
    EXPECT_TRUE(has("option name Skill Level type spin default 0 min 0 max 10"));
    EXPECT_TRUE(has("option name UCI_LimitStrength type check default false"));
    const std::string lowest = std::to_string(levels.front().rating), highest = std::to_string(levels.back().rating);
    EXPECT_TRUE(has("option name UCI_Elo type spin default " + lowest + " min " + lowest + " max " + highest));

    // The line the engine is expected to write whenever a setting leaves it playing at this level.
    const auto playingAs = [](const DifficultyLevels::Level& level) {
        return std::vector<std::string>{"info string playing as " + level.name + " (rated " +
                                        std::to_string(level.rating) + ")"};
    };
    EXPECT_EQ(Run("setoption name Skill Level value 1"), playingAs(levels[0]));
    const auto lines = GoToItsEnd("go movetime 50");
    EXPECT_FALSE(BestMoveIn(lines, FenUtility::startFen).IsInvalid());
    // The rating is remembered but not used yet. Twenty points above the fifth level's rating, it
    // still stands for that level once the limit is on.
    EXPECT_EQ(Run("setoption name UCI_Elo value " + std::to_string(levels[4].rating + 20)), playingAs(levels[0]))
        << "the Elo counts only once the strength is limited";
    EXPECT_EQ(Run("setoption name UCI_LimitStrength value true"), playingAs(levels[4]));
    // The new skill level is kept but not played while the strength is limited; the next command
    // shows that it was not lost.
    EXPECT_EQ(Run("setoption name Skill Level value 10"), playingAs(levels[4]));
    EXPECT_EQ(Run("setoption name UCI_LimitStrength value false"), playingAs(levels[9]));
    // Level 0 is no level to announce, so nothing is written.
    EXPECT_TRUE(Run("setoption name Skill Level value 0").empty());

    // The numbers lie one step outside their ranges, such as 11 and -1 for 0 to 10, or one point
    // below the lowest rating.
    for (const std::string& bad : std::vector<std::string>{
             "Skill Level value 11", "Skill Level value -1", "UCI_LimitStrength value yes",
             "UCI_Elo value " + std::to_string(levels.front().rating - 1),
             "UCI_Elo value " + std::to_string(levels.back().rating + 1), "UCI_Elo value strong"}) {
        const auto answer = Run("setoption name " + bad);
        ASSERT_EQ(answer.size(), 1u) << bad;
        EXPECT_TRUE(StartsWith(answer[0], "info string error: ")) << bad;
    }
    // The rating set before the bad values is still in force, so limiting the strength gives the
    // fifth level again.
    EXPECT_EQ(Run("setoption name UCI_LimitStrength value true"), playingAs(levels[4]))
        << "the bad values changed nothing";
}

TEST_F(UciEngineTest, MalformedCommandsChangeNothing) {
    Run("position startpos moves e2e4");
    // Some of these can be read but cannot be played: two black kings, a black king in check with
    // white to move, a pawn on the last rank, a king moving along the rook's line. A good start
    // with a bad move at its end, as in e1e3, must leave no part of itself behind.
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
        "setoption",
        "setoption name",
        "setoption name Hash value 0",
        "setoption name Hash value lots",
        "setoption name Threads value 0",
        "setoption name Threads value 257",
        "setoption name MultiPV value 0",
        "setoption name MultiPV value 6",
        "setoption name OwnBook value maybe",
        "setoption name BookFile value /no/such/book.txt",
        "bench 0",
        "bench 3 4",
        "frobnicate",
    };
    for (const char* command : bad) {
        const auto lines = Run(command);
        // Exactly one line, the error: a bad command is neither passed over in silence nor carried
        // out as well.
        ASSERT_EQ(lines.size(), 1u) << command;
        EXPECT_TRUE(StartsWith(lines[0], "info string error: ")) << command << " -> " << lines[0];
    }
    // A malformed go gets its error, then the answer of a depth 1 search, so that a client
    // waiting for the best move is not left waiting.
    for (const char* go : {"go depth", "go depth 0", "go depth three", "go movetime -5", "go nodes 0", "go mate -1",
                           "go searchmoves", "go searchmoves e2e5", "go searchmoves e2e4 frobnicate", "go sideways"}) {
        const auto lines = GoToItsEnd(go);
        ASSERT_GE(lines.size(), 2u) << go;
        EXPECT_TRUE(StartsWith(lines[0], "info string error: ")) << go << " -> " << lines[0];
        EXPECT_NE(lines[0].find("answered as go depth 1"), std::string::npos) << lines[0];
        // The search that follows the error must not go by the bad value, so its last info line is
        // of depth 1.
        EXPECT_TRUE(StartsWith(lines[lines.size() - 2], "info depth 1 ")) << lines[lines.size() - 2];
        EXPECT_FALSE(BestMoveIn(lines, FenUtility::startFen, {"e2e4"}).IsInvalid()) << go;
    }
    // Still the position after 1. e4, so black moves.
    const auto lines = Run("go depth 2");
    EXPECT_FALSE(BestMoveIn(lines, FenUtility::startFen, {"e2e4"}).IsInvalid()) << lines.back();
}

TEST_F(UciEngineTest, OwnBookPlaysTheBookMove) {
    const auto bookPath = std::filesystem::temp_directory_path() / "quillmate-uci-book.txt";
    Board start;
    start.LoadStartPosition();
    const Move d4 = testing_support::FindMove(start, "d2d4");
    // The stream is a temporary and closes at the end of this statement, so the whole file is
    // written before the engine reads it. A line holds the position's key, the move's number and a
    // count in brackets.
    std::ofstream(bookPath) << start.ZobristKey << ": " << d4.Value() << " (9)\n";

    // Silence means that the setting was taken; a book that cannot be read gives an error line.
    EXPECT_TRUE(Run("setoption name BookFile value " + bookPath.string()).empty());
    EXPECT_TRUE(Run("setoption name OwnBook value true").empty());
    Run("position startpos");
    auto lines = Run("go movetime 5000");
    // The note about the book, an info line and the move: no search ran, so there are no lines for
    // deeper depths.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "info string book move");
    EXPECT_TRUE(StartsWith(lines[1], "info depth 0 score cp 0 ")) << lines[1];
    EXPECT_NE(lines[1].find(" pv d2d4"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2], "bestmove d2d4");

    // Under infinite the book move waits for stop too.
    engine->Handle("go infinite");
    EXPECT_FALSE(AnsweredWithin(std::chrono::milliseconds(200)));
    lines = Run("stop");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "bestmove d2d4");

    Run("position startpos moves d2d4");
    // The book holds just the start position, so after d2d4 the engine has to search and answer
    // for black.
    EXPECT_NE(Run("go depth 1").back(), "bestmove d2d4");
    std::filesystem::remove(bookPath);
}

// The shipped book opens with its main moves only; without the check file every book move,
// however rare, is played.
TEST_F(UciEngineTest, OwnBookPlaysOnlyTheCheckedMoves) {
    EXPECT_TRUE(Run("setoption name OwnBook value true").empty());
    const std::set<std::string> mainMoves = {"bestmove d2d4", "bestmove e2e4", "bestmove c2c4", "bestmove g1f3"};
    // The book offers several moves here and the choice can differ from one go to the next, so a
    // single try would prove little.
    for (int i = 0; i < 30; i++) {
        Run("position startpos");
        const auto lines = Run("go movetime 5000");
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(mainMoves.contains(lines.back())) << lines.back();
    }

    const auto bookPath = std::filesystem::temp_directory_path() / "quillmate-uci-rare-book.txt";
    Board start;
    start.LoadStartPosition();
    // A book whose one move was seen twice, so the engine either plays b2b4 or leaves the book.
    std::ofstream(bookPath) << start.ZobristKey << ": " << testing_support::FindMove(start, "b2b4").Value() << " (2)\n";
    EXPECT_TRUE(Run("setoption name BookFile value " + bookPath.string()).empty());
    Run("position startpos");
    EXPECT_NE(Run("go depth 1").back(), "bestmove b2b4") << "seen twice, it is not played";
    // Setting no check file turns the check off, and the same book then gives the move it held
    // back before.
    EXPECT_TRUE(Run("setoption name BookCheckFile value").empty());
    Run("position startpos");
    EXPECT_EQ(Run("go movetime 5000").back(), "bestmove b2b4");
    std::filesystem::remove(bookPath);
}

TEST_F(UciEngineTest, NewGameAndHashKeepTheEngineWorking) {
    // Both commands must pass without an error line, and the search after them shows that the
    // engine still works with its new table.
    EXPECT_TRUE(Run("setoption name Hash value 8").empty());
    EXPECT_TRUE(Run("ucinewgame").empty());
    Run("position startpos");
    EXPECT_FALSE(BestMoveIn(Run("go depth 3"), FenUtility::startFen).IsInvalid());
}

TEST_F(UciEngineTest, QuitStopsASearchAndEndsTheSession) {
    Run("position startpos");
    engine->Handle("go infinite");
    // False tells the caller to read no more commands. It has to come back even though the search
    // has had no stop.
    EXPECT_FALSE(engine->Handle("quit"));
    // Destroys the engine within the test, while its output still exists, so a search that did not
    // end would hang here.
    engine.reset();
}
