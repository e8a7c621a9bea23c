// The weaker levels' way of choosing: not always the best move of the search, but one of the
// moves scored within a margin of it, the nearer the likelier (a softmax over the score
// difference, `spread` centipawns making a move e times less likely). A move that gives mate
// is always taken, and a move that is mated is never taken while another is not.
#pragma once

#include "core/Move.h"

#include <random>
#include <vector>

struct ScoredMove {
    Move move;
    int score = 0;
};

class MoveChoice {
public:
    // The chosen move of `moves` (all scored exactly within the margin of the best); the
    // invalid move when there is none.
    static Move Pick(const std::vector<ScoredMove>& moves, int margin, int spread, std::mt19937& random);
};
