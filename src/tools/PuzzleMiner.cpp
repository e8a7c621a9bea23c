// Candidates from the games, the reference's verdict on each, and the line that follows.
#include "tools/PuzzleMiner.h"

#include "core/Board.h"
#include "core/FenUtility.h"
#include "core/MoveGenerator.h"
#include "core/TextUtility.h"
#include "notation/LongAlgebraicNotation.h"
#include "notation/PGNCollectionReader.h"
#include "notation/PGNLoader.h"
#include "puzzles/MaterialCount.h"
#include "tools/MinedPuzzle.h"
#include "tools/ReferenceEngine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace Chess::Testing {

namespace {

// Games long enough to name their opening keep their first moves with each puzzle.
constexpr int openingPlies = 40;

// One parsed game, ready to be replayed from start. The source is the file's stem and the game's
// number in that file, so the second game of a.pgn is "a:2". The flag decides whether a puzzle may
// keep the game's opening moves.
struct Game {
    std::string source;
    Board start;
    bool fromStartPosition = true;
    std::vector<Move> moves;
};

// Indexes into the game list instead of a stored board; the puzzle position is the one after
// moves[ply], with the solver to move. The list must keep its order once candidates exist.
struct Candidate {
    std::uint32_t game = 0;
    std::uint32_t ply = 0;  // the opponent's move
};

// Hexadecimal without leading zeros, so 255 becomes "ff". Mine reads it back in base 16 to
// recognise positions decided earlier.
std::string KeyText(std::uint64_t key) {
    std::ostringstream text;
    text << std::hex << key;
    return text.str();
}

std::vector<Game> ReadGames(const std::vector<std::string>& paths) {
    std::vector<Game> games;
    for (const std::string& path : paths) {
        const std::optional<std::string> text = TextUtility::ReadFile(path);
        if (!text) throw std::runtime_error("cannot read " + path);
        const std::string stem = std::filesystem::path(path).stem().string();
        PGNCollectionReader reader(*text);
        PGNGame pgn;
        for (int index = 1; reader.Next(pgn); index++) {
            Game game;
            game.source = stem + ":" + std::to_string(index);
            game.start = pgn.StartPosition();
            game.fromStartPosition = !pgn.HasOwnStartPosition();
            game.moves = PGNLoader::MovesFromPGN(game.start, pgn.BareMoveText());
            games.push_back(std::move(game));
        }
    }
    return games;
}

// Every position just after a move, each once, in a seeded order: those of the games from
// `firstLater` on after all the others.
std::vector<Candidate> Candidates(const std::vector<Game>& games, std::size_t firstLater, const PuzzleMining& mining,
                                  std::vector<std::uint64_t>& keys) {
    std::vector<Candidate> candidates;
    std::unordered_set<std::uint64_t> seen;
    std::mt19937 random(mining.seed);
    std::size_t shuffledUpTo = 0;
    // Runs one step past the last game so that the final group is shuffled by the same branch.
    // With 10 games and firstLater 7, step 7 shuffles the candidates of games 0 to 6 and step 10
    // those of games 7 to 9. Without later games there is a single shuffle at the end.
    for (std::uint32_t g = 0; g <= games.size(); g++) {
        if (g == firstLater || g == games.size()) {
            std::shuffle(candidates.begin() + static_cast<std::ptrdiff_t>(shuffledUpTo), candidates.end(), random);
            shuffledUpTo = candidates.size();
        }
        if (g == games.size()) break;
        Board board = games[g].start;
        for (std::uint32_t ply = 0; ply < games[g].moves.size(); ply++) {
            board.MakeMove(games[g].moves[ply]);
            // The ply test comes first, so a position inside the skipped opening is not marked as
            // seen and can still be taken where another game reaches it later. The first game to
            // reach a position keeps it.
            if (static_cast<int>(ply) >= mining.skipPlies && seen.insert(board.ZobristKey).second) {
                candidates.push_back({g, ply});
            }
        }
    }
    // The keys are worked out again after the shuffle so that keys[i] belongs to candidates[i].
    // The replay includes the candidate's own ply, which gives the key of the position the solver
    // faces.
    keys.reserve(candidates.size());
    for (const Candidate& candidate : candidates) {
        Board board = games[candidate.game].start;
        for (std::uint32_t ply = 0; ply <= candidate.ply; ply++) board.MakeMove(games[candidate.game].moves[ply]);
        keys.push_back(board.ZobristKey);
    }
    return candidates;
}

bool Gap(const ReferenceLine& best, const ReferenceLine& second, int gap) { return best.score - second.score >= gap; }

// The verdict on the solver's first move.
MiningOutcome FirstMove(const std::vector<ReferenceLine>& lines, const PuzzleMining& mining) {
    if (lines.empty() || lines[0].moves.empty()) return MiningOutcome::GameOver;
    if (lines.size() < 2 || lines[1].moves.empty()) return MiningOutcome::OneLegalMove;
    const ReferenceLine& best = lines[0];
    const ReferenceLine& second = lines[1];
    // A mate that no second move matches is kept without the score tests below, even when the
    // second move wins as well.
    if (best.Mates()) return second.Mates() ? MiningOutcome::AnotherMateToo : MiningOutcome::Kept;
    // With decisive and onlyMoveGap both at 200, a best of 250 against 100 passes the first two
    // tests but fails the gap of 150; 350 against 100 is kept.
    if (best.score < mining.decisive) return MiningOutcome::NotWinning;
    if (second.score >= mining.decisive) return MiningOutcome::OthersWinToo;
    if (!Gap(best, second, mining.onlyMoveGap)) return MiningOutcome::NoSingleBest;
    return MiningOutcome::Kept;
}

// Whether a later solver move is still the only good one. Any mate in one will do: the
// puzzle screen takes every move that mates.
bool OnlyMoveLater(const std::vector<ReferenceLine>& lines, const PuzzleMining& mining) {
    if (lines.empty() || lines[0].moves.empty()) return false;
    const ReferenceLine& best = lines[0];
    // Unlike the solver's first move, a later one may be the only legal move: a forced move does
    // not end the line.
    if (lines.size() < 2 || lines[1].moves.empty() || (best.Mates() && best.MateIn() == 1)) return true;
    if (best.Mates()) return !lines[1].Mates();
    // Only the distance to the second move counts here; the decisive threshold is not applied
    // again.
    return Gap(best, lines[1], mining.onlyMoveGap);
}

// The text is read against the board as it stands, so moves have to be applied in order. On false
// the board is unchanged.
bool Apply(Board& board, const std::string& text) {
    const Move move = LongAlgebraicNotation::ToMove(board, text);
    if (move.IsInvalid()) return false;
    board.MakeMove(move);
    return true;
}

// InCheck is asked after GenerateMoves has run on this board, an order the && keeps. No legal
// moves without check is stalemate and gives false.
bool IsMate(Board& board) {
    MoveGenerator generator;
    return generator.GenerateMoves(board).size() == 0 && generator.InCheck();
}

// The material balance for `solver` once the captures that follow along `line` are made.
int SettledBalance(Board board, const std::vector<std::string>& line, int solver) {
    int balance = MaterialCount::Balance(board, solver);
    // Follows captures and promotions for at most six moves and stops at the first quiet one, so a
    // piece that is taken back at once does not count as won. The board is a copy, and the
    // caller's stays as it was.
    for (std::size_t i = 0; i < line.size() && i < 6; i++) {
        const Move move = LongAlgebraicNotation::ToMove(board, line[i]);
        if (move.IsInvalid()) break;
        // Tested before the move is made, while an occupied target square still means a capture.
        const bool capture = board.Square[move.TargetSquare()] != 0 || move.MoveFlag() == Move::Flag::EnPassantCapture;
        if (!capture && !move.IsPromotion()) break;
        board.MakeMove(move);
        balance = MaterialCount::Balance(board, solver);
    }
    return balance;
}

// The stage names the step that decided: the screen, the full depth or the line. The puzzle is
// complete only when the outcome is Kept; a line that won nothing leaves it partly filled.
struct Verdict {
    std::string stage;
    MiningOutcome outcome = MiningOutcome::Kept;
    MinedPuzzle puzzle;
};

// Judges candidates one at a time with its own engine, so each thread needs a Worker of its own.
// The mining settings are held by reference and must outlive it.
class Worker {
public:
    Worker(const PuzzleMining& mining) : mining(mining), engine(mining.reference, 2) {}

    // Tests the position after moves[ply] at screenDepth and, if it passes, again at the full
    // depth. A survivor is extended move by move while the solver's move stays the only good one,
    // and the finished line must mate or win material. Throws when the reference gives a move that
    // cannot be played.
    Verdict Judge(const Game& game, std::uint32_t ply) {
        Board before = game.start;
        // Stops before the opponent's move: the puzzle stores this earlier position and has that
        // move as the first of its line.
        for (std::uint32_t i = 0; i < ply; i++) before.MakeMove(game.moves[i]);
        const std::string fen = FenUtility::CurrentFen(before);
        const int solver = before.WhiteToMove ? Piece::Black : Piece::White;
        std::vector<std::string> moves{LongAlgebraicNotation::FromMove(game.moves[ply])};
        engine.NewGame();

        Verdict verdict;
        verdict.stage = "screen";
        verdict.outcome = FirstMove(engine.Lines(fen, moves, mining.screenDepth), mining);
        if (verdict.outcome != MiningOutcome::Kept) return verdict;
        verdict.stage = "depth " + std::to_string(mining.depth);
        std::vector<ReferenceLine> lines = engine.Lines(fen, moves, mining.depth);
        verdict.outcome = FirstMove(lines, mining);
        if (verdict.outcome != MiningOutcome::Kept) return verdict;

        MinedPuzzle& puzzle = verdict.puzzle;
        Board board = before;
        Apply(board, moves.front());
        bool mate = false;
        // At the top of each round the solver is to move on the board and lines holds the search
        // of that position. A round adds the solver's move and, if the line goes on, the reply and
        // the next search. With longest at 3, moves ends with at most six entries: the opponent's
        // first move, three solver moves and two replies.
        while (true) {
            const ReferenceLine best = lines[0];
            puzzle.bestScores.push_back(best.score);
            // Without a second move the lowest score takes its place, which keeps both score lists
            // the same length.
            puzzle.secondScores.push_back(lines.size() > 1 && !lines[1].moves.empty() ? lines[1].score
                                                                                      : -UciInfoLine::mateScore);
            moves.push_back(best.moves[0]);
            if (!Apply(board, best.moves[0]))
                throw std::runtime_error("the reference's move " + best.moves[0] + " is illegal at " + fen);
            mate = IsMate(board);
            const int solverMoves = static_cast<int>(puzzle.bestScores.size());
            if (mate || solverMoves >= mining.longest || best.moves.size() < 2) break;
            std::vector<std::string> next = moves;
            next.push_back(best.moves[1]);
            std::vector<ReferenceLine> nextLines = engine.Lines(fen, next, mining.depth);
            // Leaves before the reply is stored or made, so the line ends on a solver move and
            // lines still belongs to the position before that move. The material check below
            // relies on both.
            if (!OnlyMoveLater(nextLines, mining)) break;
            if (!Apply(board, best.moves[1]))
                throw std::runtime_error("the reference's move " + best.moves[1] + " is illegal at " + fen);
            moves = std::move(next);
            lines = std::move(nextLines);
        }
        verdict.stage = "line";
        if (!mate) {
            // The first move of the line is already on the board, so the captures to follow start
            // with the opponent's reply.
            const std::vector<std::string> rest(lines[0].moves.begin() + 1, lines[0].moves.end());
            // Measured from before the opponent's first move, so whatever that move captured
            // counts against the solver. Taking back a piece of equal value comes to 0.
            const int won = SettledBalance(board, rest, solver) - MaterialCount::Balance(before, solver);
            if (won < mining.materialWon) {
                verdict.outcome = MiningOutcome::NothingWon;
                return verdict;
            }
        }
        // The board has moved on to the end of the line, so the puzzle position is set up again
        // for its key, the same one the log uses.
        Board afterOpening = before;
        Apply(afterOpening, moves.front());
        puzzle.key = afterOpening.ZobristKey;
        puzzle.fen = fen;
        puzzle.moves = moves;
        puzzle.source = game.source;
        puzzle.ply = static_cast<int>(ply);
        if (game.fromStartPosition) {
            // Stops before the opponent's move, which is already in the puzzle's line. A puzzle at
            // ply 12 keeps moves 0 to 11, one at ply 60 keeps moves 0 to 39.
            for (std::uint32_t i = 0; i < ply && i < static_cast<std::uint32_t>(openingPlies); i++) {
                puzzle.gameStart.push_back(LongAlgebraicNotation::FromMove(game.moves[i]));
            }
        }
        verdict.outcome = MiningOutcome::Kept;
        return verdict;
    }

private:
    const PuzzleMining& mining;
    ReferenceEngine engine;
};

}  // namespace

// These texts are also written to the log and read back by the next run. If the word for Kept
// changed, puzzles kept earlier would be counted as dropped.
const char* PuzzleMiner::OutcomeName(MiningOutcome outcome) {
    switch (outcome) {
        case MiningOutcome::Kept: return "kept";
        case MiningOutcome::GameOver: return "the game is over";
        case MiningOutcome::OneLegalMove: return "the solver has one legal move";
        case MiningOutcome::NotWinning: return "the best move does not win";
        case MiningOutcome::OthersWinToo: return "the second best move wins too";
        case MiningOutcome::NoSingleBest: return "no move two pawns better than the rest";
        case MiningOutcome::AnotherMateToo: return "another move mates too";
        case MiningOutcome::NothingWon: return "the line neither mates nor wins material";
    }
    return "?";
}

MiningReport PuzzleMiner::Mine(const PuzzleMining& mining, const std::function<void(const std::string&)>& progress) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<Game> games = ReadGames(mining.games);
    // Taken before the later games are appended, so it is the index of the first of them.
    const std::size_t firstLater = games.size();
    for (Game& game : ReadGames(mining.laterGames)) games.push_back(std::move(game));
    std::vector<std::uint64_t> keys;
    const std::vector<Candidate> candidates = Candidates(games, firstLater, mining, keys);
    MiningReport report;
    report.candidates = candidates.size();

    // What earlier runs decided: "KEY<tab>STAGE<tab>OUTCOME" a line.
    std::unordered_set<std::uint64_t> decided;
    if (std::ifstream earlier(mining.log); earlier) {
        for (std::string line; std::getline(earlier, line);) {
            const std::vector<std::string> fields = TextUtility::Split(line, '\t');
            if (fields.size() != 3) continue;  // a line cut short when a run was stopped
            decided.insert(std::stoull(fields[0], nullptr, 16));
            report.lookedAt++;
            // Earlier puzzles count towards mining.count, which is therefore a total over all runs
            // that share this log.
            if (fields[2] == OutcomeName(MiningOutcome::Kept)) report.kept++;
            else report.dropped[fields[1] + ": " + fields[2]]++;
        }
    }
    progress(std::to_string(games.size()) + " games, " + std::to_string(candidates.size()) + " candidates, " +
             std::to_string(report.lookedAt) + " looked at before, " + std::to_string(report.kept) + " kept");

    // Opened for appending, so the results of earlier runs stay in place.
    std::ofstream out(mining.out, std::ios::app);
    std::ofstream log(mining.log, std::ios::app);
    if (!out || !log) throw std::runtime_error("cannot write " + (out ? mining.log : mining.out));
    std::mutex mutex;
    std::atomic<std::size_t> next{0};
    std::size_t thisRun = 0;
    std::exception_ptr failure;
    const auto work = [&] {
        try {
            Worker worker(mining);
            for (std::size_t i = next++; i < candidates.size(); i = next++) {
                // Read without the mutex, since the set no longer changes once the threads run.
                if (decided.count(keys[i]) != 0) continue;
                {
                    std::lock_guard lock(mutex);
                    // Checked before the search, so puzzles that other workers are still judging
                    // can take the total past mining.count.
                    if (static_cast<int>(report.kept) >= mining.count) return;
                }
                // The search runs outside the mutex; holding it here would let only one engine
                // work at a time.
                const Verdict verdict = worker.Judge(games[candidates[i].game], candidates[i].ply);
                std::lock_guard lock(mutex);
                if (verdict.outcome == MiningOutcome::Kept) {
                    // The puzzle is flushed before the log line that marks its position as
                    // decided. A run stopped between the two looks at the position again instead
                    // of losing the puzzle.
                    out << verdict.puzzle.Line() << '\n' << std::flush;
                    report.kept++;
                } else {
                    report.dropped[verdict.stage + ": " + OutcomeName(verdict.outcome)]++;
                }
                log << KeyText(keys[i]) << '\t' << verdict.stage << '\t' << OutcomeName(verdict.outcome) << '\n'
                    << std::flush;
                report.lookedAt++;
                // Counts this run alone, because the seconds shown beside it do not include
                // earlier runs.
                if (++thisRun % 500 == 0) {
                    const double seconds =
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
                    std::ostringstream line;
                    line << report.lookedAt << " looked at, " << report.kept << " kept; " << thisRun << " in "
                         << static_cast<long>(seconds) << " s";
                    progress(line.str());
                }
            }
        } catch (...) {
            std::lock_guard lock(mutex);
            if (!failure) failure = std::current_exception();
            // Ends the other workers after their current candidate; what they decide until then is
            // still written. The first failure is rethrown once all have joined.
            next = candidates.size();
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < std::max(1, mining.concurrency); t++) workers.emplace_back(work);
    for (std::thread& thread : workers) thread.join();
    if (failure) std::rethrow_exception(failure);
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

}  // namespace Chess::Testing
