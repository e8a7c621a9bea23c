// Which of the archive's games the list shows: all, those against the computer or between two
// people, or those player 1 won, lost or drew.
#pragma once

#include <array>
#include <string>

struct ArchivedGame;

enum class ArchiveFilter { All, Computer, TwoPlayers, Won, Lost, Drawn };

inline constexpr std::array<ArchiveFilter, 6> kArchiveFilters = {ArchiveFilter::All,        ArchiveFilter::Computer,
                                                                 ArchiveFilter::TwoPlayers, ArchiveFilter::Won,
                                                                 ArchiveFilter::Lost,       ArchiveFilter::Drawn};

// The filter's caption: "All", "Computer", "Two players", "Won", "Lost", "Drawn".
std::string ArchiveFilterName(ArchiveFilter filter);
bool ArchiveFilterTakes(ArchiveFilter filter, const ArchivedGame& game);
