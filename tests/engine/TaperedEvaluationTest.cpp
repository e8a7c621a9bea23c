// The tapered evaluation: the tuner's trace adds up to the very score the search uses, the
// score does not depend on which side has which colour or on left and right, the terms are
// found where they stand on hand-made boards, and endings without winning chances are
// scaled towards a draw.
#include "ChessHelpers.h"
#include "MirroredFen.h"
#include "core/Board.h"
#include "core/FenUtility.h"
#include "core/MoveGenerator.h"
#include "engine/TaperedEvaluation.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

using testing_support::BoardFromFen;
using testing_support::MirrorColours;

namespace {

using Terms = EvaluationTerms;

// Both the trace test and the mirror test run over this list. It goes from the full starting
// position to endings with a single queen or with bishops on opposite colours, and either side may
// be to move.
const char* const positions[] = {
    FenUtility::startFen,
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "6k1/5ppp/8/8/8/8/8/R5K1 b - - 0 1",
    "8/8/4k3/8/8/8/3QK3/8 w - - 0 1",
    "8/5k2/8/2b5/8/3B4/4K3/8 b - - 0 1",
};

// Rebuilds the score from the trace alone: the untuned part, plus each term's weight times its
// count, with middle game and end game summed apart because Blend weighs the two totals by phase
// and scale. A term the trace left out or counted wrongly would make this differ from Evaluate.
int FromTrace(const Board& board) {
    const TaperedEvaluation::Trace trace = TaperedEvaluation::TraceOf(board);
    int mg = trace.untuned.mg, eg = trace.untuned.eg;
    for (const auto& [term, count] : trace.terms) {
        mg += tunedEvaluationWeights[term].mg * count;
        eg += tunedEvaluationWeights[term].eg * count;
    }
    const int white = TaperedEvaluation::Blend(mg, eg, trace.phase, trace.scale);
    // The counts are White's less Black's, so the sum is White's view; it is negated for Black to
    // match Evaluate, which scores for the side to move.
    return board.WhiteToMove ? white : -white;
}

int CountOf(const std::string& fen, int term) {
    const TaperedEvaluation::Trace trace = TaperedEvaluation::TraceOf(BoardFromFen(fen));
    for (const auto& [t, count] : trace.terms) {
        if (t == term) return count;
    }
    // A term the trace doesn't list counts as zero, the same as one in which both sides are level.
    // The cases that expect 0 accept either.
    return 0;
}

// Files reversed (no castling or en-passant rights, which would not survive it).
std::string MirrorFiles(const std::string& fen) {
    // Only the placement and the side to move are read; the remaining fields are replaced by fixed
    // ones at the end.
    std::istringstream fields(fen);
    std::string placement, side;
    fields >> placement >> side;
    std::string mirrored, rank;
    std::istringstream rankText(placement);
    for (std::string row; std::getline(rankText, row, '/');) {
        std::string expanded;
        // Each digit becomes that many ones, so every square has one character and the rank can
        // simply be reversed. For example, "2p5" becomes "11p11111", reversed "11111p11", and is
        // packed again as "5p2".
        for (const char c : row) expanded += std::isdigit(c) ? std::string(c - '0', '1') : std::string(1, c);
        std::reverse(expanded.begin(), expanded.end());
        std::string packed;
        int empty = 0;
        for (const char c : expanded) {
            if (c == '1') {
                empty++;
                continue;
            }
            // A run of empty squares is written when a piece ends it, and a run of length zero is
            // left out because a FEN has no digit 0.
            if (empty) packed += std::to_string(empty);
            empty = 0;
            packed += c;
        }
        // A run that reaches the end of the rank has no piece after it to write it out.
        if (empty) packed += std::to_string(empty);
        mirrored += (mirrored.empty() ? "" : "/") + packed;
    }
    return mirrored + " " + side + " - - 0 1";
}

// MirrorFiles drops the castling and en-passant rights, so the position it is compared with must
// lose them too, or the two would differ in more than their files.
std::string WithoutRights(const std::string& fen) {
    std::istringstream fields(fen);
    std::string placement, side;
    fields >> placement >> side;
    return placement + " " + side + " - - 0 1";
}

}  // namespace

TEST(TaperedEvaluation, TheTraceAddsUpToTheScoreAlongRandomGames) {
    const TaperedEvaluation evaluation;
    // The fixed seed gives the same games on every run. The one generator serves all positions in
    // turn, so changing the list also changes the games of the positions after the change.
    std::mt19937 random(7);
    for (const char* fen : positions) {
        Board board = BoardFromFen(fen);
        EXPECT_EQ(evaluation.Evaluate(board), FromTrace(board)) << fen;
        for (int ply = 0; ply < 80; ply++) {
            MoveGenerator generator;
            const MoveList moves = generator.GenerateMoves(board);
            // Mate and stalemate leave no move to choose, and the remainder by a size of zero
            // below would be undefined.
            if (moves.empty()) break;
            board.MakeMove(moves[static_cast<int>(random() % moves.size())]);
            // Checked after every ply, so a failure stops at the first position where the two part
            // and prints its FEN.
            ASSERT_EQ(evaluation.Evaluate(board), FromTrace(board)) << FenUtility::CurrentFen(board);
        }
    }
}

TEST(TaperedEvaluation, NeitherColoursNorSidesOfTheBoardChangeTheScore) {
    const TaperedEvaluation evaluation;
    for (const char* fen : positions) {
        const std::string plain = WithoutRights(fen);
        const int score = evaluation.Evaluate(BoardFromFen(plain));
        // With the colours and the side to move both exchanged, the score for the mover must be
        // the same number and not its negative.
        EXPECT_EQ(evaluation.Evaluate(BoardFromFen(MirrorColours(plain))), score) << plain;
        EXPECT_EQ(evaluation.Evaluate(BoardFromFen(MirrorFiles(plain))), score) << plain;
    }
}

TEST(TaperedEvaluation, TermsAreFoundWhereTheyStand) {
    struct Case {
        const char* fen;
        // The index of one weight: where its term begins, plus a step within it for terms that
        // have several, such as the rank of a pawn or the number of squares a rook reaches.
        int term;
        int expected;  // White's count minus Black's
        const char* why;
    };
    // The step is the pawn's rank counted from zero and from its own side: a white pawn on d6 is
    // at 5, and a black pawn on d4 is on its fifth rank, so at 4.
    const int passed = Terms::Offset(Terms::PassedPawn);
    // A side's features can fall on different indices. In the position with three white pawns
    // before the king, White adds 1 at shield step 3 and Black takes away 1 at step 0, while
    // Black's three open files make -3.
    const Case cases[] = {
        {"4k3/8/3P4/8/8/8/8/4K3 w - - 0 1", passed + 5, 1, "a white pawn on the sixth rank with nothing in front"},
        {"4k3/8/8/8/3p4/8/8/4K3 w - - 0 1", passed + 4, -1, "a black pawn on the fourth rank is on its fifth"},
        {"4k3/2p5/8/3P4/8/8/8/4K3 w - - 0 1", passed + 4, 0, "a pawn on the next file in front stops it"},
        {"4k3/8/8/8/8/8/P1P5/4K3 w - - 0 1", Terms::Offset(Terms::IsolatedPawn), 2,
         "two pawns with an empty file between"},
        {"4k3/8/8/8/8/P7/P7/4K3 w - - 0 1", Terms::Offset(Terms::DoubledPawn), 1,
         "the rear one of two pawns on a file"},
        {"4k3/8/8/3p4/1P6/2P5/8/4K3 w - - 0 1", Terms::Offset(Terms::BackwardPawn), 1,
         "no pawn can come to guard c3 (b4 is ahead of it) and d5 attacks the square in front"},
        {"4k3/8/8/8/8/8/PP6/4K3 w - - 0 1", Terms::Offset(Terms::ConnectedPawn) + 1, 2, "two pawns side by side"},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", Terms::Offset(Terms::RookOpenFile), 1, "no pawn on the a-file"},
        {"4k3/p7/8/8/8/8/8/R3K3 w - - 0 1", Terms::Offset(Terms::RookSemiOpenFile), 1,
         "only a black pawn on the a-file"},
        {"4k3/8/8/8/8/8/8/2B1KB2 w - - 0 1", Terms::Offset(Terms::BishopPair), 1, "two bishops"},
        {"4k3/8/8/3N4/2P5/8/8/4K3 w - - 0 1", Terms::Offset(Terms::KnightOutpost), 1,
         "d5, guarded by c4, no black pawn to chase it"},
        {"4k3/8/2p5/3N4/2P5/8/8/4K3 w - - 0 1", Terms::Offset(Terms::KnightOutpost), 0, "the c6 pawn attacks d5"},
        {"4k3/8/8/8/3n4/4P3/8/4K3 w - - 0 1", Terms::Offset(Terms::ThreatByPawn), 1, "the e3 pawn attacks the knight"},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", Terms::Offset(Terms::RookMobility) + 10, 1,
         "a rook on a1 reaches 7 + 3 squares"},
        {"6k1/8/8/8/8/8/5PPP/6K1 w - - 0 1", Terms::Offset(Terms::PawnShield) + 3, 1,
         "the white king behind three pawns"},
        {"6k1/8/8/8/8/8/5PPP/6K1 w - - 0 1", Terms::Offset(Terms::PawnShield), -1, "the black king behind none"},
        {"6k1/8/8/8/8/8/5PPP/6K1 w - - 0 1", Terms::Offset(Terms::KingOpenFile), -3,
         "the black king has no pawn on f, g or h"},
    };
    for (const Case& c : cases) EXPECT_EQ(CountOf(c.fen, c.term), c.expected) << c.why << ": " << c.fen;
}

TEST(TaperedEvaluation, EndingsWithoutWinningChancesAreScaledTowardsADraw) {
    struct Case {
        const char* fen;
        // The share of the end-game score that is kept, where fullScale keeps all of it and 0
        // none.
        int scale;
        const char* why;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/3NK3 w - - 0 1", 0, "a knight alone cannot mate"},
        {"4k3/8/8/8/8/8/8/3BK3 w - - 0 1", 0, "nor a bishop"},
        {"4k3/8/8/8/8/8/8/2NNK3 w - - 0 1", 2, "two knights cannot force it"},
        {"4k3/8/8/8/8/8/2b5/3RK3 w - - 0 1", TaperedEvaluation::fullScale / 4,
         "a rook against a bishop is mostly drawn"},
        {"4k3/8/8/2b5/8/3B4/PP4pp/4K3 w - - 0 1", TaperedEvaluation::fullScale / 2, "bishops of opposite colours"},
        {"4k3/8/8/8/8/8/P7/3NK3 w - - 0 1", TaperedEvaluation::fullScale, "a pawn keeps the chances"},
        {"4k3/8/8/8/8/8/8/3QK3 w - - 0 1", TaperedEvaluation::fullScale, "a queen wins"},
    };
    for (const Case& c : cases) EXPECT_EQ(TaperedEvaluation::TraceOf(BoardFromFen(c.fen)).scale, c.scale) << c.why;
    // Only the middle-game share of a knight (one phase point of 24) is left.
    const TaperedEvaluation evaluation;
    // With the scale at 0 the end-game part is gone, and the middle-game part counts for 1/24. The
    // bound of 25 therefore allows a middle-game total of just under 600 for the whole position.
    EXPECT_LT(std::abs(evaluation.Evaluate(BoardFromFen("4k3/8/8/8/8/8/8/3NK3 w - - 0 1"))), 25);
}

TEST(TaperedEvaluation, ALoneKingIsDrivenToTheEdge) {
    const TaperedEvaluation evaluation;
    // The two positions differ only in the black king's square, e5 or e8. White is to move in
    // both, so the larger score is the better one for the side with the rook.
    const int centre = evaluation.Evaluate(BoardFromFen("8/8/8/4k3/8/8/8/R3K3 w - - 0 1"));
    const int edge = evaluation.Evaluate(BoardFromFen("4k3/8/8/8/8/8/8/R3K3 w - - 0 1"));
    // The edge must win even though the king on e8 stands farther from White's king than the one
    // on e5.
    EXPECT_GT(edge, centre);
}
