// Reads the movetext of a game (standard algebraic notation) back into moves, replaying it
// from the start position and matching each token against the legal moves.
#pragma once

#include "core/Board.h"
#include "core/Move.h"

#include <climits>
#include <string>
#include <vector>

class PGNLoader {
public:
    // Where a read stopped before the end of the movetext: the token that matched no legal
    // move and its index among the move tokens (0 = white's first move).
    struct Stop {
        bool stopped = false;
        std::string token;
        int moveIndex = -1;
    };

    // Move numbers, results ("1-0", "0-1", "1/2-1/2", "*") and empty pieces are skipped; a
    // number glued to its move ("1.e4", "12...Nc6") leaves the move. The read ends at the
    // first token that is no legal move, logging it, and returns the moves before it.
    static std::vector<Move> MovesFromPGN(const std::string& pgn, int maxPlyCount = INT_MAX,
                                          Stop* stop = nullptr);

private:
    static std::vector<Move> MovesFromAlgebraic(const std::vector<std::string>& algebraicMoves,
                                                Stop* stop);
    static Move MoveFromAlgebraic(Board& board, std::string algebraicMove);
    static int GetPieceTypeFromSymbol(char symbol);
};
