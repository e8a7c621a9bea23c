// A game of a PGN collection read whole, strictly: its tags, start position and every move,
// or an error saying what stopped it. For the tools and screens that take one game from a file.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "notation/PGNGame.h"

#include <string>
#include <vector>

struct PGNGameMoves {
    PGNGame game;  // its tags and movetext as read
    Board start;
    std::vector<Move> moves;

    // Throws std::invalid_argument when the start position does not read, a move is not a
    // legal move there, or text (and so perhaps moves) was lost to a comment or variation
    // left open.
    static PGNGameMoves Read(const PGNGame& game);
    // The first game of the file. Throws std::runtime_error when the file cannot be read, and
    // std::invalid_argument when it holds no game or, as above, its first game does not read.
    static PGNGameMoves FirstOfFile(const std::string& path);
};
