// The report handed over with release and acquire ordering: the search thread writes it, then
// the flag.
#include "game/OneOffSearch.h"

OneOffSearch::OneOffSearch(const Board& position, const AISettingsValues& settings, const SearchLimits& limits)
    : board_(position), own_(settings), engine_(board_, own_.settings, own_.settings.TranspositionTableEntries()) {
    engine_.onBestMove = [this](const EngineService::Report& report) {
        report_ = report;
        done_.store(true, std::memory_order_release);
    };
    engine_.Start(limits);
}

OneOffSearch::~OneOffSearch() {
    engine_.Stop();
    engine_.Wait();
}

std::optional<EngineService::Report> OneOffSearch::Result() const {
    if (!done()) return std::nullopt;
    return report_;
}
