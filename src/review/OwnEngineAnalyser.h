// Our own engine as a review's analyser: the engine service on a board of its own, each
// position searched from an empty table, so that its result depends on the position alone.
#pragma once

#include "core/Board.h"
#include "engine/EngineService.h"
#include "review/PositionAnalyser.h"

#include <string>

class AISettings;

class OwnEngineAnalyser : public PositionAnalyser {
public:
    // The settings must outlive the analyser; several analysers may share them.
    explicit OwnEngineAnalyser(const AISettings& settings);

    PositionAnalysis Analyse(const Board& start, std::span<const Move> moves, int lines, std::int64_t nodes) override;
    void Stop() override { engine.Stop(); }

private:
    Board board;
    EngineService engine;
    std::string error;  // what the last search reported as thrown
};
