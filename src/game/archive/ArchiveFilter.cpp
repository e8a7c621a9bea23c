/*
 * Gives a filter its caption and decides from an archived game's opponent or outcome whether the
 * filter lets it through.
 */
#include "game/archive/ArchiveFilter.h"

#include "game/archive/ArchivedGame.h"

std::string ArchiveFilterName(ArchiveFilter filter) {
    switch (filter) {
        case ArchiveFilter::All: return "All";
        case ArchiveFilter::Computer: return "Computer";
        case ArchiveFilter::TwoPlayers: return "Two players";
        case ArchiveFilter::Won: return "Won";
        case ArchiveFilter::Lost: return "Lost";
        case ArchiveFilter::Drawn: return "Drawn";
    }
    // Reached only by a value outside the enumeration; the cases above cover all six filters.
    return "";
}

// Won, Lost and Drawn look at the outcome alone, so they take games between two people as well as
// those against the computer.
bool ArchiveFilterTakes(ArchiveFilter filter, const ArchivedGame& game) {
    switch (filter) {
        case ArchiveFilter::All: return true;
        case ArchiveFilter::Computer: return game.againstComputer;
        case ArchiveFilter::TwoPlayers: return !game.againstComputer;
        case ArchiveFilter::Won: return game.outcome == ArchivedGame::Outcome::Won;
        case ArchiveFilter::Lost: return game.outcome == ArchivedGame::Outcome::Lost;
        case ArchiveFilter::Drawn: return game.outcome == ArchivedGame::Outcome::Drawn;
    }
    return false;
}
