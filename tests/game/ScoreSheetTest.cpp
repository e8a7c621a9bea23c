// The score sheet's rows: numbered moves in standard notation, white's and black's side by
// side, from a game that starts with either side to move, and only the latest rows.
#include "game/ScoreSheet.h"

#include "ChessHelpers.h"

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

}  // namespace
