// What an analyser found in one position of a game: its best moves, each with its score and
// line, and the position's own score.
#pragma once

#include "core/Move.h"

#include <cstdint>
#include <vector>

struct PositionAnalysis {
    struct Line {
        Move move;
        int score = 0;            // centipawns for the side to move; mates as Score's mate scores
        std::vector<Move> moves;  // the line, `move` first
    };

    std::vector<Line> lines;  // best first; none when the position has no legal move
    // The position's score for its side to move: the best line's, or without a move mated
    // (Score::MatedIn(0)) or stalemate (0).
    int score = 0;
    int depth = 0;
    std::int64_t nodes = 0;
};
