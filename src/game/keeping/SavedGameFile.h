// The one file that holds the game in progress, "saved-game.json" in the data folder: written
// whole after every change of the game, read when the menu offers to continue it, removed once
// the game has finished (and gone to the archive). A file that does not read is moved aside
// as "saved-game.json.bad", never overwritten, and the reason is given once.
#pragma once

#include "game/keeping/SavedGame.h"

#include <filesystem>
#include <optional>
#include <string>

class SavedGameFile {
public:
    static constexpr const char* fileName = "saved-game.json";
    // Far more than the longest game needs (a thousand moves take about 25 KB); a larger file
    // is not read at all.
    static constexpr std::uintmax_t largestBytes = 1 << 20;

    struct Found {
        std::optional<SavedGame> game;  // none: no saved game (or one that did not read)
        // One line for the player when a file was there but did not read (it has been moved
        // aside): empty otherwise.
        std::string problem;
    };

    static std::filesystem::path Path();
    // Throws std::runtime_error when the file cannot be written (the previous save stays).
    static void Write(const SavedGame& game);
    // The saved game, if there is one that reads. A file that does not read is moved aside
    // and said so in `problem` and in the log; a temporary file a killed save left is removed.
    static Found Read();
    static bool Exists();
    static void Remove();
};
