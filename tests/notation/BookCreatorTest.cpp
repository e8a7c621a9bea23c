// Building book text from a games file: counting, the threshold, the ply limit, the text's
// exact form and its round trip through the book reader, and the shipped book itself.
#include "DevLogCapture.h"
#include "TemporaryFolder.h"
#include "core/Board.h"
#include "engine/BookReader.h"
#include "notation/BookCreator.h"
#include "notation/MultiPGNParser.h"
#include "notation/PGNLoader.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>

using testing_support::DevLogCapture;
using testing_support::TemporaryFolder;

namespace {

// A move is one number: the from square, plus the to square times 64, plus a flag times 4096.
// Squares count from a1 as 0, so e2 is 12 and e4 is 28, giving 12 + 1792 + 28672 = 30476. Both
// double pawn steps carry the flag 7; the knight move has none.
constexpr std::uint16_t e2e4 = 12 + 28 * 64 + 7 * 4096;
constexpr std::uint16_t d2d4 = 11 + 27 * 64 + 7 * 4096;
constexpr std::uint16_t g1f3 = 6 + 21 * 64;

// The number the start position is listed under in the book text.
std::uint64_t StartKey() {
    Board board;
    board.LoadStartPosition();
    return board.ZobristKey;
}

std::string Repeated(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; i++) text += line + "\n";
    return text;
}

// Each test sets the limits on creator, then calls Build with its games, one to a line. The
// counters on creator can be read afterwards.
class BookCreatorTest : public testing::Test {
protected:
    TemporaryFolder folder;
    DevLogCapture log;
    BookCreator creator;

    // High enough not to cut the short games here; a test of the ply limit sets its own.
    void SetUp() override { creator.maxPlyToRecord = 100; }

    // The book asset carries only a path. The result is read back from disk, so the tests compare
    // what was really written.
    std::string Build(const std::string& games) {
        creator.gamesFile = TextAsset{"games.txt", games};
        creator.bookFile = TextAsset{folder.File("book.txt"), ""};
        creator.CreateBook();
        return folder.Read("book.txt");
    }
};

TEST_F(BookCreatorTest, WritesMovesPlayedOftenEnoughInTheOrderFirstSeen) {
    creator.minMovePlayCount = 2;
    // From the start e4 and d4 come twice and Nf3 once, so Nf3 is dropped. Each reply comes once
    // in its position, so those positions go too. The moves counted are 2 + 2 + 2 + 2 + 1 = 9; the
    // result marks are not moves.
    const std::string text = Build("e4 e5 *\nd4 d5 *\ne4 c5 1-0\nd4 Nf6\nNf3\n");
    EXPECT_EQ(text,
              std::to_string(StartKey()) + ": " + std::to_string(e2e4) + " (2), " + std::to_string(d2d4) + " (2)\n");
    EXPECT_EQ(creator.gamesRead, 5);
    EXPECT_EQ(creator.movesCounted, 9);
    EXPECT_EQ(creator.positionsWritten, 1);
    EXPECT_EQ(creator.movesWritten, 2);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines().back().rfind("Created book: ", 0), 0u);
    // The time taken differs from run to run, so only the two ends of the line are checked.
    EXPECT_EQ(log.Lines().back().substr(log.Lines().back().size() - 4), " ms.");
}

TEST_F(BookCreatorTest, AMoveBelowTheThresholdIsLeftOutAndItsPositionToo) {
    creator.minMovePlayCount = 10;
    EXPECT_EQ(Build(Repeated("e4 e5", 9)), "");
    const std::string ten = Build(Repeated("e4 e5", 10));
    // Ten games reach the threshold of ten, so both positions get a line: the start with e4 and
    // the one after it with e5.
    EXPECT_EQ(std::count(ten.begin(), ten.end(), '\n'), 2);
}

TEST_F(BookCreatorTest, CountsOnlyTheFirstPlies) {
    creator.minMovePlayCount = 1;
    creator.maxPlyToRecord = 1;
    // Both games stop after e4, so the differing replies leave no trace.
    EXPECT_EQ(Build("e4 e5 Nf3\ne4 c5\n"), std::to_string(StartKey()) + ": " + std::to_string(e2e4) + " (2)\n");
}

TEST_F(BookCreatorTest, ReadsUpToTheFirstEmptyLineAndKeepsMovesBeforeAnIllegalOne) {
    creator.minMovePlayCount = 1;
    // Ke7 is illegal because black's own pawn stands there. It ends that game with Nf3 counted and
    // d4 ignored, and the empty line keeps the last e4 from being read at all.
    Build("Nf3 Ke7 d4\n\ne4\n");
    EXPECT_EQ(creator.gamesRead, 1);
    EXPECT_EQ(creator.movesCounted, 1);
}

TEST_F(BookCreatorTest, RoundTripsThroughTheBookReader) {
    creator.minMovePlayCount = 1;
    // The last game ends in a carriage return and a newline, so its final move must be read in
    // spite of the extra character.
    const std::string games = "e4 e5 Nf3 Nc6 Bb5\ne4 c5 Nf3 d6\nd4 d5 c4\nNf3 d5 g3\ne4 e5 Nf3 Nf6\r\n";
    Build(games);
    const Book book = BookReader::LoadBookFromFile(TextAsset::Load(folder.File("book.txt")));
    EXPECT_EQ(book.bookPositions.size(), static_cast<std::size_t>(creator.positionsWritten));
    const auto& start = book.GetBookPosition(StartKey()).numTimesMovePlayed;
    // The order is that of first sight: e4 from three games, then d4, then Nf3.
    ASSERT_EQ(start.size(), 3u);
    EXPECT_EQ(start[0].move.Value(), e2e4);
    EXPECT_EQ(start[0].numTimesPlayed, 3);
    EXPECT_EQ(start[2].move.Value(), g1f3);
    EXPECT_EQ(start[2].numTimesPlayed, 1);
    // Every move of every game is in the book under the position it was played from.
    std::istringstream lines(games);
    std::string line;
    while (std::getline(lines, line)) {
        Board board;
        board.LoadStartPosition();
        for (const Move move : PGNLoader::MovesFromPGN(line)) {
            // Checked before the move is made, since a move is filed under the position it was
            // played from.
            ASSERT_TRUE(book.HasPosition(board.ZobristKey));
            const auto& entries = book.GetBookPosition(board.ZobristKey).numTimesMovePlayed;
            EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.move == move; }));
            board.MakeMove(move, false);
        }
    }
}

// A games-file line that starts [FEN "..."] is replayed from that position; a position that
// cannot be read stops the build with the file and line, and no book is written.
TEST_F(BookCreatorTest, GamesFromTheirOwnPosition) {
    creator.minMovePlayCount = 1;
    const char* fen = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";
    const std::string text = Build(std::string("[FEN \"") + fen + "\"] e4 Kd7\n");
    Board board;
    board.LoadPosition(fen);
    // This line comes first because the game's own position is the first one seen. The pawn move
    // has the same number as from the usual start; only the key differs.
    EXPECT_EQ(text.rfind(std::to_string(board.ZobristKey) + ": " + std::to_string(e2e4) + " (1)\n", 0), 0u) << text;
    EXPECT_EQ(creator.movesCounted, 2);

    // Known text is put in the book's place, so that a failed build can be seen to leave it alone.
    folder.Write("book.txt", "old\n");
    for (const char* games :
         {"e4\n[FEN \"4k3/8/8 w - - 0 1\"] e4\n", "e4\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1 e4\n"}) {
        try {
            Build(games);
            ADD_FAILURE() << "no error for " << games;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()).rfind("games.txt: line 2: ", 0), 0u) << e.what();
        }
        EXPECT_EQ(folder.Read("book.txt"), "old\n");
    }
}

TEST_F(BookCreatorTest, AppendsWhenAsked) {
    creator.minMovePlayCount = 1;
    folder.Write("book.txt", "1: 2 (3)\n");
    creator.append = true;
    creator.gamesFile = TextAsset{"games.txt", "e4\n"};
    creator.bookFile = TextAsset{folder.File("book.txt"), ""};
    creator.CreateBook();
    // The old line stays as it was and the new ones follow it.
    EXPECT_EQ(folder.Read("book.txt"),
              "1: 2 (3)\n" + std::to_string(StartKey()) + ": " + std::to_string(e2e4) + " (1)\n");
}

// The shipped book must be what scripts/build-book makes from the collections today.
TEST_F(BookCreatorTest, ShippedBookIsTheBuildOfTheCollections) {
    const std::filesystem::path data = std::filesystem::path(QUILLMATE_SOURCE_DIR) / ".." / "shared" / "data";
    if (!std::filesystem::exists(data / "openings.pgn")) {
        GTEST_SKIP() << "no game collections at " << data;
    }
    MultiPGNParser parser;
    // The order of the collections matters, because moves are written in the order first seen.
    parser.inputFiles = {TextAsset::Load((data / "openings.pgn").string()),
                         TextAsset::Load((data / "selfplay.pgn").string())};
    parser.outputFile = TextAsset{folder.File("games.txt"), ""};
    parser.ParseAll();
    // The shipped text is compared character by character, so a change to either limit needs a
    // newly built book.txt.
    creator.maxPlyToRecord = 11;
    creator.minMovePlayCount = 2;
    EXPECT_EQ(Build(parser.outputFile.text),
              TextAsset::Load(std::string(QUILLMATE_SOURCE_DIR) + "/assets/book/book.txt").text);
}

}  // namespace
