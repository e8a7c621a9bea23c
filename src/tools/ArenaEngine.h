// An engine taking part in an arena match: the name it plays under, the command that starts
// it, and the options it is given after "uci".
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Chess::Testing {

struct ArenaEngine {
    std::string name;
    std::vector<std::string> command;                          // program and its arguments
    std::vector<std::pair<std::string, std::string>> options;  // setoption name ... value ...
};

// How long each move may take: a fixed time, a node count or a depth per move, or a clock
// with an increment (both sides alike).
struct ArenaLimits {
    int moveTimeMillis = 0;
    long long nodes = 0;
    int depth = 0;
    int clockMillis = 0;
    int incrementMillis = 0;

    bool HasClock() const { return clockMillis > 0; }
};

}  // namespace Chess::Testing
