// Workers take the next game number, play it on their own two programs (started again if
// one went away), and hand the record over under one lock.
#include "tools/ArenaMatch.h"

#include "notation/FileWriter.h"
#include "notation/PGNGameWriter.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

namespace Chess::Testing {

namespace {

std::unique_ptr<UciProcess> Start(const ArenaEngine& engine) {
    // If Prepare throws, the unique_ptr takes the process down with it, so no caller ever holds an
    // engine that is not ready.
    auto process = std::make_unique<UciProcess>(engine.command);
    ArenaGame::Prepare(*process, engine);
    return process;
}

}  // namespace

ArenaMatchResult ArenaMatch::Play(const ArenaMatchPlan& plan, const std::function<void(const std::string&)>& report) {
    ArenaMatchResult result;
    std::mutex mutex;
    std::atomic<int> nextGame{0};
    std::exception_ptr failure;
    long long totalMillis = 0;
    long long numMoves = 0;

    const auto worker = [&] {
        try {
            // The two programs belong to this worker alone and serve for all the games it takes,
            // so no engine is ever asked about two games at once.
            std::unique_ptr<UciProcess> first, second;
            // Taking the number and raising it is one atomic step, so no two workers play the same
            // game.
            for (int game = nextGame++; game < plan.games; game = nextGame++) {
                // An engine that went away has already lost the game it was in; it is started
                // again only when another game follows.
                if (!first || !first->Alive()) first = Start(plan.first);
                if (!second || !second->Alive()) second = Start(plan.second);
                const bool firstIsWhite = game % 2 == 0;
                // Games 4 and 5 both use opening 2, with the first engine White in game 4 and
                // Black in game 5. The list wraps round when there are more pairs than openings,
                // and it must not be empty, as the remainder would then divide by zero.
                const ArenaOpening& opening = plan.openings[(game / 2) % plan.openings.size()];
                UciProcess& white = firstIsWhite ? *first : *second;
                UciProcess& black = firstIsWhite ? *second : *first;
                const std::string& whiteName = firstIsWhite ? plan.first.name : plan.second.name;
                const std::string& blackName = firstIsWhite ? plan.second.name : plan.first.name;
                const ArenaGameRecord record = ArenaGame::Play(white, whiteName, black, blackName, opening, plan.rules);

                // Held to the end of this round: totals, PGN file, verdict and report all change
                // together, so each line shows the score just after its own game and games do not
                // mix in the file.
                std::lock_guard lock(mutex);
                // A decided game is a win for the first engine when "White won" and "first is
                // White" are both true or both false: "0-1" with the first engine Black gives 1.0,
                // "1-0" gives 0.0.
                const double firstPoints = record.result == "1/2-1/2"                 ? 0.5
                                           : (record.result == "1-0") == firstIsWhite ? 1.0
                                                                                      : 0.0;
                (firstPoints == 1.0   ? result.score.wins
                 : firstPoints == 0.5 ? result.score.draws
                                      : result.score.losses)++;
                result.timeForfeits += record.timeForfeit ? 1 : 0;
                for (int side = 0; side < 2; side++) {
                    result.longestMoveMillis = std::max(result.longestMoveMillis, record.longestMoveMillis[side]);
                    totalMillis += record.totalMoveMillis[side];
                    numMoves += record.numMoves[side];
                }
                if (!plan.pgnPath.empty()) {
                    std::vector<PGNGame::Tag> tags = {{"Event", plan.event},
                                                      {"Round", std::to_string(game + 1)},
                                                      {"White", whiteName},
                                                      {"Black", blackName}};
                    // Said in the game, so that a rating fit can leave out a loss the machine
                    // decided (an engine stalled past its grace) rather than the play.
                    if (record.timeForfeit) tags.push_back({"Termination", "time forfeit"});
                    TextAsset pgn{plan.pgnPath, ""};
                    FileWriter::WriteToTextAsset_EditorOnly(
                        pgn, PGNGameWriter::WriteKept(tags, record.startPosition, record.moves, {}, record.result),
                        true);
                }
                std::ostringstream line;
                line << "Game " << game + 1 << "/" << plan.games << ": " << whiteName << " - " << blackName << " "
                     << record.result << " (" << record.reason << ", " << record.moves.size() << " plies); "
                     << plan.first.name << " " << result.score.Summary();
                if (plan.sequentialTest) {
                    line << "; " << plan.sequentialTest->Summary(result.score);
                    // Decided anew after each finished game, so games still under way can change
                    // the verdict. Moving nextGame to the end keeps workers from beginning another
                    // one.
                    result.verdict = plan.sequentialTest->Decide(result.score);
                    if (result.verdict != SequentialTest::Verdict::Undecided) nextGame = plan.games;
                }
                report(line.str());
            }
        } catch (...) {
            // An exception leaving a thread would end the whole program, so it is stored and
            // thrown again by the caller's thread. The first one is kept, and the other workers
            // stop after their current game. The lock taken in the loop has been released by the
            // time this one is taken.
            std::lock_guard lock(mutex);
            if (!failure) failure = std::current_exception();
            nextGame = plan.games;
        }
    };

    std::vector<std::thread> workers;
    // There are no more threads than games, but at least one; with no games it ends at once.
    const int count = std::max(1, std::min(plan.concurrency, plan.games));
    for (int i = 0; i < count; i++) workers.emplace_back(worker);
    for (std::thread& thread : workers) thread.join();
    // Thrown only after every thread is joined, because destroying a thread that can still be
    // joined ends the program.
    if (failure) std::rethrow_exception(failure);
    // The average is over the moves of both engines together, and 0 when none was made.
    result.averageMoveMillis = numMoves == 0 ? 0 : static_cast<double>(totalMillis) / numMoves;
    return result;
}

}  // namespace Chess::Testing
