// Walking the book from the start position and asking an outside engine about its moves.
#include "tools/BookChecker.h"

#include "core/Board.h"
#include "core/FenUtility.h"
#include "core/MoveGenerator.h"
#include "engine/ComputerBook.h"
#include "notation/LongAlgebraicNotation.h"
#include "tools/ArenaGame.h"
#include "tools/UciInfoLine.h"
#include "uci/UciProcess.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_set>

namespace Chess::Testing {

namespace {

struct Position {
    std::uint64_t key = 0;
    std::string fen;
    std::vector<Move> popular;
};

bool IsLegal(Board& board, Move move) {
    MoveGenerator generator;
    for (const Move legal : generator.GenerateMoves(board)) {
        if (legal == move) return true;
    }
    return false;
}

// Depth first along every book move (popular or not: the other side may play a rare one),
// each position once.
void Walk(const Book& book, Board& board, int maxPly, std::unordered_set<std::uint64_t>& seen,
          std::vector<Position>& positions) {
    // The order matters: a position is marked as seen only when it is within the ply limit and in
    // the book, so one first met too deep can still be taken by a shorter path. A position at
    // exactly maxPly is included.
    if (board.plyCount > maxPly || !book.HasPosition(board.ZobristKey) || !seen.insert(board.ZobristKey).second) {
        return;
    }
    const BookPosition& bookPosition = book.GetBookPosition(board.ZobristKey);
    Position position{board.ZobristKey, FenUtility::CurrentFen(board), {}};
    for (const BookPosition::Entry& entry : bookPosition.numTimesMovePlayed) {
        if (!IsLegal(board, entry.move)) continue;
        if (ComputerBook::IsPopular(bookPosition, entry)) position.popular.push_back(entry.move);
    }
    // Only positions with a popular move are kept for checking, but the walk goes on below the
    // others too.
    if (!position.popular.empty()) positions.push_back(position);
    for (const BookPosition::Entry& entry : bookPosition.numTimesMovePlayed) {
        if (!IsLegal(board, entry.move)) continue;
        board.MakeMove(entry.move);
        Walk(book, board, maxPly, seen, positions);
        // The caller and the next entry use the same board, so each move must be taken back before
        // going on.
        board.UnmakeMove(entry.move);
    }
}

// The score of each line of a search to `depth` (the last exact one at that depth).
std::vector<UciInfoLine> Lines(UciProcess& engine, const std::string& fen, int depth, int numLines,
                               const std::vector<Move>& searchMoves) {
    // Set before every search, because the value stays in the engine: the search for the best move
    // wants one line, the next one as many as there are popular moves.
    engine.Send("setoption name MultiPV value " + std::to_string(numLines));
    engine.Send("position fen " + fen);
    std::string go = "go depth " + std::to_string(depth);
    if (!searchMoves.empty()) {
        // With as many lines as moves to search, each listed move gets a line of its own instead
        // of only the best one.
        go += " searchmoves";
        for (const Move move : searchMoves) {
            go += ' ';
            go += LongAlgebraicNotation::FromMove(move);
        }
    }
    engine.Send(go);
    std::vector<UciInfoLine> lines(numLines);
    // The ten minutes are for the whole search, not for each line read.
    const auto deadline = UciProcess::Clock::now() + std::chrono::minutes(10);
    while (const auto line = engine.ReadLine(deadline)) {
        if (line->rfind("bestmove", 0) == 0) return lines;
        const std::optional<UciInfoLine> info = UciInfoLine::Parse(*line);
        if (info && info->depth == depth && info->multiPv >= 1 && info->multiPv <= numLines) {
            lines[info->multiPv - 1] = *info;
        }
    }
    throw std::runtime_error("the checking engine did not answer");
}

void CheckPosition(UciProcess& engine, const Position& position, int depth, BookMoveChecks& checks, std::mutex& mutex) {
    engine.Send("ucinewgame");
    // The free search sets the mark and the second one is limited to the popular moves, so a
    // popular move is measured even against a best move that is not in the book.
    const std::vector<UciInfoLine> best = Lines(engine, position.fen, depth, 1, {});
    if (!best[0].score) throw std::runtime_error("no score for " + position.fen);
    const int numLines = static_cast<int>(position.popular.size());
    const std::vector<UciInfoLine> lines = Lines(engine, position.fen, depth, numLines, position.popular);
    // Locked only after both searches, so the engines work side by side and just the adding of
    // results waits its turn.
    std::lock_guard lock(mutex);
    // The loss is in the engine's score units: with a best of 40, a popular move at 25 loses 15,
    // and one at 45 loses 0 rather than -5.
    for (const Move move : position.popular) {
        const std::string text = LongAlgebraicNotation::FromMove(move);
        // Found by its move, not by its place, since the engine ranks its lines by score and not
        // in the order the moves were sent.
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [&](const UciInfoLine& info) { return info.firstMove == text && info.score; });
        if (line == lines.end()) throw std::runtime_error("no score for " + text + " in " + position.fen);
        // A move scored above the best by the other search is as good as the best.
        checks.Add(position.key, move, std::max(0, *best[0].score - *line->score));
    }
}

}  // namespace

BookMoveChecks BookChecker::Check(const Book& book, const BookCheckPlan& plan,
                                  const std::function<void(const std::string&)>& progress) {
    std::vector<Position> positions;
    std::unordered_set<std::uint64_t> seen;
    Board board;
    board.LoadStartPosition();
    // The walk is complete before the first worker starts, so the workers read the list of
    // positions without a lock.
    Walk(book, board, plan.maxPly, seen, positions);
    progress(std::to_string(positions.size()) + " positions with popular moves to check at depth " +
             std::to_string(plan.depth));

    BookMoveChecks checks;
    std::mutex mutex;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::exception_ptr failure;
    const auto worker = [&] {
        try {
            // Started inside the try, so an engine that cannot be started or prepared ends the
            // check through `failure` like any later error.
            UciProcess engine(plan.engine.command);
            ArenaGame::Prepare(engine, plan.engine);
            for (std::size_t i = next++; i < positions.size(); i = next++) {
                CheckPosition(engine, positions[i], plan.depth, checks, mutex);
                // Each worker uses the value its own increment returned, so every count is seen
                // once and no progress line is repeated. `progress` is called without the lock, so
                // it must stand calls from several threads at once.
                const std::size_t count = ++done;
                if (count % 50 == 0 || count == positions.size()) {
                    progress(std::to_string(count) + "/" + std::to_string(positions.size()) + " positions checked");
                }
            }
        } catch (...) {
            std::lock_guard lock(mutex);
            if (!failure) failure = std::current_exception();
            // No further position is handed out, and the other workers stop once they finish the
            // one they are on.
            next = positions.size();
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < std::max(1, plan.concurrency); t++) workers.emplace_back(worker);
    for (std::thread& thread : workers) thread.join();
    // After a failure the results gathered so far are dropped: the caller gets the first exception
    // and no partial set of checks.
    if (failure) std::rethrow_exception(failure);
    return checks;
}

}  // namespace Chess::Testing
