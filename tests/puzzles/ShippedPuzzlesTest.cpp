// The set the game ships: every line reads with legal moves and an id of its own, and our own
// engine at the Master level's settings finds the first move of the solution in a sample of it
// (held by a node count, not the clock, so a loaded machine gives the same answer).
#include "core/Board.h"
#include "engine/AISettings.h"
#include "engine/EngineService.h"
#include "puzzles/PuzzleAttempt.h"
#include "puzzles/PuzzleImport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string shippedSet = QUILLMATE_SOURCE_DIR "/assets/puzzles/puzzles.csv";
const std::string masterLevel = QUILLMATE_SOURCE_DIR "/assets/settings/levels/8-master.json";

std::vector<Puzzle> ReadShipped(PuzzleImportCounts& counts) {
    std::ifstream file(shippedSet, std::ios::binary);
    if (!file) return {};
    std::vector<Puzzle> puzzles;
    std::set<std::string> ids;
    counts = PuzzleImport::Read(file, [&](Puzzle&& puzzle) {
        if (!ids.insert(puzzle.id).second) return false;
        puzzles.push_back(std::move(puzzle));
        return true;
    });
    return puzzles;
}

TEST(ShippedPuzzles, EveryLineReadsWithLegalMovesAndItsOwnId) {
    PuzzleImportCounts counts;
    const std::vector<Puzzle> puzzles = ReadShipped(counts);
    ASSERT_FALSE(puzzles.empty()) << shippedSet;
    EXPECT_EQ(counts.read, counts.lines) << counts.Summary();
    EXPECT_EQ(counts.known, 0u) << "ids used twice";
    for (const Puzzle& puzzle : puzzles) {
        EXPECT_GE(puzzle.moves.size(), 2u) << puzzle.id;
        EXPECT_EQ(puzzle.moves.size() % 2, 0u) << puzzle.id << ": the solver's move comes last";
        EXPECT_FALSE(puzzle.themes.empty()) << puzzle.id;
    }
}

TEST(ShippedPuzzles, MasterFindsTheFirstMoveOfTheSolutionInASample) {
    PuzzleImportCounts counts;
    const std::vector<Puzzle> puzzles = ReadShipped(counts);
    ASSERT_FALSE(puzzles.empty()) << shippedSet;
    AISettings settings;
    settings.LoadFromFile(masterLevel);
    settings.threads = 1;
    Board board;
    EngineService engine(board, settings, settings.TranspositionTableEntries());
    SearchLimits limits;
    limits.nodes = 150000;

    constexpr std::size_t sample = 24;
    const std::size_t step = std::max<std::size_t>(1, puzzles.size() / sample);
    std::size_t tried = 0, found = 0;
    std::vector<std::string> missed;
    for (std::size_t i = 0; i < puzzles.size() && tried < sample; i += step, tried++) {
        PuzzleAttempt attempt(puzzles[i]);
        const Move opponent = attempt.PlayOpponentMove();
        board.LoadPosition(puzzles[i].fen);
        board.MakeMove(opponent);
        engine.ClearTable();
        const Move chosen = engine.Run(limits).bestMove;
        if (attempt.Try(chosen) != PuzzleAttempt::Verdict::Wrong) found++;
        else missed.push_back(puzzles[i].id);
    }
    // The referee searched far deeper than this; a few misses are the Master's, more are the set's.
    EXPECT_GE(found * 10, tried * 9) << found << " of " << tried
                                     << " found; missed: " << ::testing::PrintToString(missed);
}

}  // namespace
