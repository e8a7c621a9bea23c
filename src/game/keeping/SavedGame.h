// The game in progress as it is kept between runs: the scene it is played in and its record,
// written as a small JSON document and read back strictly (every field checked, the moves
// legal where they are played), so that a file edited, cut short or written by a newer
// version is refused with a reason rather than half read.
#pragma once

#include "game/GameRecord.h"

#include <string>

struct SavedGame {
    // The version this build writes and the newest it reads.
    static constexpr int formatVersion = 1;

    std::string scene;  // the game scene it goes back to: "Ai2D", "Human3D", …
    GameRecord record;

    std::string ToText() const;
    // Throws std::invalid_argument naming the first field that does not read.
    static SavedGame FromText(const std::string& text);

    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};
