// The score sheet's rows: numbered moves in standard notation, white's and black's side by
// side, from a game that starts with either side to move, and only the latest rows.
#include "ChessHelpers.h"
#include "game/ScoreSheet.h"

#include <gtest/gtest.h>

namespace {

using testing_support::BoardFromFen;
using testing_support::FindMove;

std::vector<Move> Play(Board board, const std::vector<const char*>& moves) {
    std::vector<Move> made;
    for (const char* move : moves) {
        made.push_back(FindMove(board, move));
        board.MakeMove(made.back());
    }
    return made;
}

TEST(ScoreSheet, RowsOfNumberedMoves) {
    struct Case {
        const char* fen;
        std::vector<const char*> moves;
        int maxRows;
        ScoreSheet::Rows expected;
    };
    const char* start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    const Case cases[] = {
        {start, {}, 10, {"", "", ""}},
        {start, {"e2e4", "e7e5", "g1f3"}, 10, {"1.\n2.", "e4\nNf3", "e5\n"}},
        {start, {"f2f3", "e7e5", "g2g4", "d8h4"}, 10, {"1.\n2.", "f3\ng4", "e5\nQh4#"}},
        {start, {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"}, 2, {"2.\n3.", "Nf3\nBb5", "Nc6\n"}},
        {"4k3/8/8/8/8/8/4P3/4K3 b - - 0 12", {"e8d7", "e2e4"}, 10, {"12.\n13.", "...\ne4", "Kd7\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        const Board board = BoardFromFen(c.fen);
        const ScoreSheet::Rows rows = ScoreSheet::Write(board, Play(board, c.moves), c.maxRows);
        EXPECT_EQ(rows.numbers, c.expected.numbers);
        EXPECT_EQ(rows.white, c.expected.white);
        EXPECT_EQ(rows.black, c.expected.black);
    }
}

// With a mark the whole game is at hand: the rows around the move reached, that move picked out.
TEST(ScoreSheet, RowsAroundAMarkedMove) {
    const std::string open = "<color=#FF0000><b>";
    const std::string close = "</b></color>";
    auto marked = [&](const char* san) { return open + san + close; };
    struct Case {
        const char* fen;
        int reached;
        int maxRows;
        ScoreSheet::Rows expected;
    };
    const char* start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    const std::vector<const char*> ruyLopez = {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6", "b5a4", "g8f6"};
    const Case cases[] = {
        {start, 0, 8, {"1.\n2.\n3.\n4.", "e4\nNf3\nBb5\nBa4", "e5\nNc6\na6\nNf6"}},
        {start, 3, 8, {"1.\n2.\n3.\n4.", "e4\n" + marked("Nf3") + "\nBb5\nBa4", "e5\nNc6\na6\nNf6"}},
        // Two rows at a time: the marked move's row first, then the one after it, until the end.
        {start, 1, 2, {"1.\n2.", marked("e4") + "\nNf3", "e5\nNc6"}},
        {start, 6, 2, {"3.\n4.", "Bb5\nBa4", marked("a6") + "\nNf6"}},
        {start, 8, 2, {"3.\n4.", "Bb5\nBa4", "a6\n" + marked("Nf6")}},
        {start, 5, 3, {"2.\n3.\n4.", "Nf3\n" + marked("Bb5") + "\nBa4", "Nc6\na6\nNf6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reached);
        const Board board = BoardFromFen(c.fen);
        const ScoreSheet::Mark mark{c.reached, platform::Color::FromBytes(255, 0, 0)};
        const ScoreSheet::Rows rows = ScoreSheet::Write(board, Play(board, ruyLopez), c.maxRows, &mark);
        EXPECT_EQ(rows.numbers, c.expected.numbers);
        EXPECT_EQ(rows.white, c.expected.white);
        EXPECT_EQ(rows.black, c.expected.black);
    }
    // A game that begins with black to move: its first move is on white's "..." row.
    const Board black = BoardFromFen("4k3/8/8/8/8/8/4P3/4K3 b - - 0 12");
    const ScoreSheet::Mark first{1, platform::Color::FromBytes(255, 0, 0)};
    const ScoreSheet::Rows rows = ScoreSheet::Write(black, Play(black, {"e8d7", "e2e4", "d7d6"}), 1, &first);
    EXPECT_EQ(rows.numbers, "12.");
    EXPECT_EQ(rows.black, marked("Kd7"));
}

}  // namespace
