// One game of the archive as its list and its viewer show it: read from its PGN file by our own
// reader, with what a row says about it (when, who, the result, the moves, the opening the
// book knows, against which level, and how it went for player 1) worked out once.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "notation/PGNGameMoves.h"

#include <string>
#include <vector>

class OpeningNames;

struct ArchivedGame {
    // How the game went for player 1 (the one at the bottom of the board, the PlayerOne tag):
    // unknown for a game that does not say who that was (one imported from elsewhere).
    enum class Outcome { Won, Lost, Drawn, Unfinished, Unknown };

    std::string name;  // its file in the archive
    PGNGameMoves game;
    std::string white, black;
    std::string result;   // "1-0", "0-1", "1/2-1/2", "*"
    std::string when;     // "2027-01-04 09:30" (local time), or the Date tag as far as it is known
    std::string opening;  // "C50 Italian Game", or empty when the book does not know it
    std::string level;    // the computer's level, empty between two people
    bool againstComputer = false;
    bool playerOneWhite = true;
    Outcome outcome = Outcome::Unknown;
    Board finalPosition;

    int FullMoves() const { return static_cast<int>((game.moves.size() + 1) / 2); }
    // The position after `index` moves (0: the start), `index` cut to the game's length.
    Board PositionAt(int index) const;

    // Reads the first game of a file's text. Throws std::invalid_argument with the reader's
    // reason when it holds no game or the game does not read. `names` may be null.
    static ArchivedGame Read(const std::string& name, const std::string& text, const OpeningNames* names);
};
