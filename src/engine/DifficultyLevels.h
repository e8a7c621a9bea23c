// The computer's levels: the settings files of a folder (the game's assets/settings/levels),
// in the order of their file names, from the weakest to the strongest, each with the name a
// player reads and its measured rating.
#pragma once

#include <string>
#include <vector>

class DifficultyLevels {
public:
    struct Level {
        std::string name;
        int rating = 0;
        int ratingMargin = 0;     // the rating's 95% margin (0: not measured)
        std::string path;         // the settings file
        std::string description;  // one line on how it plays
    };

    // The game's own levels.
    static std::string DefaultFolder();
    // Every .json file of the folder, read as settings. Throws std::invalid_argument naming
    // the folder or a file that cannot be read as settings, or that has no name.
    static std::vector<Level> Load(const std::string& folder = DefaultFolder());
    // The level whose rating is nearest to `elo` (the weaker of two as near); the list must
    // not be empty.
    static const Level& Nearest(const std::vector<Level>& levels, int elo);
    // The level of that name, or none.
    static const Level* Named(const std::vector<Level>& levels, const std::string& name);
};
