// What makes a loaded position one a game or a search can be played from, beyond what the
// FEN reader checks: one king a side, no pawn on the first or last rank, and the side that
// just moved not in check.
#pragma once

#include <string>

class Board;

class PlayablePosition {
public:
    // The first problem found, in words; empty when the position can be played.
    static std::string Problem(const Board& board);
};
