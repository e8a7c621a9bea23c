// Short coordinate names for moves in a perft breakdown, for example e2e4 or e7e8q.
#pragma once

#include "core/Move.h"

#include <string>

namespace Chess::Testing {

struct PerftUtility {
    // Start square, target square and, for a promotion, the letter of the new piece.
    static std::string MoveName(Move move);
};

}  // namespace Chess::Testing
