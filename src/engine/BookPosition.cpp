// Adding a move to a book position.
#include "engine/BookPosition.h"

#include <climits>
#include <stdexcept>
#include <string>

// Keeps one entry per move through a linear search: a repeated move has its count raised in place,
// and a new one is appended with the count it was given.
void BookPosition::AddMove(Move move, int numTimesPlayed) {
    for (Entry& entry : numTimesMovePlayed) {
        if (entry.move == move) {
            if (entry.numTimesPlayed == INT_MAX) {
                throw std::overflow_error("the count of move " + std::to_string(move.Value()) + " would pass " +
                                          std::to_string(INT_MAX));
            }
            entry.numTimesPlayed++;
            return;
        }
    }
    numTimesMovePlayed.push_back({move, numTimesPlayed});
}
