// The static exchange of a move: the material it wins or loses when both sides go on
// capturing on its target square with their least valuable attacker, each free to stop when
// going on would cost it. Pins are not considered. The quiescence search orders its captures
// by it and skips those that lose material.
#pragma once

#include "core/Move.h"

class Board;

struct StaticExchange {
    // In centipawns for the side making the move (0 for a quiet move that no one can take).
    static int Evaluate(const Board& board, Move move);
    // Whether the exchange loses material; a capture of a piece worth at least the capturing
    // one never does, and is not worked out.
    static bool LosesMaterial(const Board& board, Move move);
    // The value the exchange counts a piece type at (a king more than everything together).
    static int Value(int pieceType);
};
