// The player's puzzle record: the puzzle rating (Glicko-2, from 1500 with a wide deviation,
// each rated first try a game against the puzzle's rating and deviation), the last 200
// puzzles played, the puzzles seen in this round through the set (none is given twice until
// all have been), the streak under way and the best one, the mode and theme last chosen, and
// which of the player's games were looked through for their mistakes.
// Kept as one small JSON text in the data folder.
#pragma once

#include "engine/Glicko2.h"
#include "puzzles/Puzzle.h"

#include <deque>
#include <set>
#include <string>

class PuzzleProgress {
public:
    static constexpr std::size_t historyLength = 200;
    static constexpr double startRating = 1500;
    static constexpr double startDeviation = 500;

    struct Entry {
        std::string id;
        int puzzleRating = 0;
        bool solved = false;
        bool rated = false;
        int ratingAfter = 0;  // the player's, after it (the rating then when unrated)
        int change = 0;       // 0 when unrated
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    Glicko2::Rating rating{startRating, startDeviation, 0.06};
    std::deque<Entry> history;  // oldest first
    std::set<std::string> seen;
    int streak = 0;        // puzzles solved in a row in the streak under way
    int streakRating = 0;  // the last streak puzzle's rating
    int bestStreak = 0;
    std::string mode = "rated";  // rated, theme, streak, mistakes
    std::string theme;           // a PracticeTheme id
    // The player's games (the archive's names) already looked through for mistakes.
    std::set<std::string> reviewedGames;

    int Rating() const;
    // A first try at a puzzle: rated ones move the rating. Returns the change (0 unrated).
    int Record(const Puzzle& puzzle, bool solved, bool rated);
    // The streak goes on with a solved puzzle of that rating, or ends with a missed one.
    void StreakGoesOn(int puzzleRating);
    void StreakEnds();

    std::string ToJson() const;
    // Throws std::invalid_argument naming what does not read.
    static PuzzleProgress FromJson(const std::string& text);

    friend bool operator==(const PuzzleProgress&, const PuzzleProgress&);
};
