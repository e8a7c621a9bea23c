// The engine's settings asset: how deep and how long to search, which aids to use, the
// opening book, and the diagnostics record of the search the game screens show. Read from a
// JSON file; keys left out keep the defaults of AISettingsValues.
#pragma once

#include "engine/AISettingsValues.h"
#include "engine/Notification.h"
#include "engine/PublishedRecord.h"
#include "engine/SearchDiagnostics.h"
#include "engine/SearchLimits.h"

#include <cstdint>
#include <string>

class AISettings : public AISettingsValues {
public:
    // Every computer player made with these settings listens; raising it stops its search.
    Notification<> requestAbortSearch;

    // Kept pointing at the current search record of the computer player that is playing.
    PublishedRecord<SearchDiagnostics> diagnostics;

    AISettings() = default;
    AISettings(const AISettings&) = delete;
    AISettings& operator=(const AISettings&) = delete;

    void RequestAbortSearch();

    // Every value at once (another level's, say); the notification and the diagnostics stay.
    void AssignValues(const AISettingsValues& values) { static_cast<AISettingsValues&>(*this) = values; }

    // The number of table slots the settings ask for (64000 unless given in megabytes).
    std::uint64_t TranspositionTableEntries() const;

    // The limits of a search run on the caller's own thread, where no timer can stop it:
    // none when the settings bound it (one search of a depth, or deepening to a fixed one),
    // otherwise searchTimeMillis, so a deepening without end still returns.
    SearchLimits DirectSearchLimits() const;

    // Applies a settings file. "book" names the book text, relative to the settings file's
    // folder. Throws std::invalid_argument naming the file and the key on an unknown key, a
    // value of the wrong type or an unreadable book; the settings are then left unchanged.
    void LoadFromFile(const std::string& path);
    // The same from JSON text; relative book paths are taken from `folder`.
    void LoadFromJson(const std::string& json, const std::string& folder, const std::string& sourceName);
};
