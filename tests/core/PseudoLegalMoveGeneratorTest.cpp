// The pseudo-legal generator: moves regardless of check, and the attack test that rejects
// the illegal ones after they are made.
#include "DevLogCapture.h"
#include "core/Board.h"
#include "core/DevLog.h"
#include "core/FenUtility.h"
#include "core/MoveGenerator.h"
#include "core/PseudoLegalMoveGenerator.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Perft through the pseudo-legal generator, dropping the moves Illegal() rejects.
std::uint64_t FilteredPerft(Board& board, PseudoLegalMoveGenerator& generator, int depth) {
    std::uint64_t nodes = 0;
    for (const Move move : generator.GenerateMoves(board)) {
        board.MakeMove(move, true);
        if (!generator.Illegal()) nodes += depth == 1 ? 1 : FilteredPerft(board, generator, depth - 1);
        board.UnmakeMove(move, true);
        // The nested call pointed the generator at the same board; nothing else changes.
    }
    return nodes;
}

std::uint64_t LegalPerft(Board& board, int depth) {
    MoveGenerator generator;
    const MoveList moves = generator.GenerateMoves(board);
    if (depth == 1) return static_cast<std::uint64_t>(moves.size());
    std::uint64_t nodes = 0;
    for (const Move move : moves) {
        board.MakeMove(move, true);
        nodes += LegalPerft(board, depth - 1);
        board.UnmakeMove(move, true);
    }
    return nodes;
}

TEST(PseudoLegalMoveGenerator, IllegalMovesAreListedAndRejectedAfterBeingMade) {
    Board board;
    board.LoadPosition("4k3/8/8/8/8/8/4r3/R3K3 w Q - 0 1");
    PseudoLegalMoveGenerator generator;
    bool sawIllegal = false;
    for (const Move move : generator.GenerateMoves(board)) {
        if (move.Name() != "a1-a2") continue;  // leaves the king in check from e2
        board.MakeMove(move, true);
        sawIllegal = generator.Illegal();
        board.UnmakeMove(move, true);
    }
    EXPECT_TRUE(sawIllegal);
    EXPECT_FALSE(generator.InCheck());
}

// A move that leaves the own king attacked (e8-e7, into the pawn's and the rook's reach)
// gives the opponent a position with a king to take; it is never taken.
TEST(PseudoLegalMoveGenerator, TheOpponentKingIsNeverCaptured) {
    DevLog::Sink previous = DevLog::SetSink(DevLog::Sink());
    Board board;
    board.LoadPosition("4k3/8/3P4/8/8/8/4R3/4K3 b - - 0 1");
    board.MakeMove(Move(60, 52), true);
    PseudoLegalMoveGenerator generator;
    for (const Move move : generator.GenerateMoves(board)) EXPECT_NE(move.TargetSquare(), 52) << move.Name();
    DevLog::SetSink(previous);
}

TEST(PseudoLegalMoveGenerator, FilteredCountsMatchTheLegalGenerator) {
    DevLog::Sink previous = DevLog::SetSink(DevLog::Sink());
    struct Case {
        const char* fen;
        int depth;
        std::uint64_t nodes;
    };
    const Case cases[] = {
        {FenUtility::startFen, 3, 8902},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 2, 2039},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 3, 2812},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 9467},
    };
    for (const Case& c : cases) {
        Board board;
        board.LoadPosition(c.fen);
        PseudoLegalMoveGenerator generator;
        EXPECT_EQ(FilteredPerft(board, generator, c.depth), c.nodes) << c.fen;
    }
    DevLog::SetSink(previous);
}

// Where stockfish cannot count (it needs both kings), the make-and-test of the pseudo-legal
// moves checks the legal generator: positions with a side, or both, without a king.
TEST(PseudoLegalMoveGenerator, FilteredCountsMatchTheLegalGeneratorWithoutKings) {
    DevLog::Sink previous = DevLog::SetSink(DevLog::Sink());
    const char* fens[] = {
        "R6q/8/8/8/8/8/8/4K3 b - - 0 1",
        "8/1R6/3R4/3N4/1R5K/2Q5/2p2q2/BN6 w - - 0 1",
        "r3k2r/1pp5/8/3pP3/8/8/8/NB4nq w kq d6 0 1",
        "8/3p4/8/4P3/8/8/8/R3KN1r b Q - 0 1",
        "8/2p5/3p4/1P5r/1R3p2/8/4P1P1/8 w - - 0 1",
    };
    for (const char* fen : fens) {
        for (int depth = 1; depth <= 3; depth++) {
            Board board;
            board.LoadPosition(fen);
            PseudoLegalMoveGenerator pseudoLegal;
            const std::uint64_t filtered = FilteredPerft(board, pseudoLegal, depth);
            EXPECT_EQ(LegalPerft(board, depth), filtered) << fen << " depth " << depth;
        }
    }
    DevLog::SetSink(previous);
}

TEST(PseudoLegalMoveGenerator, UnderPromotionsOnlyWhenAskedAndTheLogLine) {
    testing_support::DevLogCapture log;
    Board board;
    board.LoadPosition("8/4P3/8/8/8/8/k7/4K3 w - - 0 1");
    PseudoLegalMoveGenerator generator;
    auto promotions = [&](bool under) {
        int count = 0;
        for (const Move move : generator.GenerateMoves(board, true, under)) count += move.IsPromotion() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(promotions(false), 1);
    EXPECT_EQ(promotions(true), 4);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Occupied Sqaure pawn Moves8", "Occupied Sqaure pawn Moves8"}));
}

}  // namespace
