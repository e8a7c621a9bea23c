// Standard algebraic notation of single moves and the movetext of whole games.
#include "ChessHelpers.h"
#include "core/FenUtility.h"
#include "notation/PGNCreator.h"

#include <gtest/gtest.h>

using testing_support::BoardFromFen;
using testing_support::FindMove;

TEST(PGNCreator, NotationOfSingleMoves) {
    struct Case {
        const char* fen;
        const char* move;
        const char* san;
    };
    const Case cases[] = {
        {FenUtility::startFen, "e2e4", "e4"},
        {FenUtility::startFen, "g1f3", "Nf3"},
        // Rival pieces: the file when it tells them apart, else the rank, else both.
        {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "b1d2", "Nbd2"},
        {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a1a3", "R1a3"},
        {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a5a3", "R5a3"},
        {"2k5/8/8/Q7/8/8/8/Q3Q2K w - - 0 1", "a1e5", "Qa1e5"},
        {"2k5/8/8/Q7/8/8/8/Q3Q2K w - - 0 1", "a5e5", "Q5e5"},
        {"2k5/8/8/Q7/8/8/8/Q3Q2K w - - 0 1", "e1e5", "Qee5"},
        // A pinned rival cannot reach the square, so it needs no telling apart.
        {"k3r3/8/8/8/8/8/4N3/1N2K3 w - - 0 1", "b1c3", "Nc3"},
        {"4k3/8/8/8/8/1Q6/8/4K3 w - - 0 1", "e1d2", "Kd2"},
        // Captures, en passant, promotions.
        {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", "exd5"},
        {"4k3/8/8/4p3/8/5N2/8/4K3 w - - 0 1", "f3e5", "Nxe5"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "exd6"},
        {"3rk3/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7d8q", "exd8=Q+"},
        {"8/4P3/8/8/8/8/k7/4K3 w - - 0 1", "e7e8n", "e8=N"},
        {"8/4P3/8/8/8/8/k7/4K3 w - - 0 1", "e7e8r", "e8=R"},
        {"8/4P3/8/8/8/8/k7/4K3 w - - 0 1", "e7e8b", "e8=B"},
        // Castling is marked like any move: check "+", mate "#"; stalemate gets no mark.
        {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "O-O"},
        {"5k2/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "O-O+"},
        {"3k4/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1c1", "O-O-O+"},
        {"r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8c8", "O-O-O"},
        {"r3k3/8/8/8/8/8/8/3K4 b q - 0 1", "e8c8", "O-O-O+"},
        {"4k2r/8/8/8/8/8/4P1P1/4RKR1 b k - 0 1", "e8g8", "O-O#"},
        {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "a1a8", "Ra8#"},
        {"k7/8/8/2Q5/8/8/8/7K w - - 0 1", "c5b6", "Qb6"},
        {"k7/8/8/2Q5/8/8/8/7K w - - 0 1", "c5c6", "Qc6+"},
    };
    for (const auto& c : cases) {
        Board board = BoardFromFen(c.fen);
        EXPECT_EQ(PGNCreator::NotationFromMove(board, FindMove(board, c.move)), c.san) << c.fen << " " << c.move;
        EXPECT_EQ(FenUtility::CurrentFen(board), c.fen) << "the board is left as it was";
    }
}

// Boards that moves reach beyond what a FEN writes back the same way: the counters past the
// reader's limits. The notation comes from the board, not from its FEN.
TEST(PGNCreator, NotationOfBoardsPastTheReadersLimits) {
    Board board = BoardFromFen("4k3/1P6/8/8/8/8/8/4K2R w K - 262143 16777216");
    for (const char* move : {"h1h2", "e8d8", "h2h1", "d8e8"}) board.MakeMove(FindMove(board, move));
    ASSERT_EQ(board.plyCount / 2 + 1, 16777218);
    EXPECT_EQ(PGNCreator::NotationFromMove(board, FindMove(board, "b7b8q")), "b8=Q+");
    EXPECT_EQ(PGNCreator::NotationFromMove(board, FindMove(board, "h1h8")), "Rh8+");
}

TEST(PGNCreator, GamesAreNumberedWithASpaceAfterEveryToken) {
    const auto pgnOf = [](std::initializer_list<const char*> squares) {
        Board board;
        board.LoadStartPosition();
        std::vector<Move> moves;
        for (const char* s : squares) {
            moves.push_back(FindMove(board, s));
            board.MakeMove(moves.back());
        }
        return PGNCreator::CreatePGN(moves);
    };
    EXPECT_EQ(pgnOf({"e2e4", "e7e5", "g1f3", "b8c6"}), "1. e4 e5 2. Nf3 Nc6 ");
    EXPECT_EQ(pgnOf({"f2f3", "e7e5", "g2g4", "d8h4"}), "1. f3 e5 2. g4 Qh4# ");
    EXPECT_EQ(pgnOf({"e2e4"}), "1. e4 ");
    EXPECT_EQ(PGNCreator::CreatePGN({}), "");
}

TEST(PGNCreator, GamesFromAPositionAreNumberedFromIt) {
    const auto pgnFrom = [](const char* fen, std::initializer_list<const char*> squares) {
        const Board start = BoardFromFen(fen);
        Board board = start;
        std::vector<Move> moves;
        for (const char* s : squares) {
            moves.push_back(FindMove(board, s));
            board.MakeMove(moves.back());
        }
        return PGNCreator::CreatePGN(start, moves);
    };
    EXPECT_EQ(pgnFrom("4k3/8/8/8/8/8/4P3/4K3 b - - 0 30", {"e8d7", "e2e4", "d7c6"}), "30... Kd7 31. e4 Kc6 ");
    EXPECT_EQ(pgnFrom("4k3/8/8/8/8/8/4P3/4K3 w - - 0 12", {"e2e4", "e8d7"}), "12. e4 Kd7 ");
    EXPECT_EQ(pgnFrom("4k3/8/8/8/8/8/4P3/4K3 b - - 0 30", {}), "");
}
