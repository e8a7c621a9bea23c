// One game of a PGN collection: its tag pairs and its movetext as bare tokens (moves and the
// result), and where it starts from.
#pragma once

#include "core/Board.h"

#include <string>
#include <utility>
#include <vector>

struct PGNGame {
    using Tag = std::pair<std::string, std::string>;

    std::vector<Tag> tags;                // in file order, values as UTF-8
    std::vector<std::string> moveTokens;  // comments, variations, NAGs and move marks removed
    // What was wrong with the game's text, such as a comment left open (its moves after that
    // point are lost); empty when nothing was.
    std::string problem;
    // A line of the game's tags that does not read as tag pairs (a tag broken over two lines,
    // say): where the game starts, and what it is, cannot be known. Empty when none.
    std::string unreadTags;

    // The value of a tag, or the empty string when the game has none of that name.
    std::string TagValue(const std::string& name) const;
    // The Result tag, else a result token at the end of the movetext, else "*".
    std::string Result() const;
    // Whether the movetext holds anything besides a result.
    bool HasMoves() const;
    // The tokens joined by single spaces.
    std::string BareMoveText() const;
    // Whether the game names a start position of its own (a FEN tag, or SetUp "1").
    bool HasOwnStartPosition() const;
    // The position the game starts from: its FEN tag's when it has one (a game set up with
    // SetUp "1"), else the standard start. Throws std::invalid_argument naming the tag when
    // that FEN cannot be read, when SetUp "1" comes without a FEN tag, or naming the line
    // when a line of its tags does not read.
    Board StartPosition() const;

    static bool IsResult(const std::string& token) {
        return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
    }
};
