// Every position of a game analysed in the background, several at once: one search per
// position, each thread with an analyser of its own, the earliest positions first. What has
// been found can be read at any time, from any thread, while the rest is still searched.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "review/PositionAnalyser.h"
#include "review/PositionAnalysis.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class GameAnalysis {
public:
    using AnalyserMaker = std::function<std::unique_ptr<PositionAnalyser>()>;

    struct Options {
        int lines = 2;           // best moves per position (two tell an only move)
        std::int64_t nodes = 0;  // moves searched per position
        int threads = 1;         // positions searched at once
        int from = 0;            // the positions before this one are not analysed (a move tried in a
                                 // known position needs only the position after it)
    };

    // Starts at once: the game's positions, from the start to the one after its last move,
    // go to `threads` analysers made by `makeAnalyser` (here, before this returns: an
    // analyser that cannot be made throws from here).
    GameAnalysis(const Board& start, std::vector<Move> moves, const Options& options,
                 const AnalyserMaker& makeAnalyser);
    // Stops the searches and waits for their threads.
    ~GameAnalysis();
    GameAnalysis(const GameAnalysis&) = delete;
    GameAnalysis& operator=(const GameAnalysis&) = delete;

    // Any thread: the running searches end soon, and no other begins.
    void Stop();

    // The game's positions: one more than its moves.
    int PositionCount() const { return static_cast<int>(moves.size()) + 1; }
    // Positions analysed, or given up on (see Errors), so far; with `from`, the positions
    // before it count as done.
    int PositionsDone() const;
    bool Finished() const { return PositionsDone() == PositionCount(); }
    // The analysis of position `index` (0: the start) once it is done.
    std::optional<PositionAnalysis> Position(int index) const;
    // Why positions could not be analysed, one line each ("position 12: …").
    std::vector<std::string> Errors() const;
    // Blocks until more than `done` positions are done (at once if already), or until the
    // analysis has finished or been stopped; returns how many are done.
    int WaitForMore(int done) const;

private:
    const Board start;
    const std::vector<Move> moves;
    const Options options;

    std::vector<std::unique_ptr<PositionAnalyser>> analysers;
    std::vector<std::thread> threads;
    std::atomic<int> nextPosition{0};
    std::atomic<bool> stopping{false};

    mutable std::mutex mutex;  // guards the fields below
    mutable std::condition_variable changed;
    std::vector<std::optional<PositionAnalysis>> results;
    std::vector<std::string> errors;
    int done = 0;
    int threadsRunning = 0;

    void Work(PositionAnalyser& analyser);
};
