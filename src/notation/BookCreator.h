// Building opening-book text from a games file (the format BookReader reads): every move
// played often enough from every position the games reach.
#pragma once

#include "engine/Book.h"
#include "engine/TextAsset.h"

#include <functional>

class BookCreator {
public:
    int maxPlyToRecord = 0;     // only the first this-many plies of each game are counted
    int minMovePlayCount = 10;  // a move is written only if played this often from its position
    TextAsset gamesFile;        // one game of bare movetext per line
    TextAsset bookFile;         // where the book text goes
    bool append = false;

    // Called after every game: games done and the number of games in the file.
    std::function<void(int gamesDone, int gamesTotal)> onProgress;

    // Figures of the last CreateBook.
    int gamesRead = 0;
    long long movesCounted = 0;
    int positionsWritten = 0;
    long long movesWritten = 0;

    // Replays the games of gamesFile up to the first empty line, counts the moves played
    // from every position, writes the book text for the moves played often enough to
    // bookFile, and logs the time taken.
    void CreateBook();
};
