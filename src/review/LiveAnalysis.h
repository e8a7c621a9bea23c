// The analysis board's engine: our engine thinking about one position until it is stopped,
// with up to a few best lines at once; each completed depth's lines can be read from any
// thread, so a screen shows them growing.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "engine/EngineService.h"
#include "review/PositionAnalysis.h"

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

class AISettings;

class LiveAnalysis {
public:
    // What the search has found so far: empty until its first depth is complete.
    struct Snapshot {
        bool running = false;
        int depth = 0;
        std::int64_t nodes = 0;
        std::vector<PositionAnalysis::Line> lines;  // best first
    };

    // The settings must outlive the analysis.
    explicit LiveAnalysis(const AISettings& settings);
    // Stops the search and waits for it.
    ~LiveAnalysis();
    LiveAnalysis(const LiveAnalysis&) = delete;
    LiveAnalysis& operator=(const LiveAnalysis&) = delete;

    // Thinks about the position the moves reach from `start` (the game so far), with its best
    // `lines` moves, until Stop; a search already running is stopped first.
    void Start(const Board& start, std::span<const Move> moves, int lines);
    // Ends the search and waits for it; the last depth's lines stay readable.
    void Stop();
    // Any thread.
    Snapshot Latest() const;

private:
    Board board;
    EngineService engine;
    mutable std::mutex mutex;  // guards latest
    Snapshot latest;
};
