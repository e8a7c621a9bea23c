// Moves as start and target square with the promotion piece in lower case (e2e4, e7e8q,
// e1g1 for castling): the form engine protocols and test tables use.
#pragma once

#include "core/Move.h"

#include <string>

class Board;

class LongAlgebraicNotation {
public:
    // "0000" for the invalid move.
    static std::string FromMove(Move move);
    // The legal move of the position written so; the invalid move when there is none.
    static Move ToMove(Board& board, const std::string& text);
};
