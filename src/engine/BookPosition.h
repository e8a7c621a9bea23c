// The book moves of one position with the number of games each was played in, in the order
// the moves were first added (the weighted choice depends on that order).
#pragma once

#include "core/Move.h"

#include <vector>

class BookPosition {
public:
    struct Entry {
        Move move;
        int numTimesPlayed = 0;
    };

    std::vector<Entry> numTimesMovePlayed;

    // A move listed already counts one more game, whatever numTimesPlayed says. Throws
    // std::overflow_error when that count would pass the largest int.
    void AddMove(Move move, int numTimesPlayed = 1);
};
