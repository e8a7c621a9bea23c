// The review command: a line per move and each player's accuracy, the same as JSON, and
// "error: ..." with status 2 for a file or game that does not read, or an outside engine
// that cannot be started.
#include "RunCommand.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

using testing_support::CommandResult;

// Runs the built review program with the arguments joined on as one string, so a test supplies its
// own spaces between file and options. Status and output come back together for the checks.
CommandResult RunReview(const std::string& arguments) {
    return testing_support::RunCommand(std::string(QUILLMATE_BINARY_DIR) + "/apps/review " + arguments);
}

// Four plies, indexed 0 to 3 in the tests: f3, e5, g4, Qh4#. White's g4 allows mate in one, so the
// blunder and the best reply are known in advance.
const char* foolsMate =
    "[Event \"Test\"]\n[White \"Ann\"]\n[Black \"Bob\"]\n[Result \"0-1\"]\n\n"
    "1. f3 e5 2. g4 Qh4# 0-1\n";

}  // namespace

TEST(ReviewCommand, WritesALinePerMoveThenEachPlayersAccuracy) {
    testing_support::TemporaryFolder folder;
    folder.Write("game.pgn", foolsMate);
    const CommandResult r = RunReview(folder.File("game.pgn") + " --nodes 20000 --threads 2");
    ASSERT_EQ(r.status, 0) << r.out;
    std::istringstream lines(r.out);
    std::vector<std::string> line;
    for (std::string text; std::getline(lines, text);) line.push_back(text);
    // Four move lines plus one line per player. This must be an ASSERT, because the checks below
    // index up to line[5].
    ASSERT_EQ(line.size(), 6u) << r.out;
    // rfind with position 0 can match only at the start, so this is a "starts with" test.
    EXPECT_EQ(line[0].rfind("1.      f3 ", 0), 0u) << line[0];
    EXPECT_EQ(line[1].rfind("1...    e5 ", 0), 0u) << line[1];
    // Mate scores are from White's side: -1 stands here after White's g4 and again on the next
    // line, where Black is to move and mates.
    EXPECT_NE(line[2].find("#-1  blunder (best "), std::string::npos) << line[2];
    EXPECT_NE(line[3].find("#-1     0-1  best"), std::string::npos) << line[3];
    EXPECT_EQ(line[4].rfind("White Ann: accuracy ", 0), 0u) << line[4];
    EXPECT_NE(line[4].find("1 blunders"), std::string::npos) << line[4];
    EXPECT_EQ(line[5].rfind("Black Bob: accuracy 100.0 over 2 moves", 0), 0u) << line[5];
}

TEST(ReviewCommand, WritesTheWholeReviewAsJson) {
    testing_support::TemporaryFolder folder;
    folder.Write("game.pgn", foolsMate);
    const CommandResult r = RunReview(folder.File("game.pgn") + " --nodes 20000 --json");
    ASSERT_EQ(r.status, 0) << r.out;
    const nlohmann::json review = nlohmann::json::parse(r.out);
    ASSERT_EQ(review["moves"].size(), 4u);
    // Index 2 is the third ply. This is a reference into review, which must outlive it.
    const nlohmann::json& g4 = review["moves"][2];
    EXPECT_EQ(g4["san"], "g4");
    EXPECT_EQ(g4["uci"], "g2g4");
    EXPECT_EQ(g4["side"], "white");
    EXPECT_EQ(g4["mark"], "blunder");
    EXPECT_EQ(g4["after"]["mate"], -1);
    EXPECT_EQ(g4["moverChanceAfter"], 0.0);
    EXPECT_EQ(review["moves"][3]["bestLine"][0], "Qh4#");
    EXPECT_EQ(review["white"]["name"], "Ann");
    EXPECT_EQ(review["white"]["blunder"], 1);
    EXPECT_NEAR(review["black"]["accuracy"].get<double>(), 100.0, 0.01) << "a book move and the engine's own";
    EXPECT_EQ(review["nodesPerPosition"], 20000);
}

TEST(ReviewCommand, AFileOrGameThatDoesNotReadIsAnError) {
    testing_support::TemporaryFolder folder;
    // After 1. e4 e5 the king on e1 cannot reach e3. Counting plies from 0, Ke3 is index 2, the
    // number expected below.
    folder.Write("illegal.pgn", "[Event \"Test\"]\n\n1. e4 e5 2. Ke3 *\n");
    folder.Write("empty.pgn", "");
    folder.Write("no-moves.pgn", "[Event \"Test\"]\n\n*\n");
    // The board field has three ranks where a FEN needs eight.
    folder.Write("bad-fen.pgn", "[SetUp \"1\"]\n[FEN \"8/8/8 w - - 0 1\"]\n\n1. e4 *\n");
    folder.Write("game.pgn", foolsMate);
    // The text in says may occur anywhere in the output. The --nodes and --depth rows name the
    // illegal game yet expect the option's error, so options must be checked before the game is
    // read.
    const struct {
        std::string arguments, says;
    } cases[] = {
        {folder.File("missing.pgn"), "error: cannot read "},
        {folder.File("illegal.pgn"),
         "error: " + folder.File("illegal.pgn") + ": the game stops at \"Ke3\", move index 2"},
        {folder.File("empty.pgn"), "holds no game"},
        {folder.File("no-moves.pgn"), "its first game has no moves"},
        {folder.File("bad-fen.pgn"), "FEN"},
        {"", "error: no PGN file given"},
        {folder.File("illegal.pgn") + " --nodes 0", "error: --nodes needs a whole number of 1 or more"},
        {folder.File("illegal.pgn") + " --depth 3", "error: unexpected '--depth'"},
        {folder.File("game.pgn") + " --engine /no/such/engine", "error: cannot start /no/such/engine"},
    };
    for (const auto& c : cases) {
        const CommandResult r = RunReview(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.arguments << "\n" << r.out;
    }
}
