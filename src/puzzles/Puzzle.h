// A puzzle in the column layout of the largest public puzzle database: the position before
// the opponent's move, then that move and the solution in long algebraic notation (the
// solver's moves with the opponent's replies between), its rating, popularity and themes.
#pragma once

#include <string>
#include <vector>

struct Puzzle {
    std::string id;
    std::string fen;                 // before the opponent's move
    std::vector<std::string> moves;  // the opponent's move first; an even number, the solver's last
    int rating = 1500;
    int ratingDeviation = 0;
    int popularity = 0;  // -100 to 100
    int plays = 0;
    std::vector<std::string> themes;       // camelCase tags ("fork", "mateIn2", "endgame")
    std::string gameUrl;                   // where the game can be seen; may be empty
    std::vector<std::string> openingTags;  // "Sicilian_Defense Sicilian_Defense_Najdorf_Variation"

    int SolverMoves() const { return static_cast<int>(moves.size()) / 2; }
    bool HasTheme(const std::string& theme) const;

    friend bool operator==(const Puzzle&, const Puzzle&) = default;
};
