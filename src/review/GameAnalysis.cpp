// The threads of a game's analysis: each takes the next position not yet taken, searches it
// with its own analyser and files the result.
#include "review/GameAnalysis.h"

#include <algorithm>
#include <exception>
#include <span>

// Shares a game's positions among worker threads through one atomic counter. Each worker draws an
// index, analyses the position after that many moves, and files a result or an error under the
// mutex. Readers take the same mutex, and the condition variable wakes those waiting for progress.
// The analysers must outlive the threads, which hold references to them, so both ways of ending
// stop and join first.
GameAnalysis::GameAnalysis(const Board& start, std::vector<Move> gameMoves, const Options& options,
                           const AnalyserMaker& makeAnalyser)
    : start(start), moves(std::move(gameMoves)), options(options), results(static_cast<std::size_t>(PositionCount())) {
    // A `from` past the end leaves nothing to search, and PositionsDone then starts at the full
    // count.
    nextPosition = std::clamp(options.from, 0, PositionCount());
    done = nextPosition;
    // No more threads than positions left, but at least one: with 41 positions, `from` 40 and 4
    // threads asked for, one is started.
    const int count = std::clamp(options.threads, 1, std::max(1, PositionCount() - done));
    for (int i = 0; i < count; i++) analysers.push_back(makeAnalyser());
    // Set before any thread exists, since a worker counts itself out when it ends.
    threadsRunning = count;
    try {
        for (auto& analyser : analysers) threads.emplace_back([this, &analyser] { Work(*analyser); });
    } catch (...) {
        // The destructor does not run when a constructor throws, and destroying a std::thread that
        // is still joinable ends the program.
        Stop();
        for (std::thread& thread : threads) thread.join();
        throw;
    }
}

GameAnalysis::~GameAnalysis() {
    Stop();
    for (std::thread& thread : threads) thread.join();
}

void GameAnalysis::Stop() {
    stopping.store(true, std::memory_order_relaxed);
    for (auto& analyser : analysers) analyser->Stop();
    changed.notify_all();
}

void GameAnalysis::Work(PositionAnalyser& analyser) {
    for (;;) {
        // The counter can run past the last position, as each worker draws once more before it
        // leaves.
        const int index = nextPosition.fetch_add(1, std::memory_order_relaxed);
        if (index >= PositionCount() || stopping.load(std::memory_order_relaxed)) break;
        std::optional<PositionAnalysis> analysis;
        std::string error;
        try {
            // Index 0 gives an empty span, which is the start position itself.
            analysis = analyser.Analyse(start, std::span<const Move>(moves).first(static_cast<std::size_t>(index)),
                                        options.lines, options.nodes);
        } catch (const std::exception& thrown) {
            error = thrown.what();
        }
        // A search cut short by a stop is not the analysis the budget would give.
        if (stopping.load(std::memory_order_relaxed)) break;
        std::lock_guard lock(mutex);
        if (analysis) {
            results[index] = std::move(analysis);
        } else {
            errors.push_back("position " + std::to_string(index) + ": " + error);
        }
        // Failures count too, or Finished would never be true. Workers may finish out of order, so
        // `done` does not say which results are filled.
        done++;
        changed.notify_all();
    }
    std::lock_guard lock(mutex);
    threadsRunning--;
    changed.notify_all();
}

int GameAnalysis::PositionsDone() const {
    std::lock_guard lock(mutex);
    return done;
}

std::optional<PositionAnalysis> GameAnalysis::Position(int index) const {
    std::lock_guard lock(mutex);
    if (index < 0 || index >= PositionCount()) return std::nullopt;
    return results[index];
}

std::vector<std::string> GameAnalysis::Errors() const {
    std::lock_guard lock(mutex);
    return errors;
}

int GameAnalysis::WaitForMore(int seen) const {
    std::unique_lock lock(mutex);
    // A stop is not tested here: the wait ends once the last worker has counted itself out.
    changed.wait(lock, [&] { return done > seen || threadsRunning == 0; });
    return done;
}
