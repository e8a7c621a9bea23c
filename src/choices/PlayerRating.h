// The player's rating against the computer's levels: Glicko-2 from the levels' calibrated
// ratings (each level's 95% margin standing for its deviation), starting at 1200 with a wide
// deviation, and updated after every finished rated game against a level. Kept in the stored
// preferences "playerRating" ("<rating> <deviation> <volatility>") and "playerRatingHistory"
// (the rating after each rated game, the last 100, oldest first).
#pragma once

#include "engine/Glicko2.h"

#include <optional>
#include <string>
#include <vector>

namespace choices {

class PlayerRating {
public:
    static constexpr const char* ratingKey = "playerRating";
    static constexpr const char* historyKey = "playerRatingHistory";
    static constexpr std::size_t historyLength = 100;

    struct Change {
        Glicko2::Rating before, after;
    };

    // The stored rating, or a new player's when none is stored or the stored text does not
    // read (a line in the log says so).
    static Glicko2::Rating Current();
    // The ratings after each rated game, oldest first.
    static std::vector<int> History();
    // The rating after a finished game against the level of that name (score 1 a win, 0.5 a
    // draw, 0 a loss), stored with its history; none when no level (ComputerLevel's choices,
    // "Standard" among them) has that name or the level has no rating.
    static std::optional<Change> RecordGame(const std::string& levelName, double score);
    // The rated level whose rating is nearest the player's: the one to suggest ("" when none
    // is rated).
    static std::string SuggestedLevel();
};

}  // namespace choices
