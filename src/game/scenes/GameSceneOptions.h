// What a game scene starts from, given on the command line: the position (a FEN), empty for
// the usual start.
#pragma once

#include <string>

struct GameSceneOptions {
    std::string customPosition;
};
