// Scoring each move of the games with the outside engine.
#include "tools/MistakeReview.h"

#include "core/Board.h"
#include "core/FenUtility.h"
#include "core/TextUtility.h"
#include "notation/LongAlgebraicNotation.h"
#include "notation/PGNCollectionReader.h"
#include "notation/PGNLoader.h"
#include "tools/ArenaGame.h"
#include "tools/UciInfoLine.h"
#include "uci/UciProcess.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Chess::Testing {

namespace {

// Replays PGN games into a list of positions with the move played in each, has a UCI engine score
// the best move and the played one, and adds up the differences by player name. Decisions builds
// the whole list before a thread starts, and it is only read after that. Each worker thread owns
// one engine process, takes the next index from an atomic counter, runs Analyse once or twice and
// passes both lines to Count while holding the mutex. Both searches start from the same position,
// so their scores are from the mover's side and can be subtracted directly.
struct Decision {
    std::string player;
    std::string fen;
    std::string played;  // long algebraic notation
};

std::vector<Decision> Decisions(const MistakeReviewPlan& plan) {
    std::vector<Decision> decisions;
    for (const std::string& path : plan.games) {
        const std::optional<std::string> text = TextUtility::ReadFile(path);
        if (!text) throw std::runtime_error("cannot read " + path);
        PGNCollectionReader reader(*text);
        PGNGame game;
        while (reader.Next(game)) {
            Board board = game.StartPosition();
            const std::vector<Move> moves = PGNLoader::MovesFromPGN(board, game.BareMoveText());
            const std::string players[2] = {game.TagValue("White"), game.TagValue("Black")};
            for (std::size_t ply = 0; ply < moves.size(); ply++) {
                // Plies count from 0, so with the default of 8 the first four moves of each side
                // are made on the board but not recorded.
                if (static_cast<int>(ply) >= plan.skipPlies) {
                    // Recorded before the move is made: the side to move is then still the player
                    // who chose it, and the FEN is the position that player faced.
                    decisions.push_back({players[board.ColourToMoveIndex], FenUtility::CurrentFen(board),
                                         LongAlgebraicNotation::FromMove(moves[ply])});
                }
                board.MakeMove(moves[ply]);
            }
        }
    }
    return decisions;
}

// The last exact line at `depth` of a search, of all moves or of one.
UciInfoLine Analyse(UciProcess& engine, const std::string& fen, int depth, const std::string& only) {
    engine.Send("position fen " + fen);
    engine.Send("go depth " + std::to_string(depth) + (only.empty() ? "" : " searchmoves " + only));
    UciInfoLine result;
    // Fixed once before the loop, so the ten minutes cover the whole search and not each line.
    const auto deadline = UciProcess::Clock::now() + std::chrono::minutes(10);
    while (const auto line = engine.ReadLine(deadline)) {
        // bestmove ends a UCI search, and rfind from position 0 tests for a prefix. Count
        // dereferences both scores unchecked, so a line without one must not leave here.
        if (line->rfind("bestmove", 0) == 0) {
            if (!result.score) throw std::runtime_error("no score for " + fen);
            return result;
        }
        const std::optional<UciInfoLine> info = UciInfoLine::Parse(*line);
        // Later lines replace earlier ones, so what is left at bestmove comes from the end of the
        // search.
        if (info && info->multiPv == 1) result = *info;
    }
    throw std::runtime_error("the reviewing engine did not answer");
}

bool IsCaptureOrMate(const std::string& fen, const std::string& move, const std::string& reply, int replyScore) {
    if (replyScore <= -UciInfoLine::mateScore + 1000) return true;  // the reply mates soon
    Board board;
    board.LoadPosition(fen);
    const Move first = LongAlgebraicNotation::ToMove(board, move);
    if (first.IsInvalid()) return false;
    board.MakeMove(first, true);
    const Move second = LongAlgebraicNotation::ToMove(board, reply);
    // The reply is looked up but not made, so an occupied target square means a capture. En
    // passant lands on an empty square and needs its own test.
    return !second.IsInvalid() &&
           (board.Square[second.TargetSquare()] != 0 || second.MoveFlag() == Move::Flag::EnPassantCapture);
}

// Adds one decision to the mover's figures; the caller holds the mutex. Scores are clamped before
// they are subtracted: +1500 against +1100 loses nothing, while +1400 against +650 becomes 1000 -
// 650 = 350 and counts as a piece lost.
void Count(const Decision& decision, const UciInfoLine& best, const UciInfoLine& played, PlayerMistakes& figures) {
    const int held = MistakeReview::heldWithin;
    const int bestScore = std::clamp(*best.score, -held, held);
    const int playedScore = std::clamp(*played.score, -held, held);
    // The two lines can come from separate searches, and the second may rate the played move
    // higher than the best; that counts as no loss, not as a gain.
    const int loss = std::max(0, bestScore - playedScore);
    figures.moves++;
    figures.totalLoss += loss;
    if (loss >= MistakeReview::pieceLoss) figures.piecesLost++;
    // Mates are tested on the unclamped scores, since clamping makes a mate look like any large
    // lead. A different mate in one is not a miss.
    if (*best.score == UciInfoLine::mateScore - 1) {
        figures.matesInOne++;
        if (*played.score != UciInfoLine::mateScore - 1) figures.matesInOneMissed++;
    }
    // The line of a searchmoves search starts with the move played; its second move is the
    // reply that punishes it.
    if (loss >= MistakeReview::pieceLoss && !played.secondMove.empty() &&
        IsCaptureOrMate(decision.fen, decision.played, played.secondMove, *played.score)) {
        figures.oneMoveBlunders++;
    }
}

}  // namespace

std::map<std::string, PlayerMistakes> MistakeReview::Review(const MistakeReviewPlan& plan,
                                                            const std::function<void(const std::string&)>& progress) {
    const std::vector<Decision> decisions = Decisions(plan);
    progress(std::to_string(decisions.size()) + " moves to review at depth " + std::to_string(plan.depth));
    std::map<std::string, PlayerMistakes> figures;
    std::mutex mutex;
    std::atomic<std::size_t> next{0}, done{0};
    std::exception_ptr failure;
    const auto worker = [&] {
        try {
            UciProcess engine(plan.engine.command);
            ArenaGame::Prepare(engine, plan.engine);
            for (std::size_t i = next++; i < decisions.size(); i = next++) {
                const Decision& decision = decisions[i];
                const UciInfoLine best = Analyse(engine, decision.fen, plan.depth, "");
                // When the engine's own choice was played the line is reused, which saves a search
                // and gives a loss of exactly 0.
                const UciInfoLine played = best.firstMove == decision.played
                                               ? best
                                               : Analyse(engine, decision.fen, plan.depth, decision.played);
                std::lock_guard lock(mutex);
                Count(decision, best, played, figures[decision.player]);
                if (++done % 500 == 0) progress(std::to_string(done) + "/" + std::to_string(decisions.size()));
            }
        } catch (...) {
            // An exception leaving a thread would end the program, so the first one is kept and
            // rethrown after the joins. Moving the counter to the end lets the other workers stop
            // after their current position.
            std::lock_guard lock(mutex);
            if (!failure) failure = std::current_exception();
            next = decisions.size();
        }
    };
    std::vector<std::thread> workers;
    // A concurrency of zero or less still gets one worker; with none, the figures would come back
    // empty.
    for (int t = 0; t < std::max(1, plan.concurrency); t++) workers.emplace_back(worker);
    for (std::thread& thread : workers) thread.join();
    if (failure) std::rethrow_exception(failure);
    return figures;
}

}  // namespace Chess::Testing
