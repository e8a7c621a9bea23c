// The puzzles a player has: the set the game ships (assets/puzzles/puzzles.csv), the ones
// imported from files in the public layout, and those made from the player's own mistakes,
// with the player's puzzle record. The player's files live in the data folder's "puzzles"
// folder (imported.csv, mistakes.csv, progress.json); each is written whole and atomically,
// and one that does not read is moved aside as ".bad" with one line in the log, never
// overwritten. Main thread only.
#pragma once

#include "puzzles/Puzzle.h"
#include "puzzles/PuzzleImport.h"
#include "puzzles/PuzzleProgress.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class PuzzleLibrary {
public:
    // An import keeps at most this many puzzles (a full public database has millions; the
    // rest are counted as left out).
    static constexpr std::size_t mostImported = 100000;
    static constexpr std::size_t mostMistakes = 1000;

    static std::string ShippedSet();
    static std::filesystem::path Folder();

    // Reads the shipped set and the player's files.
    static PuzzleLibrary Load();
    // The player's puzzle record alone (the menu shows its rating), as Load reads it.
    static PuzzleProgress KeptProgress();
    // A library of these puzzles (the player's record is still kept in the data folder).
    PuzzleLibrary(std::vector<Puzzle> puzzles, std::vector<Puzzle> mistakes, PuzzleProgress progress);

    // The shipped and the imported puzzles, which the rated modes draw from.
    const std::vector<Puzzle>& Puzzles() const { return puzzles; }
    // The player's own, oldest first.
    const std::vector<Puzzle>& Mistakes() const { return mistakes; }
    PuzzleProgress& Progress() { return progress; }
    const PuzzleProgress& Progress() const { return progress; }
    void SaveProgress() const;

    // Adds puzzles made from the player's games (those already there are skipped) and keeps
    // them; returns how many were new.
    std::size_t AddMistakes(const std::vector<Puzzle>& found);

    struct ImportResult {
        PuzzleImportCounts counts;
        std::size_t overLimit = 0;  // read, but beyond mostImported
        std::size_t kept = 0;       // imported puzzles now in the library
    };
    // Reads a file in the public layout into the imported puzzles (those already in the
    // library, shipped or imported, are counted and skipped) and keeps them. Throws
    // std::runtime_error when the file cannot be read, or the library cannot be written.
    static ImportResult Import(const std::string& path, const std::function<void(std::size_t)>& progress = {});

private:
    PuzzleLibrary() = default;

    std::vector<Puzzle> puzzles;
    std::vector<Puzzle> mistakes;
    PuzzleProgress progress;
};
