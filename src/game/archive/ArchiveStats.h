// The archive's statistics: for each level of the computer, and for the games between two
// people, how many games there were and how many player 1 won, drew and lost (games not
// finished, or whose player 1 is unknown, count as games only).
#pragma once

#include "game/archive/ArchivedGame.h"

#include <memory>
#include <string>
#include <vector>

struct ArchiveStats {
    struct Row {
        std::string against;  // the level's name, or "Two players"
        int games = 0, won = 0, drawn = 0, lost = 0;

        friend bool operator==(const Row&, const Row&) = default;
    };
    // The computer's levels first, in the order they were first met (newest game first), then
    // the games between two people.
    std::vector<Row> rows;

    static ArchiveStats Of(const std::vector<std::shared_ptr<const ArchivedGame>>& games);
    // One line a row: "Beginner: 12 games, 5 won, 2 drawn, 4 lost".
    std::string Text() const;
};
