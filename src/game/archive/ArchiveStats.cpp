/*
 * Tallies games into one row per opponent in a single pass, then renders the rows as text. Rows
 * are matched by name, so games of the same level add up wherever they stand in the input.
 */
#include "game/archive/ArchiveStats.h"

#include <algorithm>

namespace {

constexpr const char* kTwoPlayers = "Two players";

std::string Count(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

}  // namespace

ArchiveStats ArchiveStats::Of(const std::vector<std::shared_ptr<const ArchivedGame>>& games) {
    ArchiveStats stats;
    Row people{kTwoPlayers};
    for (const auto& game : games) {
        // Looked up afresh for each game, since inserting a row may move the others and leave an
        // older pointer dangling.
        Row* row = &people;
        if (game->againstComputer) {
            // Computer games without a level share one row.
            const std::string level = game->level.empty() ? "Computer" : game->level;
            auto found = std::find_if(stats.rows.begin(), stats.rows.end(),
                                      [&level](const Row& r) { return r.against == level; });
            if (found == stats.rows.end()) found = stats.rows.insert(stats.rows.end(), Row{level});
            row = &*found;
        }
        row->games++;
        if (game->outcome == ArchivedGame::Outcome::Won) row->won++;
        if (game->outcome == ArchivedGame::Outcome::Drawn) row->drawn++;
        if (game->outcome == ArchivedGame::Outcome::Lost) row->lost++;
    }
    // Held apart until now so that it comes last, and left out when there were no such games.
    if (people.games > 0) stats.rows.push_back(people);
    return stats;
}

std::string ArchiveStats::Text() const {
    if (rows.empty()) return "No games yet.";
    std::string text;
    for (const Row& row : rows) {
        if (!text.empty()) text += "\n";
        text += row.against + ": " + Count(row.games, "game", "games") + ", " + std::to_string(row.won) + " won, " +
                std::to_string(row.drawn) + " drawn, " + std::to_string(row.lost) + " lost";
    }
    return text;
}
