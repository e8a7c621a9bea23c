// The names of openings from a collection of named opening lines (../shared/data/openings.pgn:
// an "Opening" tag and the line's moves), found by position, so a game that transposes into a
// named line is named too.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Chess::Testing {

class OpeningNames {
public:
    // Throws std::runtime_error when the collection cannot be read.
    explicit OpeningNames(const std::string& collection);

    // The name of the last named position the moves (long algebraic, from the start position)
    // pass through; empty when none is named.
    std::string NameOf(const std::vector<std::string>& moves) const;
    // A name as the public puzzle layout tags it: the family and, after a colon, the family
    // with its variation ("Sicilian_Defense Sicilian_Defense_Najdorf_Variation").
    static std::vector<std::string> Tags(const std::string& name);

private:
    std::unordered_map<std::uint64_t, std::string> names;
};

}  // namespace Chess::Testing
