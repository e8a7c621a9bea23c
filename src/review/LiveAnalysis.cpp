// Each completed depth's lines copied out of the engine service's report.
#include "review/LiveAnalysis.h"

#include "engine/AISettings.h"

// Keeps one open-ended search going and copies its newest report into `latest`, which the engine's
// callbacks write and Latest reads under the mutex. Start ends the old search before it touches
// the board.
LiveAnalysis::LiveAnalysis(const AISettings& settings) : engine(board, settings) {
    engine.onIteration = [this](const EngineService::Report& report) {
        std::lock_guard lock(mutex);
        latest.depth = report.depth;
        latest.nodes = report.nodes;
        latest.lines.clear();
        for (const EngineService::Line& line : report.lines) {
            latest.lines.push_back({line.move, line.score, line.principalVariation});
        }
    };
    engine.onBestMove = [this](const EngineService::Report&) {
        std::lock_guard lock(mutex);
        latest.running = false;
    };
}

// `mutex` and `latest` are destroyed before `engine`, so the callbacks that use them must have
// ended by then.
LiveAnalysis::~LiveAnalysis() { Stop(); }

void LiveAnalysis::Start(const Board& start, std::span<const Move> moves, int lines) {
    Stop();
    board = start;
    for (const Move move : moves) board.MakeMove(move, false);
    {
        std::lock_guard lock(mutex);
        // Cleared before the engine starts, or the reset could wipe the new search's first report.
        latest = Snapshot();
        latest.running = true;
    }
    SearchLimits limits;
    limits.infinite = true;
    limits.multiPV = lines;
    engine.Start(limits);
}

void LiveAnalysis::Stop() {
    // The mutex is not held here, as the callbacks need it while the search winds down.
    engine.Stop();
    engine.Wait();
}

LiveAnalysis::Snapshot LiveAnalysis::Latest() const {
    std::lock_guard lock(mutex);
    return latest;
}
