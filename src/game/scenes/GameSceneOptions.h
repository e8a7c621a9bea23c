// What a game scene starts from, given on the command line: the position (a FEN), empty for
// the usual start; and the PGN file whose first game the review scene reviews.
#pragma once

#include <string>

struct GameSceneOptions {
    std::string customPosition;
    std::string reviewFile = {};
};
