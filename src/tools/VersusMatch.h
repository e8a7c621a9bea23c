// The two players of a match, by name, as the manager pairs them.
#pragma once

#include <string>

namespace Chess::Testing {

struct VersusMatch {
    std::string whitePlayerName;
    std::string blackPlayerName;
};

}  // namespace Chess::Testing
