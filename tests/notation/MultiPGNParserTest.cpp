// Collections to a games file through the file writer: replace, append, figures, errors.
#include "TemporaryFolder.h"
#include "notation/FileWriter.h"
#include "notation/MultiPGNParser.h"

#include <gtest/gtest.h>
#include <stdexcept>

using testing_support::TemporaryFolder;

namespace {

TEST(MultiPGNParser, WritesOneLinePerGameWithMovesFromEveryInput) {
    TemporaryFolder folder;
    MultiPGNParser parser;
    // The second game of a.pgn has a tag and a result but no moves, so it is counted as read and
    // gets no line. In b.pgn the comment and the variation are dropped along with the move
    // numbers.
    parser.inputFiles = {TextAsset{"a.pgn", "[Event \"a\"]\n\n1. e4 e5 1-0\n\n[Event \"none\"]\n\n*\n"},
                         TextAsset{"b.pgn", "[Event \"b\"]\n1. d4 {comment} d5 (1... Nf6) 2. c4 *\n"}};
    parser.outputFile = TextAsset{folder.File("games.txt"), ""};
    parser.ParseAll();
    EXPECT_EQ(folder.Read("games.txt"), "e4 e5 1-0\nd4 d5 c4 *\n");
    // The asset's own text is brought up to date together with the file on disk.
    EXPECT_EQ(parser.outputFile.text, "e4 e5 1-0\nd4 d5 c4 *\n");
    EXPECT_EQ(parser.gamesRead, 3);
    EXPECT_EQ(parser.gamesWritten, 2);
    // Moves are counted without the result tokens: e4 and e5 from the first file, d4, d5 and c4
    // from the second.
    EXPECT_EQ(parser.movesWritten, 5);
}

// A set-up game keeps its position in front of its line; a game whose position cannot be
// read is left out, and that and a comment left open are reported with the file and game.
TEST(MultiPGNParser, SetUpGamesAndReportedProblems) {
    TemporaryFolder folder;
    MultiPGNParser parser;
    // Four games, one for each way a start can turn out: a set-up position, a FEN with a single
    // rank, the standard position spelled out as a FEN, and a game whose comment is never closed.
    parser.inputFiles = {TextAsset{"a.pgn",
                                   "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 9\"]\n9... Kd7 *\n"
                                   "[FEN \"4k3 w - - 0 1\"]\n1. e4 *\n"
                                   "[FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\"]\n1. d4 *\n"
                                   "[Event \"open\"]\n1. c4 {never closed\n"}};
    parser.outputFile = TextAsset{folder.File("games.txt"), ""};
    parser.ParseAll();
    // The third game has a FEN tag too, but it names the standard start, so its line carries no
    // position. The fourth keeps the move before the open comment and is still written, although
    // it is also reported.
    EXPECT_EQ(folder.Read("games.txt"), "[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 9\"] Kd7 *\nd4 *\nc4\n");
    EXPECT_EQ(parser.gamesRead, 4);
    EXPECT_EQ(parser.gamesWritten, 3);
    ASSERT_EQ(parser.problems.size(), 2u);
    // Searching with rfind from position 0 tests for a prefix, so the rest of the FEN reader's
    // message is free to change.
    EXPECT_EQ(parser.problems[0].rfind("a.pgn: game 2 left out: tag FEN: FEN field 1", 0), 0u) << parser.problems[0];
    EXPECT_EQ(parser.problems[1],
              "a.pgn: game 4 may have lost moves: comment opened on line 9 is not closed by the end of the text");
}

// Only games that read from their start to their last move are written: a tag broken over
// two lines (whose game would otherwise start from the standard position) and moves that stop
// leave the game out, and the left-out games are counted.
TEST(MultiPGNParser, GamesThatDoNotReadToTheirEndAreLeftOutAndCounted) {
    TemporaryFolder folder;
    MultiPGNParser parser;
    parser.inputFiles = {TextAsset{"a.pgn",
                                   "[FEN \"4k3/8/8/8/8/8/8/R3K3\n"
                                   "w Q - 0 1\"] 1. O-O-O+ Kf7 *\n"
                                   "[Event \"stops\"]\n1. e4 e5 2. Ke3 *\n"
                                   "[Event \"fine\"]\n1. d4 d5 *\n"}};
    parser.outputFile = TextAsset{folder.File("games.txt"), ""};
    parser.ParseAll();
    EXPECT_EQ(folder.Read("games.txt"), "d4 d5 *\n");
    EXPECT_EQ(parser.gamesRead, 3);
    EXPECT_EQ(parser.gamesWritten, 1);
    EXPECT_EQ(parser.gamesLeftOut, 2);
    // Only d4 and d5 count. The e4 and e5 that did read in the stopped game are not added, because
    // that game was not written.
    EXPECT_EQ(parser.movesWritten, 2);
    ASSERT_EQ(parser.problems.size(), 2u);
    EXPECT_EQ(parser.problems[0],
              "a.pgn: game 1 left out: the tags on line 1 do not read as [Name \"value\"]: [FEN "
              "\"4k3/8/8/8/8/8/8/R3K3");
    // The move index counts single moves from 0: e4 is 0, e5 is 1, and the failing Ke3 is 2.
    EXPECT_EQ(parser.problems[1], "a.pgn: game 2 left out: stopped at \"Ke3\", move index 2 (no legal move)");
}

TEST(MultiPGNParser, ReplacesOrAppends) {
    TemporaryFolder folder;
    folder.Write("games.txt", "old\n");
    MultiPGNParser parser;
    parser.inputFiles = {TextAsset{"a.pgn", "1. e4 *"}};
    parser.outputFile = TextAsset{folder.File("games.txt"), ""};
    // One parser runs twice on the same input. The first run adds to the old line; the second
    // replaces the old line and the first run's line together, which shows that nothing carries
    // over between runs.
    parser.append = true;
    parser.ParseAll();
    EXPECT_EQ(folder.Read("games.txt"), "old\ne4 *\n");
    parser.append = false;
    parser.ParseAll();
    EXPECT_EQ(folder.Read("games.txt"), "e4 *\n");
}

TEST(MultiPGNParser, ReportsProgressAfterEveryGame) {
    TemporaryFolder folder;
    MultiPGNParser parser;
    const std::string text = "1. e4 1-0\n1. d4 0-1\n";
    parser.inputFiles = {TextAsset{"a.pgn", text}};
    parser.outputFile = TextAsset{folder.File("games.txt"), ""};
    std::vector<int> games;
    std::size_t lastDone = 0;
    // The callback gets the number of games read so far, then how much of the input is done and
    // how much there is. The total is checked on both calls, as it has to be known from the first
    // game on.
    parser.onProgress = [&](int gamesRead, std::size_t done, std::size_t total) {
        games.push_back(gamesRead);
        lastDone = done;
        EXPECT_EQ(total, text.size());
    };
    parser.ParseAll();
    EXPECT_EQ(games, (std::vector<int>{1, 2}));
    // The last report reaches the full 20 characters, including the line break after the final
    // result, so a progress bar would end full.
    EXPECT_EQ(lastDone, text.size());
}

TEST(FileWriter, FailsWithTheFileNameAndKeepsNothingHalfWritten) {
    TemporaryFolder folder;
    TextAsset missingFolder{folder.File("no/such/folder/book.txt"), ""};
    try {
        // A missing folder is an error and is not created on the way; the last check of this test
        // looks for its topmost part, "no". The message has to name the path so that a user can
        // tell which file failed.
        FileWriter::WriteToTextAsset_EditorOnly(missingFolder, "x", false);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("no/such/folder/book.txt"), std::string::npos) << error.what();
    }
    TextAsset none{"", ""};
    // An asset without a path is refused when appending as well.
    EXPECT_THROW(FileWriter::WriteToTextAsset_EditorOnly(none, "x", true), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(folder.File("no")));
}

TEST(FileWriter, ReplaceLeavesNoTemporaryFileBehind) {
    TemporaryFolder folder;
    TextAsset book{folder.File("book.txt"), ""};
    FileWriter::WriteToTextAsset_EditorOnly(book, "first\n", false);
    // The second write is the one that matters, since it meets a file that already exists.
    // Counting the folder's entries afterwards catches a leftover under whatever name it might
    // have.
    FileWriter::WriteToTextAsset_EditorOnly(book, "second\n", false);
    EXPECT_EQ(folder.Read("book.txt"), "second\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), std::filesystem::directory_iterator()),
              1);
}

}  // namespace
