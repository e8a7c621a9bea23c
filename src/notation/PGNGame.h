// One game of a PGN collection: its tag pairs and its movetext as bare tokens (moves and the
// result).
#pragma once

#include <string>
#include <utility>
#include <vector>

struct PGNGame {
    using Tag = std::pair<std::string, std::string>;

    std::vector<Tag> tags;                 // in file order, values as UTF-8
    std::vector<std::string> moveTokens;   // comments, variations, NAGs and move marks removed

    // The value of a tag, or the empty string when the game has none of that name.
    std::string TagValue(const std::string& name) const;
    // The Result tag, else a result token at the end of the movetext, else "*".
    std::string Result() const;
    // Whether the movetext holds anything besides a result.
    bool HasMoves() const;
    // The tokens joined by single spaces: one line of a games file.
    std::string BareMoveText() const;

    static bool IsResult(const std::string& token) {
        return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
    }
};
