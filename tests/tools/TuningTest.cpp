// Tuning the tapered evaluation: positions settle along their captures, and on games whose
// results the material decides, tuning lowers the error and writes weights in the layout of
// the weights file.
#include "ChessHelpers.h"
#include "TemporaryFolder.h"
#include "core/FenUtility.h"
#include "core/MoveGenerator.h"
#include "notation/PGNGameWriter.h"
#include "tools/EvaluationTuner.h"
#include "tools/TuningSet.h"

#include <gtest/gtest.h>
#include <random>

using namespace Chess::Testing;
using testing_support::BoardFromFen;
using testing_support::TemporaryFolder;

TEST(TuningSet, PositionsSettleAlongTheirCaptures) {
    // White's queen takes the undefended rook; then nothing more is won.
    Board board = BoardFromFen("4k3/8/8/3r4/8/8/3Q4/4K3 w - - 0 1");
    // SettleCaptures works on the board it is given and returns whether it could settle it, so the
    // next check reads that same board.
    ASSERT_TRUE(TuningSet::SettleCaptures(board));
    // Only the piece placement, the text before the first space, is compared: after Qd2xd5 the
    // queen stands on d5.
    EXPECT_EQ(FenUtility::CurrentFen(board).substr(0, FenUtility::CurrentFen(board).find(' ')),
              "4k3/8/8/3Q4/8/8/8/4K3");
    Board inCheck = BoardFromFen("4k3/8/8/8/8/8/4r3/4K3 w - - 0 1");
    EXPECT_FALSE(TuningSet::SettleCaptures(inCheck)) << "a side in check has no settled position";
    Board quiet = BoardFromFen(FenUtility::startFen);
    ASSERT_TRUE(TuningSet::SettleCaptures(quiet));
    EXPECT_EQ(FenUtility::CurrentFen(quiet), FenUtility::startFen);
}

TEST(EvaluationTuner, LowersTheErrorOnGamesTheMaterialDecides) {
    // Random games from positions where one side has an extra rook, which wins.
    TemporaryFolder folder;
    std::string pgn;
    // A fixed seed and a plain remainder give the same choices on each run; the standard fixes
    // mt19937's output, but not that of its distributions.
    std::mt19937 random(5);
    const char* starts[] = {"r3k3/pppp4/8/8/8/8/PPPP4/4K3 w - - 0 1", "4k3/pppp4/8/8/8/8/PPPP4/R3K3 b - - 0 1"};
    for (int game = 0; game < 60; game++) {
        const char* start = starts[game % 2];
        Board board = BoardFromFen(start);
        // MakeMove changes the board, so the starting position is copied for the writer first.
        const Board first = board;
        std::vector<Move> moves;
        for (int ply = 0; ply < 12; ply++) {
            MoveGenerator generator;
            const MoveList legal = generator.GenerateMoves(board);
            // Mate or stalemate ends the game early; going on would take a remainder by zero.
            if (legal.empty()) break;
            const Move move = legal[static_cast<int>(random() % legal.size())];
            board.MakeMove(move);
            moves.push_back(move);
        }
        // The result follows the starting material, not the moves: even games give black the extra
        // rook and score 0-1, odd ones give it to white and score 1-0.
        pgn += PGNGameWriter::Write({{"Event", "test"}}, first, moves, game % 2 == 0 ? "0-1" : "1-0");
    }
    folder.Write("games.pgn", pgn);
    TuningSet set;
    std::vector<std::string> reports;
    set.AddGames({folder.File("games.pgn")}, 0, [&](const std::string& line) { reports.push_back(line); });
    ASSERT_GT(set.positions.size(), 300u);
    ASSERT_EQ(reports.size(), 1u);

    EvaluationWeights start = tunedEvaluationWeights;
    start[EvaluationTerms::Offset(EvaluationTerms::Material) + 3] = {100, 100};  // a rook worth a pawn
    EvaluationTuner tuner(set, start);
    // Fitted once, before the first error is taken, and not again after tuning, so only Tune comes
    // between the two errors compared.
    const double k = tuner.FitScalingConstant();
    EXPECT_GT(k, 0.1);
    EXPECT_LT(k, 4.0);
    const double before = tuner.MeanError(2);
    EvaluationTuner::Options options;
    options.epochs = 200;
    options.learningRate = 5;
    options.threads = 2;
    tuner.Tune(options, [](int, double) {});
    EXPECT_LT(tuner.MeanError(2), before);
    const Weight rook = tuner.Weights()[EvaluationTerms::Offset(EvaluationTerms::Material) + 3];
    // The sum is compared with its starting 200, so one phase may fall if the other gains more: 90
    // and 130 would pass.
    EXPECT_GT(rook.mg + rook.eg, 100 + 100) << "the rook's worth grows: " << rook.mg << ", " << rook.eg;

    const std::string source = EvaluationTuner::WeightsSource(tuner.Weights());
    EXPECT_NE(source.find("const EvaluationWeights tunedEvaluationWeights = {{"), std::string::npos);
    EXPECT_NE(source.find("// KingAttack"), std::string::npos);
}
