// Scores of the static evaluation on positions whose figures are worked out by hand.
#include "ChessHelpers.h"
#include "MirroredFen.h"
#include "core/Board.h"
#include "core/FenUtility.h"
#include "engine/Evaluation.h"

#include <gtest/gtest.h>
#include <string>

using testing_support::BoardFromFen;
using testing_support::MirrorColours;

namespace {

// Every call uses a new Evaluation, so nothing carries over between positions. The result is from
// the mover's side: the queen ending below gives 953 with white to move and -953 with black.
int Score(const std::string& fen) {
    Board board = BoardFromFen(fen);
    return Evaluation().Evaluate(board);
}

}  // namespace

TEST(Evaluation, HandWorkedPositions) {
    struct Case {
        const char* fen;
        int score;
        const char* why;
    };
    // Each figure is the sum of the terms named beside it, with black's terms subtracted: 900 + 58
    // - 5 = 953 for the queen, 500 + 84 - 6 = 578 for the rook.
    const Case cases[] = {
        {FenUtility::startFen, 0, "start position, white to move"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", 0, "start position, black to move"},
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", -40,
         "after 1. e4: the e-pawn went from -20 to +20"},
        {"8/8/8/4k3/8/8/8/4K3 w - - 0 1", 0, "bare kings: both king terms vanish"},
        {"4k3/8/8/8/8/8/8/3QK3 w - - 0 1", 953, "queen 900, mop-up 58, queen on d1 -5"},
        {"4k3/8/8/8/8/8/8/3QK3 b - - 0 1", -953, "the same with black to move"},
        {"7k/8/8/8/3K4/8/8/R7 w - - 0 1", 578, "rook 500, mop-up 84, black king term 6"},
    };
    for (const auto& c : cases) EXPECT_EQ(Score(c.fen), c.score) << c.why << ": " << c.fen;
}

// A position reached by MakeMove must score the same as the one loaded from its FEN in the table
// above.
TEST(Evaluation, MovesArePlayedIntoTheScore) {
    Board board;
    board.LoadStartPosition();
    board.MakeMove(testing_support::FindMove(board, "e2e4"));
    EXPECT_EQ(Evaluation().Evaluate(board), -40);
}

TEST(Evaluation, MopUpNeedsALeadOfMoreThanTwoPawns) {
    Board board = BoardFromFen("7k/8/8/8/3K4/8/8/8 w - - 0 1");
    Evaluation evaluation;
    // MopUpEval is handed material and a weight but no board, so the position has to go through
    // Evaluate first.
    evaluation.Evaluate(board);
    EXPECT_EQ(evaluation.MopUpEval(0, 1, 700, 500, 1.0f), 0);
    // The limit is strict: a lead of 200 earns nothing, 201 the full 84, which the last argument
    // then scales, 84 x 0.5 = 42.
    EXPECT_EQ(evaluation.MopUpEval(0, 1, 701, 500, 1.0f), 84);
    EXPECT_EQ(evaluation.MopUpEval(0, 1, 701, 500, 0.5f), 42);
    EXPECT_EQ(evaluation.MopUpEval(0, 1, 701, 500, 0.0f), 0);
}

TEST(Evaluation, EndgamePhaseWeight) {
    EXPECT_EQ(Evaluation::EndgamePhaseWeight(3140), 0.0f);
    EXPECT_EQ(Evaluation::EndgamePhaseWeight(1620), 0.0f);
    EXPECT_EQ(Evaluation::EndgamePhaseWeight(0), 1.0f);
    // Below 1620 the weight falls in a straight line as material grows: 1 - 500 / 1620 = 0.69136.
    // From 1620 up it stays at 0.
    EXPECT_FLOAT_EQ(Evaluation::EndgamePhaseWeight(500), 0.69135797f);
}

TEST(Evaluation, MirroringColoursKeepsTheScore) {
    const char* fens[] = {
        "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "4k3/8/8/8/Q7/8/8/4K3 b - - 0 1",
        "6k1/5ppp/8/8/8/8/2q5/R5K1 w - - 0 1",
    };
    for (const char* fen : fens) EXPECT_EQ(Score(fen), Score(MirrorColours(fen))) << fen;
}

// The two positions are mirror images by file, kings included, so the other terms cancel and 0 -
// (-5) = 5 remains.
TEST(Evaluation, MirroringFilesChangesTheQueenTable) {
    // Queen table row 4 reads 0 on the a-file and -5 on the h-file.
    EXPECT_EQ(Score("3k4/8/8/8/Q7/8/8/3K4 w - - 0 1") - Score("4k3/8/8/8/7Q/8/8/4K3 w - - 0 1"), 5);
}
