// The levels' tries at the mined puzzles, each level's results kept in its own file.
#include "tools/PuzzleRater.h"

#include "core/Board.h"
#include "core/MoveGenerator.h"
#include "core/TextUtility.h"
#include "engine/AIPlayer.h"
#include "engine/AISettings.h"
#include "engine/DifficultyLevels.h"
#include "engine/EngineService.h"
#include "notation/LongAlgebraicNotation.h"
#include "tools/MinedPuzzle.h"
#include "tools/PuzzleResults.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unordered_set>

namespace Chess::Testing {

namespace {

// This is the 64-bit FNV-1a hash, whose products wrap modulo 2^64 by design. The value ends up in
// file names that later runs must find again, so it has to stay the same between runs and builds,
// which std::hash does not promise.
std::uint64_t Fingerprint(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

bool ChoosesAtRandom(const AISettings& settings) {
    return settings.moveChoiceMargin > 0 || settings.hopeChessPercent > 0 || settings.capturesOnlyPercent > 0 ||
           settings.humanChoiceSpread > 0;
}

// The threads a level searches with, at most `most` (a level's 0 is one per core).
int ThreadsOf(const AISettings& settings, int most) {
    // hardware_concurrency may return 0 when the count is unknown, and the lower bound of 1 covers
    // that. The inner max keeps the upper bound from falling below the lower one, for which
    // std::clamp is undefined. With 8 wanted and `most` at 4, the result is 4.
    const int wanted = settings.threads > 0 ? settings.threads : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(wanted, 1, std::max(1, most));
}

// One worker's board, settings and engine. Rate builds one inside each worker thread, so attempts
// running side by side do not share a position. The engine is declared last and so is destroyed
// before the board and settings it was built from.
class LevelPlayer {
public:
    LevelPlayer(const std::string& settingsPath, int threads) {
        settings.LoadFromFile(settingsPath);
        // Set after loading, or the file's own thread count would replace the share Rate worked
        // out.
        settings.threads = threads;
        engine = std::make_unique<EngineService>(board, settings, settings.TranspositionTableEntries());
    }

    bool Solves(const MinedPuzzle& puzzle, int attempt) {
        board.LoadPosition(puzzle.fen);
        board.MakeMove(LongAlgebraicNotation::ToMove(board, puzzle.moves[0]));
        // Cleared once per attempt, so that nothing stored for an earlier puzzle or attempt helps
        // this one; what is stored during the line stays for its later moves.
        engine->ClearTable();
        // Index 0 is the opening move, odd indexes are the solver's moves and even ones the
        // replies: a line of four moves asks the level at 1 and 3.
        for (std::size_t i = 1; i < puzzle.moves.size(); i += 2) {
            // The seed depends only on key, attempt and index, so a rerun seeds alike while
            // attempts differ: at index 1, attempts 0 and 1 add 1 and 8 to key * 31.
            engine->GetSearch().SeedMoveChoice(static_cast<std::uint32_t>(puzzle.key * 31 + attempt * 7 + i));
            const Move chosen =
                engine->Run(AIPlayer::LimitsFor(settings, std::nullopt, board.ColourToMoveIndex)).bestMove;
            const Move expected = LongAlgebraicNotation::ToMove(board, puzzle.moves[i]);
            // A different mate counts only at the last solver move; earlier, the stored replies
            // fit only the expected move.
            if (chosen != expected && !(i + 1 == puzzle.moves.size() && Mates(chosen))) return false;
            board.MakeMove(expected);
            if (i + 1 < puzzle.moves.size()) board.MakeMove(LongAlgebraicNotation::ToMove(board, puzzle.moves[i + 1]));
        }
        return true;
    }

private:
    Board board;
    AISettings settings;
    std::unique_ptr<EngineService> engine;

    bool Mates(Move move) {
        if (move.IsInvalid()) return false;
        Board after = board;
        after.MakeMove(move);
        MoveGenerator generator;
        // No legal moves alone could be stalemate, so check is needed too. InCheck takes no board
        // and speaks of the position just generated, so GenerateMoves must come first.
        return generator.GenerateMoves(after).size() == 0 && generator.InCheck();
    }
};

}  // namespace

std::string PuzzleRater::ResultsFile(const std::string& results, const std::string& levelPath) {
    const std::optional<std::string> text = TextUtility::ReadFile(levelPath);
    if (!text) throw std::runtime_error("cannot read " + levelPath);
    std::ostringstream name;
    // The fingerprint is padded to 16 digits and covers the file's whole text, so even a changed
    // space gives a new name and an empty set of results.
    name << std::filesystem::path(levelPath).stem().string() << '-' << std::hex << std::setw(16) << std::setfill('0')
         << Fingerprint(*text) << ".tsv";
    return (std::filesystem::path(results) / name.str()).string();
}

void PuzzleRater::Rate(const PuzzleRating& rating, const std::function<void(const std::string&)>& progress) {
    const std::vector<MinedPuzzle> puzzles = PuzzleResults::ReadMined(rating.mined);
    const std::vector<DifficultyLevels::Level> levels = DifficultyLevels::Load(rating.levelsFolder);
    std::filesystem::create_directories(rating.results);
    std::vector<PuzzleResults::LevelResults> done;
    for (const DifficultyLevels::Level& level : levels) {
        const std::string file = ResultsFile(rating.results, level.path);
        done.push_back(PuzzleResults::ReadLevel(file));
        std::vector<const MinedPuzzle*> toTry;
        for (const MinedPuzzle& puzzle : puzzles) {
            // `done` runs parallel to `levels`, and its last entry is this level. Lower levels
            // must be finished first, since their results decide what is left out here.
            if (done.back().count(puzzle.key) == 0 && !PuzzleResults::SolvedBelow(done, done.size() - 1, puzzle.key)) {
                toTry.push_back(&puzzle);
            }
        }
        progress(level.name + " (" + std::to_string(level.rating) + "): " + std::to_string(toTry.size()) +
                 " puzzles to try, " + std::to_string(done.back().size()) + " tried before");
        AISettings settings;
        settings.LoadFromFile(level.path);
        const int tries = ChoosesAtRandom(settings) ? rating.tries : 1;
        const int threads = ThreadsOf(settings, rating.concurrency);
        // With a concurrency of 8 and 3 threads a level, two workers run, using 6 threads.
        const int workerCount = std::max(1, rating.concurrency / threads);
        std::ofstream out(file, std::ios::app);
        if (!out) throw std::runtime_error("cannot write " + file);
        std::mutex mutex;
        std::atomic<std::size_t> next{0};
        std::size_t finished = 0, solved = 0;
        std::exception_ptr failure;
        const auto work = [&] {
            try {
                LevelPlayer player(level.path, threads);
                for (std::size_t i = next++; i < toTry.size(); i = next++) {
                    const MinedPuzzle& puzzle = *toTry[i];
                    int solves = 0;
                    for (int attempt = 0; attempt < tries; attempt++) solves += player.Solves(puzzle, attempt);
                    // Taken after the searches, so workers wait for each other only while
                    // recording. It guards the file, `done`, the counters and the progress calls.
                    std::lock_guard lock(mutex);
                    // The stream stays in hex until told otherwise, and the counts are read back
                    // as decimal. Flushing each line keeps finished puzzles if the run is stopped.
                    out << std::hex << puzzle.key << std::dec << '\t' << solves << '\t' << tries << '\n' << std::flush;
                    done.back()[puzzle.key] = {solves, tries};
                    solved += solves == tries;
                    if (++finished % 500 == 0) {
                        progress("  " + std::to_string(finished) + " of " + std::to_string(toTry.size()) + ", " +
                                 std::to_string(solved) + " solved every time");
                    }
                }
            } catch (...) {
                std::lock_guard lock(mutex);
                if (!failure) failure = std::current_exception();
                // Pushes the shared index past the end, so the other workers stop after their
                // current puzzle. An exception leaving a thread would end the program, hence the
                // rethrow after the joins.
                next = toTry.size();
            }
        };
        std::vector<std::thread> workers;
        for (int t = 0; t < workerCount; t++) workers.emplace_back(work);
        for (std::thread& thread : workers) thread.join();
        if (failure) std::rethrow_exception(failure);
        progress("  " + level.name + ": " + std::to_string(solved) + " of " + std::to_string(finished) +
                 " solved every time");
    }
}

}  // namespace Chess::Testing
