// The archive of games in the data folder: one standard PGN file per game under "archive/",
// named by when the game began (UTC, "2024-12-24_15-30-12.pgn", "-2" … added when two share a
// second), so the names sort from the oldest to the newest. It keeps the most recent
// `mostKept` games: adding one more removes the oldest.
#pragma once

#include "game/GameRecord.h"
#include "notation/PGNGame.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

class GameArchive {
public:
    static constexpr const char* folderName = "archive";
    static constexpr std::size_t mostKept = 5000;
    // No game's file is anywhere near this; a larger one is not read.
    static constexpr std::uintmax_t largestFileBytes = 1 << 20;

    struct Added {
        std::filesystem::path file;
        std::size_t dropped = 0;  // older games removed to keep `mostKept`
    };

    static std::filesystem::path Folder();
    // The game's PGN text (ArchivePgn) as a new file named by its start. Throws
    // std::runtime_error when it cannot be written; nothing in the archive changes then.
    static Added Add(const GameRecord& record, const std::vector<PGNGame::Tag>& moreTags = {});
    // A game's PGN text as a new file, named by `named` (an imported game, named by when it
    // came in), without dropping any: KeepMostRecent once after a batch. `numberFrom`, when
    // given, is where the search for a free "-N" of that second starts, and is left at the one
    // taken, so a batch of one second does not look at the names it took before again.
    static std::filesystem::path AddText(const std::string& pgn, GameRecord::Clock::time_point named,
                                         int* numberFrom = nullptr);
    // Removes the oldest games past `mostKept`; returns how many went.
    static std::size_t KeepMostRecent();
    // The archive's files by name, newest first (only the names: nothing is read).
    static std::vector<std::string> Names();
    // The same for the archive folder `folder`, wherever it is.
    static std::vector<std::string> NamesIn(const std::filesystem::path& folder);
    // The file's text. Throws std::runtime_error when it cannot be read or is too large.
    static std::string Read(const std::string& name);
    // Removes the game's file; throws std::runtime_error when it cannot.
    static void Remove(const std::string& name);
    // Moves a game's file that does not read aside as "NAME.bad" (no longer one of the
    // archive's games, never written over) and returns the new name; throws
    // std::runtime_error when it cannot.
    static std::string MoveAside(const std::string& name);
    // The file name for a game that began at `when`: "2024-12-24_15-30-12.pgn".
    static std::string NameFor(GameRecord::Clock::time_point when);
};
