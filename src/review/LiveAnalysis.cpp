// Each completed depth's lines copied out of the engine service's report.
#include "review/LiveAnalysis.h"

#include "engine/AISettings.h"

#include <algorithm>

LiveAnalysis::LiveAnalysis(const AISettings& settings) : engine(board, settings) {
    engine.onIteration = [this](const EngineService::Report& report) {
        std::lock_guard lock(mutex);
        latest.depth = report.depth;
        latest.nodes = report.nodes;
        // A line is read back through the transposition table, where a long search can have
        // overwritten its later moves: when a deeper depth's line for a move is only the start
        // of the line it had before, the earlier, longer one is kept.
        std::vector<PositionAnalysis::Line> lines;
        for (const EngineService::Line& line : report.lines) {
            PositionAnalysis::Line found{line.move, line.score, line.principalVariation};
            for (const PositionAnalysis::Line& before : latest.lines) {
                if (before.move == found.move && before.moves.size() > found.moves.size() &&
                    std::equal(found.moves.begin(), found.moves.end(), before.moves.begin())) {
                    found.moves = before.moves;
                }
            }
            lines.push_back(std::move(found));
        }
        latest.lines = std::move(lines);
    };
    engine.onBestMove = [this](const EngineService::Report&) {
        std::lock_guard lock(mutex);
        latest.running = false;
    };
}

LiveAnalysis::~LiveAnalysis() { Stop(); }

void LiveAnalysis::Start(const Board& start, std::span<const Move> moves, int lines) {
    Stop();
    board = start;
    for (const Move move : moves) board.MakeMove(move, false);
    {
        std::lock_guard lock(mutex);
        latest = Snapshot();
        latest.running = true;
    }
    SearchLimits limits;
    limits.infinite = true;
    limits.multiPV = lines;
    engine.Start(limits);
}

void LiveAnalysis::Stop() {
    engine.Stop();
    engine.Wait();
}

LiveAnalysis::Snapshot LiveAnalysis::Latest() const {
    std::lock_guard lock(mutex);
    return latest;
}
