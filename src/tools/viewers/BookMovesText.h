// The opening book's moves for a position as a viewer lists them: the most played first, in
// standard notation, with the share of the book's games that played each.
#pragma once

#include "engine/Book.h"

#include <string>

class Board;

namespace Chess {

class BookMovesText {
public:
    // "e4  48%" per move ("<1%" for one rarely played), at most `maxMoves` of them and then
    // "and 3 more", joined by `separator`; "Out of book" when the book has no move for the
    // position. The spaces inside an entry are no-break spaces, so entries that flow on a
    // line break only between them. Plain text, not rich text.
    static std::string Lines(const Book& book, const Board& board, int maxMoves, const std::string& separator = "\n");
};

}  // namespace Chess
