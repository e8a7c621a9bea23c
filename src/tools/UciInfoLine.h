// One "info" line of an outside engine, read for what the tools use: its depth, its place in a
// multi-line search, its score (mates as scores past ±29000) and the first move of its line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Chess::Testing {

struct UciInfoLine {
    static constexpr int mateScore = 30000;  // a mate in n moves scores mateScore - n

    int depth = 0;
    int multiPv = 1;
    std::optional<int> score;       // none for a bound (lowerbound, upperbound) or no score
    std::string firstMove;          // in long algebraic notation; empty without a line
    std::string secondMove;         // the reply to it; empty when the line stops after one move
    std::vector<std::string> line;  // every move of the line, the first move first

    // The line read, or none when it is not an "info" line with a score and a line.
    static std::optional<UciInfoLine> Parse(const std::string& line);
};

}  // namespace Chess::Testing
