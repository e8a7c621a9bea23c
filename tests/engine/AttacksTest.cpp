// Attack sets against the move generator's view of the same positions: whether the side to
// move is in check, whether a move gives check (directly or by uncovering a slider), and the
// attackers of a square.
#include "ChessHelpers.h"
#include "core/FenUtility.h"
#include "core/MoveGenerator.h"
#include "engine/Attacks.h"
#include "engine/PieceSets.h"

#include <gtest/gtest.h>
#include <random>

using testing_support::BoardFromFen;

namespace {

const char* const positions[] = {
    FenUtility::startFen,
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "4k3/8/8/8/1b6/8/3P4/R3K2R w KQ - 0 1",
};

}  // namespace

TEST(Attacks, ChecksAgreeWithTheMoveGeneratorAlongRandomGames) {
    std::mt19937 random(9);
    for (const char* fen : positions) {
        Board board = BoardFromFen(fen);
        for (int ply = 0; ply < 60; ply++) {
            MoveGenerator generator;
            const MoveList moves = generator.GenerateMoves(board);
            ASSERT_EQ(Attacks::SideToMoveInCheck(board), generator.InCheck()) << FenUtility::CurrentFen(board);
            if (moves.empty()) break;
            for (const Move move : moves) {
                board.MakeMove(move, true);
                const bool checks = Attacks::SideToMoveInCheck(board);
                board.UnmakeMove(move, true);
                const bool special =
                    move.MoveFlag() == Move::Flag::Castling || move.MoveFlag() == Move::Flag::EnPassantCapture;
                if (special) EXPECT_TRUE(Attacks::GivesCheck(board, move));
                else
                    EXPECT_EQ(Attacks::GivesCheck(board, move), checks)
                        << FenUtility::CurrentFen(board) << " " << move.Name();
            }
            board.MakeMove(moves[static_cast<int>(random() % moves.size())]);
        }
    }
}

TEST(Attacks, TheAttackersOfASquareSeeThroughWhatIsTakenAway) {
    // The d-file: a white rook on d1 behind the queen on d2, black's rook on d8; d5 is empty.
    Board board = BoardFromFen("3rk3/8/8/8/8/8/3Q4/3RK3 w - - 0 1");
    const PieceSets sets = PieceSets::Of(board);
    const std::uint64_t d1 = std::uint64_t{1} << 3, d2 = std::uint64_t{1} << 11, d8 = std::uint64_t{1} << 59;
    EXPECT_EQ(Attacks::AttackersOf(35, sets.occupied, sets), d2 | d8);
    EXPECT_EQ(Attacks::AttackersOf(35, sets.occupied & ~d2, sets), d1 | d8)
        << "with the queen gone, the rook behind it";
}
