// Replaying the games and tracing their quiet positions.
#include "tools/TuningSet.h"

#include "core/Board.h"
#include "core/MoveGenerator.h"
#include "core/TextUtility.h"
#include "engine/Attacks.h"
#include "engine/Score.h"
#include "engine/StaticExchange.h"
#include "engine/TaperedEvaluation.h"
#include "notation/PGNCollectionReader.h"
#include "notation/PGNLoader.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace Chess::Testing {

namespace {

// Builds a tuning set from finished games: positions are played out to quiet ones, and each is
// stored as the evaluation terms it uses together with the game's result. AddGames replays the
// games and hands a copy of each position to SettleCaptures, which follows the best line found by
// Quiesce. Add then traces the settled board into two parallel arrays, `terms` and `counts`, of
// which each position owns one stretch. Evaluate recomputes a score from that stretch for given
// weights, without needing a board.
constexpr int longestCaptureLine = 16;

// Fail-hard quiescence search over the captures that do not lose material, keeping its best line.
int Quiesce(Board& board, const TaperedEvaluation& evaluation, int alpha, int beta, int ply, std::vector<Move>& line) {
    line.clear();
    const int standPat = evaluation.Evaluate(board);
    // The side to move may decline every capture, so the static score is a lower bound. A return
    // of beta leaves `line` unimportant, since the caller takes over a line only when the score
    // raises its own alpha.
    if (standPat >= beta) return beta;
    if (standPat > alpha) alpha = standPat;
    if (ply >= longestCaptureLine) return alpha;
    MoveGenerator generator;
    std::vector<Move> rest;
    for (const Move capture : generator.GenerateMoves(board, false)) {
        if (StaticExchange::LosesMaterial(board, capture)) continue;
        board.MakeMove(capture, true);
        const int score = -Quiesce(board, evaluation, -beta, -alpha, ply + 1, rest);
        board.UnmakeMove(capture, true);
        if (score >= beta) return beta;
        if (score > alpha) {
            alpha = score;
            // The best line is this capture followed by the reply line that the call one ply
            // deeper left in `rest`.
            line.assign(1, capture);
            line.insert(line.end(), rest.begin(), rest.end());
        }
    }
    return alpha;
}

}  // namespace

bool TuningSet::SettleCaptures(Board& board) {
    // In check, standing pat is no real option, so the static score would mean little and the
    // position is refused.
    if (Attacks::SideToMoveInCheck(board)) return false;
    static const TaperedEvaluation evaluation;
    std::vector<Move> line;
    // The full window keeps the root from being cut off, so the line belongs to the exact result
    // of this search. An empty line means the position is already quiet.
    Quiesce(board, evaluation, Score::negativeInfinity, Score::positiveInfinity, 0, line);
    for (const Move move : line) {
        board.MakeMove(move, true);
        // A false return can leave the board partway through the line, so callers should pass a
        // copy, as AddGames does.
        if (Attacks::SideToMoveInCheck(board)) return false;
    }
    return true;
}

void TuningSet::AddGames(const std::vector<std::string>& paths, int skipPlies,
                         const std::function<void(const std::string&)>& progress) {
    // Starts from the keys of earlier calls, so a position is not added again by a later batch of
    // files.
    std::unordered_set<std::uint64_t> seen(keysSeen.begin(), keysSeen.end());
    for (const std::string& path : paths) {
        const std::optional<std::string> text = TextUtility::ReadFile(path);
        if (!text) throw std::runtime_error("cannot read " + path);
        PGNCollectionReader reader(*text);
        PGNGame game;
        int games = 0;
        const std::size_t before = positions.size();
        while (reader.Next(game)) {
            const std::string result = game.Result();
            if (result == "*") continue;
            const float whiteScore = result == "1-0" ? 1.0f : result == "0-1" ? 0.0f : 0.5f;
            Board board = game.StartPosition();
            const std::vector<Move> moves = PGNLoader::MovesFromPGN(board, game.BareMoveText());
            games++;
            for (std::size_t ply = 0; ply < moves.size(); ply++) {
                if (static_cast<int>(ply) >= skipPlies) {
                    Board settled = board;
                    // The key is taken after settling, so different positions that end in the same
                    // quiet one are stored once, with the result of the game that came first.
                    if (SettleCaptures(settled) && seen.insert(settled.ZobristKey).second) Add(settled, whiteScore);
                }
                board.MakeMove(moves[ply]);
            }
        }
        progress(path + ": " + std::to_string(games) + " games, " + std::to_string(positions.size() - before) +
                 " positions kept");
    }
    keysSeen.assign(seen.begin(), seen.end());
    // The set has no defined order; sorting gives the stored keys a fixed one.
    std::sort(keysSeen.begin(), keysSeen.end());
}

void TuningSet::Add(const Board& board, float result) {
    const TaperedEvaluation::Trace trace = TaperedEvaluation::TraceOf(board);
    Position position;
    position.firstTerm = static_cast<std::uint32_t>(terms.size());
    for (const auto& [term, count] : trace.terms) {
        // A count beyond a byte never occurs in a real game; such a position is left out.
        if (count < -128 || count > 127) {
            // Cuts off the terms already appended for this position, so that both arrays keep
            // equal length and no stretch is left without an owner.
            terms.resize(position.firstTerm);
            counts.resize(position.firstTerm);
            return;
        }
        terms.push_back(static_cast<std::uint16_t>(term));
        counts.push_back(static_cast<std::int8_t>(count));
    }
    position.numTerms = static_cast<std::uint16_t>(trace.terms.size());
    position.phase = static_cast<std::uint8_t>(trace.phase);
    position.scale = static_cast<std::uint8_t>(trace.scale);
    position.untunedEndgame = static_cast<std::int16_t>(trace.untuned.eg);
    position.result = result;
    positions.push_back(position);
}

double TuningSet::Evaluate(const Position& p, const std::vector<double>& mg, const std::vector<double>& eg) const {
    // The untuned endgame part does not depend on the weights, so it enters as a constant before
    // the weighted terms are added.
    double middle = 0, end = p.untunedEndgame;
    for (std::uint32_t i = p.firstTerm; i < p.firstTerm + p.numTerms; i++) {
        middle += mg[terms[i]] * counts[i];
        end += eg[terms[i]] * counts[i];
    }
    const double phase = p.phase, maxPhase = TaperedEvaluation::maxPhase;
    // Blends both sums by phase, with the endgame part also scaled. At half of maxPhase and half
    // of fullScale, a middle of 100 and an end of 40 give 50 + 10 = 60. The arithmetic is in
    // doubles, so small weight changes are not rounded away.
    return (middle * phase + end * (maxPhase - phase) * p.scale / TaperedEvaluation::fullScale) / maxPhase;
}

}  // namespace Chess::Testing
