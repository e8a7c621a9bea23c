// A game with side lines: moves tried again find their line, and the movetext writes the side
// lines as PGN variations with the move numbers a reader needs.
#include "ChessHelpers.h"
#include "core/FenUtility.h"
#include "notation/MoveTree.h"
#include "notation/PGNCollectionReader.h"
#include "notation/PGNGameMoves.h"
#include "notation/PGNGameWriter.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Plays each line of long-algebraic moves from the node reached after the first `from` moves of
// the main line (the first line given).
MoveTree Played(const std::string& fen, const std::vector<std::pair<int, std::vector<std::string>>>& lines) {
    // The first line given has to start at 0, because the walk below can only follow moves that
    // are already in the tree. A later line with `from` 1 leaves the main line after one move, so
    // its first move stands beside the main line's second move.
    MoveTree tree(testing_support::BoardFromFen(fen));
    for (const auto& [from, moves] : lines) {
        int node = MoveTree::start;
        for (int i = 0; i < from; i++) node = tree.Next(node);
        for (const std::string& squares : moves) {
            // The position is asked for again before each move, since a square pair such as "g1f3"
            // only becomes a move on the board it is played on. Add returns the node to go on
            // from, and for a move already there that is the existing node, which lets a later
            // line run along an earlier one and branch off deeper.
            Board position = tree.PositionAt(node);
            node = tree.Add(node, testing_support::FindMove(position, squares));
        }
    }
    return tree;
}

}  // namespace

TEST(MoveTree, WritesSideLinesAsVariations) {
    const std::string startFen = FenUtility::startFen;
    const struct {
        const char* what;
        std::string fen;
        std::vector<std::pair<int, std::vector<std::string>>> lines;
        // A side line is written right after the move it replaces and before the main line goes
        // on. Black's number is repeated only where a bracket has come between, as in "1. e4 (1.
        // d4) 1... e5". In the row with three side lines the second d4 reuses the first one's
        // node, so Nf6 is nested beside d5 while c4 gets a bracket of its own.
        std::string movetext;
    } cases[] = {
        {"no move", startFen, {}, ""},
        {"the main line alone", startFen, {{0, {"e2e4", "e7e5", "g1f3"}}}, "1. e4 e5 2. Nf3"},
        {"another black move, and white's move numbered again after it",
         startFen,
         {{0, {"e2e4", "e7e5", "g1f3"}}, {1, {"c7c5", "g1f3"}}},
         "1. e4 e5 (1... c5 2. Nf3) 2. Nf3"},
        {"another first move, and black's move numbered after it",
         startFen,
         {{0, {"e2e4", "e7e5"}}, {0, {"d2d4"}}},
         "1. e4 (1. d4) 1... e5"},
        {"two side lines at one move, one with a side line of its own",
         startFen,
         {{0, {"e2e4", "e7e5"}}, {0, {"d2d4", "d7d5"}}, {0, {"c2c4"}}, {0, {"d2d4", "g8f6"}}},
         "1. e4 (1. d4 d5 (1... Nf6)) (1. c4) 1... e5"},
        {"the same move again is the line already there",
         startFen,
         {{0, {"e2e4", "e7e5"}}, {0, {"e2e4", "e7e5"}}, {1, {"e7e5", "g1f3"}}},
         "1. e4 e5 2. Nf3"},
        {"a position with black to move",
         "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 2 3",
         {{0, {"g8f6", "b1c3"}}, {0, {"f8c5"}}},
         "3... Nf6 (3... Bc5) 4. Nc3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Played(c.fen, c.lines).Movetext(), c.movetext);
    }
}

TEST(MoveTree, KnowsItsLinesAndPositions) {
    // 1. e4 e5 2. Nf3, with 1... c5 2. Nc3 beside it.
    MoveTree tree = Played(FenUtility::startFen, {{0, {"e2e4", "e7e5", "g1f3"}}, {1, {"c7c5", "b1c3"}}});
    const int afterE4 = tree.Next(MoveTree::start);
    // Children keep the order they were added in: e5 is child 0 and continues the main line, c5 is
    // child 1. LineEnd then runs on from c5 to Nc3.
    const int sideEnd = tree.LineEnd(tree.At(afterE4).children[1]);
    EXPECT_FALSE(tree.OnMainLine(sideEnd));
    EXPECT_TRUE(tree.OnMainLine(tree.LineEnd(MoveTree::start)));
    // The path counts from the start, through the shared move: e4, c5, Nc3.
    EXPECT_EQ(tree.MovesTo(sideEnd).size(), 3u);
    EXPECT_EQ(FenUtility::CurrentFen(tree.PositionAt(sideEnd)),
              "rnbqkbnr/pp1ppppp/8/2p5/4P3/2N5/PPPP1PPP/R1BQKBNR b KQkq - 1 2");
    // -1 stands for no node in both directions, after the last move of a line and before the
    // start.
    EXPECT_EQ(tree.Next(sideEnd), -1);
    EXPECT_EQ(tree.At(MoveTree::start).parent, -1);
}

TEST(MoveTree, ItsGameReadsBackAsItsMainLineWithTheStartPosition) {
    // From a position of its own, with a side line inside a side line.
    MoveTree tree = Played("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3",
                           {{0, {"f1b5", "a7a6", "b5a4"}}, {0, {"f1c4", "f8c5"}}, {0, {"f1c4", "g8f6", "f3g5"}}});
    const std::string text = PGNGameWriter::Write({{"Event", "Analysis"}}, tree, "*");
    EXPECT_NE(text.find("[FEN \"r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3\"]"),
              std::string::npos)
        << text;
    // The third line replays Bc4 and branches at Black's reply, hence the bracket inside a
    // bracket. The number 3 comes from the FEN's move counter, not from the count of moves in the
    // tree.
    EXPECT_NE(text.find("3. Bb5 (3. Bc4 Bc5 (3... Nf6 4. Ng5)) 3... a6 4. Ba4 *"), std::string::npos) << text;
    PGNCollectionReader reader(text);
    PGNGame game;
    ASSERT_TRUE(reader.Next(game));
    const PGNGameMoves read = PGNGameMoves::Read(game);
    // Reading drops the variations, so only Bb5, a6 and Ba4 come back. They can only be matched if
    // the start position is taken from the FEN tag, as Bb5 is not playable from the standard
    // start.
    EXPECT_EQ(read.moves, tree.MovesTo(tree.LineEnd(MoveTree::start)));
}
