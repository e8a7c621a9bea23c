// A search of one position away from the game, on an engine service of its own: the hint (at
// the Master level's strength) and the computer's answer to a draw offer (at its own level).
// It searches a copy of the position, so the game goes on meanwhile; the main thread asks for
// the report, which is there once the search has given it. Dropping it stops the search.
#pragma once

#include "core/Board.h"
#include "engine/AISettings.h"
#include "engine/EngineService.h"
#include "engine/SearchLimits.h"

#include <atomic>
#include <optional>

class OneOffSearch {
public:
    // Starts searching `position` with a copy of `settings`' values, within `limits`.
    OneOffSearch(const Board& position, const AISettingsValues& settings, const SearchLimits& limits);
    ~OneOffSearch();
    OneOffSearch(const OneOffSearch&) = delete;
    OneOffSearch& operator=(const OneOffSearch&) = delete;

    // Any thread: the search has given its report.
    bool done() const { return done_.load(std::memory_order_acquire); }
    // The report, once done; none before.
    std::optional<EngineService::Report> Result() const;
    // The position searched.
    const Board& position() const { return board_; }

private:
    // The settings with their values before the service's search is made from them.
    struct OwnSettings {
        explicit OwnSettings(const AISettingsValues& values) { settings.AssignValues(values); }
        AISettings settings;
    };
    // Declared before the service, which searches them.
    Board board_;
    OwnSettings own_;
    EngineService engine_;
    // Written by the search thread before done_ (release), read after it (acquire).
    EngineService::Report report_;
    std::atomic<bool> done_{false};
};
