// Positions shared out among several copies of the engine program.
#include "tools/TacticsSolver.h"

#include "core/Board.h"
#include "notation/LongAlgebraicNotation.h"
#include "notation/PGNCreator.h"
#include "tools/ArenaGame.h"
#include "uci/UciProcess.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace Chess::Testing {

// Scores an engine by how many suite positions it answers with the suite's move. Each worker
// starts and prepares its own process, then takes positions through a shared atomic index, asks
// for a timed search and compares the answer with BestMove. The score, the missed lines and the
// progress callback are used under one mutex. The first exception stops the handing out of
// positions and is rethrown once all threads are joined.
TacticsScore TacticsSolver::Solve(const std::vector<TacticsPosition>& suite, const ArenaEngine& engine,
                                  int moveTimeMillis, int concurrency,
                                  const std::function<void(const std::string&)>& progress) {
    TacticsScore score;
    score.total = static_cast<int>(suite.size());
    std::mutex mutex;
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    // One slot per position, because workers finish in no fixed order; this way the misses are
    // listed in the suite's order.
    std::vector<std::string> missed(suite.size());

    const auto worker = [&] {
        try {
            UciProcess process(engine.command);
            ArenaGame::Prepare(process, engine);
            for (std::size_t i = next++; i < suite.size(); i = next++) {
                const TacticsPosition& position = suite[i];
                process.Send("ucinewgame");
                process.Send("position fen " + position.fen);
                process.Send("go movetime " + std::to_string(moveTimeMillis));
                // Allows ten seconds beyond the search time: a 1000 ms search is waited for up to
                // 11000 ms.
                const auto answer = process.WaitFor(
                    "bestmove", UciProcess::Clock::now() + std::chrono::milliseconds(moveTimeMillis + 10000));
                // An engine that has gone answers nothing more: every later position would be
                // scored as missed.
                if (!answer && !process.Alive()) {
                    throw std::runtime_error(engine.name + " stopped running at " + position.id + " (" + position.fen +
                                             ")");
                }
                Board board;
                board.LoadPosition(position.fen);
                // Stays like this when no answer came or its text gives no valid move; the
                // position then counts as missed.
                std::string played = "nothing";
                bool solved = false;
                if (answer) {
                    std::istringstream words(*answer);
                    std::string word, text;
                    // The answer has the form "bestmove e2e4 ponder e7e5": the first word is
                    // dropped, the second is the move, and the rest is ignored.
                    words >> word >> text;
                    const Move move = LongAlgebraicNotation::ToMove(board, text);
                    if (!move.IsInvalid()) {
                        played = PGNCreator::NotationFromMove(board, move);
                        // Compares moves rather than text, as the engine answers in long algebraic
                        // and the suite uses standard notation.
                        solved = move == position.BestMove();
                    }
                }
                std::lock_guard lock(mutex);
                if (solved) score.solved++;
                else missed[i] = position.id + ": played " + played + ", the suite's move " + position.bestMove;
                progress(position.id + (solved
                                            ? " solved"
                                            : " missed: played " + played + ", the suite's move " + position.bestMove));
            }
        } catch (...) {
            std::lock_guard lock(mutex);
            if (!failure) failure = std::current_exception();
            // Lets the other workers finish their current position and then find nothing left to
            // take.
            next = suite.size();
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < std::max(1, concurrency); t++) workers.emplace_back(worker);
    for (std::thread& thread : workers) thread.join();
    if (failure) std::rethrow_exception(failure);
    for (const std::string& line : missed) {
        // A slot left empty belongs to a solved position.
        if (!line.empty()) score.missed.push_back(line);
    }
    return score;
}

}  // namespace Chess::Testing
