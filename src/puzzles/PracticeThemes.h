// The themes a player can choose to practise, with the names the puzzle screen shows, and
// which puzzles each takes in (by their tags).
#pragma once

#include "puzzles/Puzzle.h"

#include <string>
#include <vector>

struct PracticeTheme {
    std::string id;    // kept in the player's progress
    std::string name;  // as shown: "Back rank mate"

    bool Takes(const Puzzle& puzzle) const;

    // Every theme, in the order the screen lists them.
    static const std::vector<PracticeTheme>& All();
    // The theme of that id, or none.
    static const PracticeTheme* Find(const std::string& id);
};
