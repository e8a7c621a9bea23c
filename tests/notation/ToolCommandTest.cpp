// The pgn and bookbuilder commands on collections written the way other programs write
// them: byte-order marks, Windows line endings, Latin-1 names, clock comments, variations,
// glyphs, glued move numbers and blank lines among the tags.
#include "TemporaryFolder.h"
#include "engine/TextAsset.h"
#include "notation/PGNCollectionReader.h"
#include "notation/PGNLoader.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <vector>

using testing_support::TemporaryFolder;

namespace {

// Built from a path set at compile time, so the data files are found in the source tree.
const std::string dataFolder = std::string(QUILLMATE_SOURCE_DIR) + "/tests/notation/data/";
// Together these hold 9 games and 1450 moves. Tests below expect those totals, so a change to a
// data file means changing the counts there too.
const std::vector<std::string> collections = {"lichess-style.pgn", "chessbase-style.pgn", "scid-style.pgn"};

// The exit code, or -1 if the command did not exit by itself, with all it printed.
struct CommandResult {
    int status;
    std::string output;  // standard output and standard error
};

// Runs the command through the shell and waits for it to end. Arguments must already be quoted by
// the caller.
CommandResult Execute(const std::string& command) {
    // popen with "r" gives only standard output, so "2>&1" joins standard error to it. The
    // redirection is added at the end and so applies to the last command of the line; pass a
    // single command.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string output;
    // A line longer than the buffer arrives in pieces, and since fgets keeps the line end, joining
    // the pieces gives back the same text.
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    // Called only after the output has been read to its end; a command still writing could
    // otherwise find its pipe closed.
    const int status = pclose(pipe);
    // A command ended by a signal has no exit code. The -1 then matches none of the codes 0, 1 and
    // 2 that the tests expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Each path gets a space in front and single quotes round it, so the list can be put straight
// after " check" or " write", and spaces in the folder's name do not split a path.
std::string Collections() {
    std::string list;
    for (const std::string& name : collections) list += " '" + dataFolder + name + "'";
    return list;
}

// Reads a collection with the library itself rather than the command, to have moves to compare
// with. Only the bare move text goes to the loader, with no board made from the tags, so use it
// for games that begin at the start position.
std::vector<std::vector<Move>> GamesOf(const std::string& path) {
    const TextAsset collection = TextAsset::Load(path);
    PGNCollectionReader reader(collection.text);
    std::vector<std::vector<Move>> games;
    PGNGame game;
    while (reader.Next(game)) games.push_back(PGNLoader::MovesFromPGN(game.BareMoveText()));
    return games;
}

// The exact output matters as much as the exit code: a game that stopped early or may have lost
// moves would add a line after the totals.
TEST(PgnCommand, ChecksForeignCollectionsToTheLastMoveOfEveryGame) {
    const CommandResult run = Execute(std::string(PGN_COMMAND) + " check" + Collections());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "games read: 9, moves read: 1450\n");
}

// Every game not read to its end is listed, with why, by check and by write alike; write
// still writes what it read of them, and both exit with 1.
TEST(PgnCommand, ListsTheGamesNotReadToTheirEndAndFails) {
    TemporaryFolder folder;
    // Game a is good and each of the next five has its own fault. The kept moves are 2, 2, 1, 4,
    // 0, 1 and 1 for games a to g, which makes the 11 expected below.
    folder.Write("bad.pgn",
                 "[Event \"a\"]\n1. e4 e5 *\n"
                 "[Event \"b\"]\n1. e4 e5 2. Ke3 *\n"
                 "[Event \"c\"]\n1. d4 0-0 *\n"
                 "[Event \"d\"]\n1. Nf3 d5 2. d3 e5 3. Nd2 *\n"
                 "[Event \"e\"]\n[SetUp \"1\"]\n[FEN \"8/8/8 w - - 0 1\"]\n1. e4 *\n"
                 "[Event \"f\"]\n1. d4 (1. c4\n[Event \"g\"]\n1. c4 *\n");
    const std::string file = folder.File("bad.pgn");
    const std::string expected =
        "games read: 7, moves read: 11\n" + file + ": game 2 stopped at \"Ke3\", move index 2 (no legal move)\n" +
        file + ": game 3 stopped at \"0-0\", move index 1 (not a move in standard algebraic notation)\n" + file +
        ": game 4 stopped at \"Nd2\", move index 4 (ambiguous: 2 legal moves fit it)\n" + file +
        ": game 5 not read: tag FEN: FEN field 1 (piece placement): has 3 ranks, not 8\n" + file +
        ": game 6 may have lost moves: variation opened on line 14 is not closed before the "
        "next game's tags on line 15\n";
    const CommandResult check = Execute(std::string(PGN_COMMAND) + " check '" + file + "'");
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.output, expected);
    const CommandResult write =
        Execute(std::string(PGN_COMMAND) + " write '" + file + "' --out '" + folder.File("out.pgn") + "'");
    EXPECT_EQ(write.status, 1);
    // Write must report exactly what check does, down to the order of the lines.
    EXPECT_EQ(write.output, expected);
    // Game 5 had no usable position and is not written, so six games remain of seven. It gave no
    // moves, so the total stays 11. The new file has no line of complaint, since each game in it
    // ends at the last move that was read.
    EXPECT_EQ(Execute(std::string(PGN_COMMAND) + " check '" + folder.File("out.pgn") + "'").output,
              "games read: 6, moves read: 11\n");
}

// A game set up from its own position is read from there and written back with SetUp and FEN;
// read from the start position its moves would not be legal.
TEST(PgnCommand, ReadsAndWritesGamesFromTheirFenPosition) {
    TemporaryFolder folder;
    // The game has neither a Result tag nor the usual names, so the test also shows what the
    // writer fills in.
    folder.Write("setup.pgn",
                 "[Event \"study\"]\n[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/R3K2R b KQ - 3 30\"]\n\n"
                 "30... Kd7 31. O-O-O+ Kc6 32. e4 1-0\n");
    const CommandResult check = Execute(std::string(PGN_COMMAND) + " check '" + folder.File("setup.pgn") + "'");
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_EQ(check.output, "games read: 1, moves read: 4\n");
    const CommandResult write = Execute(std::string(PGN_COMMAND) + " write '" + folder.File("setup.pgn") + "' --out '" +
                                        folder.File("out.pgn") + "'");
    EXPECT_EQ(write.status, 0) << write.output;
    // The seven standard tags are written even when the input lacks them, with "?" or question
    // marks in the date's form. The result comes from the 1-0 that ends the moves. Numbering goes
    // on from the FEN, so Black's first move is "30..." and not "1.".
    EXPECT_EQ(folder.Read("out.pgn"),
              "[Event \"study\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"?\"]\n[White \"?\"]\n[Black \"?\"]\n"
              "[Result \"1-0\"]\n[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/R3K2R b KQ - 3 30\"]\n\n"
              "30... Kd7 31. O-O-O+ Kc6 32. e4 1-0\n\n");
}

// The book builder counts a set-up game's moves from its own position too.
TEST(BookbuilderCommand, CountsSetUpGamesFromTheirPosition) {
    TemporaryFolder folder;
    // The second game says that it is set up but gives no position. It must be left out with a
    // message, and the command still exits with 0.
    folder.Write("setup.pgn",
                 "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/R3K2R b KQ - 0 30\"]\n30... Kd7 31. O-O-O+ *\n"
                 "[SetUp \"1\"]\n1. e4 *\n");
    const CommandResult games = Execute(std::string(BOOKBUILDER_COMMAND) + " games '" + folder.File("setup.pgn") +
                                        "' --out '" + folder.File("games.txt") + "'");
    // ASSERT rather than EXPECT, since the steps after it read the file this command writes.
    ASSERT_EQ(games.status, 0) << games.output;
    EXPECT_NE(games.output.find(folder.File("setup.pgn") + ": game 2 left out: tag SetUp \"1\" without a FEN tag"),
              std::string::npos)
        << games.output;
    // Each game becomes one line without move numbers. The FEN is kept in front of the moves,
    // because the book command reads this file next and needs the position to count from.
    EXPECT_EQ(folder.Read("games.txt"), "[FEN \"4k3/8/8/8/8/8/4P3/R3K2R b KQ - 0 30\"] Kd7 O-O-O+ *\n");
    // With a single game each position is met only once, so the least count has to be 1 for
    // anything to be written. The two moves are played from two different positions, which gives 2
    // and 2 in the summary.
    const CommandResult book = Execute(std::string(BOOKBUILDER_COMMAND) + " book '" + folder.File("games.txt") +
                                       "' --out '" + folder.File("book.txt") + "' --min-count 1");
    ASSERT_EQ(book.status, 0) << book.output;
    EXPECT_NE(book.output.find("games read: 1, moves counted: 2, positions written: 2"), std::string::npos)
        << book.output;
}

// Writes the three collections into one file and reads both sides with GamesOf, so the moves are
// compared as moves and not by their spelling.
TEST(PgnCommand, WrittenGamesReadBackToTheSameMovesAndTags) {
    TemporaryFolder folder;
    const CommandResult write =
        Execute(std::string(PGN_COMMAND) + " write" + Collections() + " --out '" + folder.File("out.pgn") + "'");
    ASSERT_EQ(write.status, 0) << write.output;
    std::vector<std::vector<Move>> original;
    for (const std::string& name : collections) {
        // The list returned by GamesOf lives until the loop ends, so its games can be moved out
        // instead of copied.
        for (auto& game : GamesOf(dataFolder + name)) original.push_back(std::move(game));
    }
    EXPECT_EQ(GamesOf(folder.File("out.pgn")), original);

    // The rest looks at the text itself, for things that a comparison of moves does not show.
    const std::string text = folder.Read("out.pgn");
    // The \x escapes are the two UTF-8 bytes of each accented letter. An escape takes in every hex
    // digit that follows it, so a name with a letter from a to f right after one would need the
    // literal split there.
    EXPECT_NE(text.find("[White \"M\xC3\xBCller, J\xC3\xB6rg\"]\n"), std::string::npos);  // Latin-1 now UTF-8
    // Searches the whole text, so ECO may not appear in a tag or anywhere else.
    EXPECT_EQ(text.find("ECO"), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(Execute(std::string(PGN_COMMAND) + " check '" + folder.File("out.pgn") + "'").output,
              "games read: 9, moves read: 1450\n");
}

// The cases are no command, no file, an unknown command, write without --out, and a file that does
// not exist. Exit code 2 is kept apart from 1, which means that the files were read but some games
// were not read to their end.
TEST(PgnCommand, BadCommandLinesAndMissingFilesExitWithTwo) {
    for (const std::string arguments :
         {"", " check", " frobnicate x.pgn", " write x.pgn", " check /no/such/file.pgn"}) {
        const CommandResult run = Execute(std::string(PGN_COMMAND) + arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        // rfind with position 0 can match only at the very beginning, so this checks that the
        // output starts with "error: ".
        EXPECT_EQ(run.output.rfind("error: ", 0), 0u) << run.output;
    }
}

// A folder where a file is expected is not an empty file, and an output that is an input
// (however spelt) would be replaced by what was read from it: both exit with 2, and nothing
// is written.
TEST(PgnCommand, AFolderForAFileOrAnOutputThatIsAnInputExitWithTwoAndWriteNothing) {
    TemporaryFolder folder;
    // The illegal Ke3 matters: writing what was read back over this file would lose it, and the
    // comparison at the end would show that.
    folder.Write("in.pgn", "[Event \"a\"]\n1. e4 e5 2. Ke3 *\n");
    folder.Write("games.txt", "e4 e5 *\n");
    // The output for the cases that read from a folder. Its old content must still be there
    // afterwards.
    folder.Write("kept.txt", "kept\n");
    std::filesystem::create_directory(folder.File("folder"));
    const auto quoted = [](const std::string& path) { return std::string("'").append(path).append("'"); };
    const std::string in = quoted(folder.File("in.pgn"));
    // The same file as in.pgn under a different spelling, so comparing the two paths as text would
    // miss it. The folder made above must exist for the ".." to resolve.
    const std::string inAgain = quoted(folder.File("folder/../in.pgn"));
    const std::string games = quoted(folder.File("games.txt"));
    const std::string dir = quoted(folder.File("folder"));
    const std::string kept = " --out " + quoted(folder.File("kept.txt"));
    const std::string pgn = PGN_COMMAND, bookbuilder = BOOKBUILDER_COMMAND;
    // In the second "write" case the output is the second of two inputs, so a check against the
    // first input alone would not pass.
    const struct {
        std::string command;
        const char* mentions;
    } cases[] = {
        {pgn + " check " + dir, "cannot read"},
        {pgn + " write " + dir + kept, "cannot read"},
        {bookbuilder + " games " + dir + kept, "cannot read"},
        {bookbuilder + " book " + dir + kept, "cannot read"},
        {pgn + " write " + in + " --out " + in, "is the input"},
        {pgn + " write " + games + " " + in + " --out " + inAgain, "is the input"},
        {bookbuilder + " games " + in + " --out " + in, "is the input"},
        {bookbuilder + " book " + games + " --out " + games, "is the input"},
    };
    for (const auto& c : cases) {
        const CommandResult run = Execute(c.command);
        EXPECT_EQ(run.status, 2) << c.command << "\n" << run.output;
        EXPECT_EQ(run.output.rfind("error: ", 0), 0u) << run.output;
        EXPECT_NE(run.output.find(c.mentions), std::string::npos) << run.output;
    }
    // Read after all the cases have run, so one damaged file shows up here whichever command did
    // it.
    EXPECT_EQ(folder.Read("in.pgn"), "[Event \"a\"]\n1. e4 e5 2. Ke3 *\n");
    EXPECT_EQ(folder.Read("games.txt"), "e4 e5 *\n");
    EXPECT_EQ(folder.Read("kept.txt"), "kept\n");
}

TEST(BookbuilderCommand, BuildsGamesAndBookWithSummaries) {
    TemporaryFolder folder;
    const CommandResult games = Execute(std::string(BOOKBUILDER_COMMAND) + " games" + Collections() + " --out '" +
                                        folder.File("games.txt") + "'");
    ASSERT_EQ(games.status, 0) << games.output;
    // Only the beginning is compared; what follows the last comma is left open.
    EXPECT_EQ(games.output.rfind("games read: 9, games written: 9, games left out: 0, moves written: 1450, ", 0), 0u)
        << games.output;
    // At most 8 plies of each game are counted, and 9 games of 8 make the 72 moves expected below.
    // The number of positions is not fixed by the test.
    const CommandResult book = Execute(std::string(BOOKBUILDER_COMMAND) + " book '" + folder.File("games.txt") +
                                       "' --out '" + folder.File("book.txt") + "' --max-ply 8 --min-count 2");
    ASSERT_EQ(book.status, 0) << book.output;
    EXPECT_NE(book.output.find("games read: 9, moves counted: 72, positions written: "), std::string::npos)
        << book.output;
    EXPECT_NE(book.output.find("Created book: "), std::string::npos);
    EXPECT_FALSE(folder.Read("book.txt").empty());
}

// Beside a missing command, output or input file, the cases cover a second input for book, a
// negative least count, and --max-ply given to games, though book accepts it.
TEST(BookbuilderCommand, BadCommandLinesExitWithTwo) {
    for (const std::string arguments :
         {"", " games x.pgn", " book a.txt b.txt --out c.txt", " book a.txt --out c.txt --min-count -1",
          " games x.pgn --out y.txt --max-ply 3", " games /no/such.pgn --out y.txt"}) {
        const CommandResult run = Execute(std::string(BOOKBUILDER_COMMAND) + arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.output.rfind("error: ", 0), 0u) << run.output;
    }
}

}  // namespace
