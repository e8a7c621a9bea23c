// The game a review is to open, handed over by the game that ended (the "Review" button of its
// game-over panel) and kept across the load of the review scene, which takes it once.
#pragma once

#include "game/GameRecord.h"

#include <optional>

class ReviewRequest {
public:
    // The scene that reviews it.
    static constexpr const char* sceneName = "Review";

    static void Set(GameRecord record);
    // The game handed over, if any; none after it has been taken.
    static std::optional<GameRecord> Take();
};
