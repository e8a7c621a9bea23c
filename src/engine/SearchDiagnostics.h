// What the last search found, for the game screens: a plain record that the search fills
// after every completed iteration and publishes whole.
#pragma once

#include <cstdint>
#include <string>

struct SearchDiagnostics {
    int lastCompletedDepth = 0;
    std::string moveVal;  // the best move in standard algebraic notation, e.g. Nf3
    std::string move;     // the best move's square name, e.g. g1-f3
    int eval = 0;
    bool isBook = false;  // the move came from the opening book
    std::int64_t numPositionsEvaluated = 0;
};
