// The opening book's moves for a position as a viewer lists them, in standard notation, with
// the chance with which the computer plays each: the computer's moves first, the likeliest
// first, then the book's other moves (0%: in the book's games, but rare or checked as weak).
#pragma once

#include "engine/Book.h"

#include <string>

class Board;

namespace Chess {

class BookMovesText {
public:
    // "e4  48%" per move ("<1%" for a chance that rounds to none), at most `maxMoves` of them
    // and then "and 3 more", joined by `separator`; "Out of book" when the book has no move
    // for the position. `computerBook` is the part of `book` the computer plays from
    // (ComputerBook). The spaces inside an entry are no-break spaces, so entries that flow on
    // a line break only between them. Plain text, not rich text.
    static std::string Lines(const Book& book, const Book& computerBook, const Board& board, int maxMoves,
                             const std::string& separator = "\n");
};

}  // namespace Chess
