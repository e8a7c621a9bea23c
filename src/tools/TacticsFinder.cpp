// Candidate positions from the games, and the reference engine's two best moves for each.
#include "tools/TacticsFinder.h"

#include "core/Board.h"
#include "core/FenUtility.h"
#include "core/TextUtility.h"
#include "notation/LongAlgebraicNotation.h"
#include "notation/PGNCollectionReader.h"
#include "notation/PGNCreator.h"
#include "notation/PGNLoader.h"
#include "tools/ReferenceEngine.h"

#include <algorithm>
#include <atomic>
#include <iomanip>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unordered_set>

namespace Chess::Testing {

namespace {

// Turns game files into a list of positions with one clearly best move. Candidates replays the
// games and returns the distinct positions in shuffled order; Find then starts workers, each with
// its own engine process, that draw from this list through a shared atomic index. A candidate must
// pass Qualifies at the screening depth and again at full depth before it is written up. The found
// list and the first failure are shared under one mutex.
constexpr int mateScore = UciInfoLine::mateScore;

struct TopTwo {
    std::string first, second;  // in long algebraic notation; second empty with one legal move
    int firstScore = 0, secondScore = 0;
};

// The engine's two best moves at `depth`.
TopTwo Analyse(ReferenceEngine& engine, const std::string& fen, int depth) {
    const std::vector<ReferenceLine> lines = engine.Lines(fen, {}, depth);
    TopTwo result;
    // A position without a legal move yields no lines, so the fields stay empty and Qualifies
    // turns it down.
    if (!lines.empty() && !lines[0].moves.empty()) {
        result.first = lines[0].moves.front();
        result.firstScore = lines[0].score;
    }
    if (lines.size() > 1 && !lines[1].moves.empty()) {
        result.second = lines[1].moves.front();
        result.secondScore = lines[1].score;
    }
    return result;
}

// Needs two moves to compare, so a forced single move never counts. With a gap of 200, scores of
// 350 and 120 pass (230 apart), while 350 and 200 do not.
bool Qualifies(const TopTwo& top, int gap) {
    if (top.first.empty() || top.second.empty()) return false;
    // When the next move mates too, the best one is no single solution.
    if (top.secondScore > mateScore - 1000) return false;
    return top.firstScore - top.secondScore >= gap;
}

// Writes a score for the comment: 135 becomes "+1.35", -50 becomes "-0.50", and a score 3 below
// mateScore becomes "mate in 3".
std::string Pawns(int score) {
    if (std::abs(score) > mateScore - 1000) {
        const int plies = mateScore - std::abs(score);
        return std::string(score > 0 ? "mate in " : "mated in ") + std::to_string(plies);
    }
    std::ostringstream text;
    text << std::showpos << std::fixed << std::setprecision(2) << score / 100.0;
    return text.str();
}

struct Candidate {
    std::string fen;
    int lastTarget = -1;  // where the move that led to it went
};

std::vector<Candidate> Candidates(const TacticsSearch& search) {
    std::vector<Candidate> fens;
    std::unordered_set<std::uint64_t> seen;
    for (const std::string& path : search.games) {
        const std::optional<std::string> text = TextUtility::ReadFile(path);
        if (!text) throw std::runtime_error("cannot read " + path);
        PGNCollectionReader reader(*text);
        PGNGame game;
        while (reader.Next(game)) {
            Board board = game.StartPosition();
            const std::vector<Move> moves = PGNLoader::MovesFromPGN(board, game.BareMoveText());
            for (std::size_t ply = 0; ply < moves.size(); ply++) {
                // The ply test comes first, so a position passed over in the opening is not marked
                // as seen and can still be taken where it occurs later. With skipPlies at 8, the
                // first position kept is the one after eight half-moves. The set spans all the
                // files, so a transposition between games is taken once.
                if (static_cast<int>(ply) >= search.skipPlies && seen.insert(board.ZobristKey).second) {
                    // Must run before MakeMove: the board still shows the position in which
                    // moves[ply] was played, and moves[ply - 1] is the move that led to it. The
                    // position after a game's last move is therefore not collected.
                    fens.push_back({FenUtility::CurrentFen(board), ply > 0 ? moves[ply - 1].TargetSquare() : -1});
                }
                board.MakeMove(moves[ply]);
            }
        }
    }
    // A fixed seed makes the order repeatable with the same standard library; shuffling keeps
    // neighbouring positions of one game from being tried in a row.
    std::mt19937 random(search.seed);
    std::shuffle(fens.begin(), fens.end(), random);
    return fens;
}

}  // namespace

std::vector<TacticsPosition> TacticsFinder::Find(const TacticsSearch& search,
                                                 const std::function<void(const std::string&)>& progress) {
    const std::vector<Candidate> candidates = Candidates(search);
    progress(std::to_string(candidates.size()) + " positions to screen");
    std::vector<TacticsPosition> found;
    std::mutex mutex;
    std::atomic<std::size_t> next{0};
    std::atomic<int> screened{0};
    std::exception_ptr failure;

    const auto worker = [&] {
        try {
            ReferenceEngine engine(search.reference, 2);
            // The atomic increment hands each index to one worker only.
            for (std::size_t i = next++; i < candidates.size(); i = next++) {
                {
                    // The lock covers just this check and is released before the searches, so the
                    // engines can run side by side.
                    std::lock_guard lock(mutex);
                    if (static_cast<int>(found.size()) >= search.count) return;
                }
                const std::string& fen = candidates[i].fen;
                engine.NewGame();
                screened++;
                // Most of the saving is here: a candidate that fails the shallow search costs no
                // full-depth one.
                if (!Qualifies(Analyse(engine, fen, search.screenDepth), search.gap)) continue;
                const TopTwo top = Analyse(engine, fen, search.depth);
                if (!Qualifies(top, search.gap)) continue;
                Board board;
                board.LoadPosition(fen);
                const Move best = LongAlgebraicNotation::ToMove(board, top.first);
                // Taking back what was just taken asks nothing of a player.
                const bool recapture =
                    best.TargetSquare() == candidates[i].lastTarget && board.Square[best.TargetSquare()] != 0;
                if (best.IsInvalid() || recapture) continue;
                std::lock_guard lock(mutex);
                // Other workers may have filled the list during this search. Checking under the
                // same lock as the push keeps found from exceeding count and the ids consecutive.
                if (static_cast<int>(found.size()) >= search.count) return;
                TacticsPosition position;
                position.fen = fen;
                position.bestMove = PGNCreator::NotationFromMove(board, best);
                std::ostringstream id;
                // Numbers from 1 with three digits, so the twelfth position found becomes
                // "quillmate.012".
                id << "quillmate." << std::setw(3) << std::setfill('0') << found.size() + 1;
                position.id = id.str();
                position.comment = "stockfish depth " + std::to_string(search.depth) + ": " + position.bestMove + " " +
                                   Pawns(top.firstScore) + ", next best " + Pawns(top.secondScore);
                found.push_back(position);
                // Called with the mutex held, so reports from different workers do not overlap; a
                // slow callback holds up the others.
                progress(std::to_string(found.size()) + "/" + std::to_string(search.count) + " after " +
                         std::to_string(screened.load()) + " screened: " + TacticsSuite::Line(position));
            }
        } catch (...) {
            std::lock_guard lock(mutex);
            // An exception leaving a thread would end the program, so the first one is kept for
            // the caller. Moving next to the end makes the other workers stop after their current
            // candidate.
            if (!failure) failure = std::current_exception();
            next = candidates.size();
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < std::max(1, search.concurrency); t++) workers.emplace_back(worker);
    for (std::thread& thread : workers) thread.join();
    // Rethrown only after the joins, since destroying a thread that is still joinable ends the
    // program.
    if (failure) std::rethrow_exception(failure);
    return found;
}

}  // namespace Chess::Testing
