// A position replayed on the analyser's board and searched to the node budget.
#include "review/OwnEngineAnalyser.h"

#include "engine/AISettings.h"

#include <stdexcept>

// Replays the moves on its own board, which the engine searches in place: Run is given only
// limits, so the board must be set first.
OwnEngineAnalyser::OwnEngineAnalyser(const AISettings& settings) : engine(board, settings) {
    engine.onError = [this](const std::string& what) { error = what; };
}

PositionAnalysis OwnEngineAnalyser::Analyse(const Board& start, std::span<const Move> moves, int lines,
                                            std::int64_t nodes) {
    board = start;
    for (const Move move : moves) board.MakeMove(move, false);
    engine.ClearTable();
    // The engine's callback only fills this string, so a message left by an earlier search would
    // make this one throw after succeeding.
    error.clear();

    SearchLimits limits;
    limits.nodes = nodes;
    limits.multiPV = lines;
    const EngineService::Report report = engine.Run(limits);
    if (!error.empty()) throw std::runtime_error(error);

    PositionAnalysis analysis;
    analysis.score = report.score;
    analysis.depth = report.depth;
    analysis.nodes = report.nodes;
    for (const EngineService::Line& line : report.lines) {
        analysis.lines.push_back({line.move, line.score, line.principalVariation});
    }
    return analysis;
}
