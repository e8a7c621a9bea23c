// One position at most waits for the analysis board; only the main thread hands it over.
#include "game/analysis/AnalysisRequest.h"

namespace {

std::optional<AnalysisRequest::Position>& Waiting() {
    static std::optional<AnalysisRequest::Position> waiting;
    return waiting;
}

}  // namespace

void AnalysisRequest::Set(Position position) { Waiting() = std::move(position); }

std::optional<AnalysisRequest::Position> AnalysisRequest::Take() {
    std::optional<AnalysisRequest::Position> taken = std::move(Waiting());
    Waiting().reset();
    return taken;
}
