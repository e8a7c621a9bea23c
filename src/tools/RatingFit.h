// Ratings from game results: the Elo ratings that make the results most likely under the
// logistic model (a draw counts as half a win and half a loss), with some players' ratings
// held at given values (the anchors), and each estimate's 95% margin from the curvature of
// the likelihood.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Chess::Testing {

struct RatedGame {
    std::string white;
    std::string black;
    double whiteScore = 0.5;  // 1, 0.5 or 0
};

struct PlayerRating {
    std::string name;
    double rating = 0;
    double margin = 0;  // half the width of the 95% interval; 0 for an anchor
    bool anchored = false;
    int games = 0;
    double points = 0;
};

class RatingFit {
public:
    // Players in order of their first game. Throws std::invalid_argument when there is no
    // anchor or a player is not connected to one by games; a player who won or lost every
    // game gets no finite rating and is reported at 1000 beyond the anchors with no margin.
    static std::vector<PlayerRating> Fit(const std::vector<RatedGame>& games,
                                         const std::map<std::string, double>& anchors);
    // The games of PGN files, by their White, Black and Result tags. Unfinished games are left
    // out, and so are games lost on time (Termination "time forfeit"): at a move's fixed time a
    // move more than two seconds late means the machine stalled the engine, not that it played
    // worse.
    static std::vector<RatedGame> GamesOfPgnFiles(const std::vector<std::string>& paths);
};

}  // namespace Chess::Testing
