// Adding a move to a book position.
#include "engine/BookPosition.h"

void BookPosition::AddMove(Move move, int numTimesPlayed) {
    for (Entry& entry : numTimesMovePlayed) {
        if (entry.move == move) {
            entry.numTimesPlayed++;
            return;
        }
    }
    numTimesMovePlayed.push_back({move, numTimesPlayed});
}
