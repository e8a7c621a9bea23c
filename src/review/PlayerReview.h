// One player's side of a reviewed game: the accuracy averaged over the player's moves, and
// how many of them got each mark.
#pragma once

#include "review/MoveMark.h"
#include "review/MoveReview.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

struct PlayerReview {
    int moves = 0;          // the player's moves reviewed so far
    double accuracy = 100;  // their average accuracy (100 before any)
    std::array<int, allMoveMarks.size()> marks{};

    int Count(MoveMark mark) const { return marks[static_cast<std::size_t>(mark)]; }

    // Of the moves reviewed so far (those not yet reviewed are empty), the white or black
    // player's.
    static PlayerReview Of(const std::vector<std::optional<MoveReview>>& moves, bool white);
};
