// The puzzle's small queries.
#include "puzzles/Puzzle.h"

#include <algorithm>

bool Puzzle::HasTheme(const std::string& theme) const {
    return std::find(themes.begin(), themes.end(), theme) != themes.end();
}
